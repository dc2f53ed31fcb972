// Fonts as GDI makes them from the library's FontSpec: Windows' own LOGFONT meaning of a height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/windows/WindowsTestSupport.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/GdiText.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using backend::FontSpec;

FontSpec Described(const char* name, int height, bool bold = false, bool italic = false,
                   bool underline = false, bool strikeout = false) {
  return {name, height, bold, italic, underline, strikeout};
}

class GdiFont : public testing::TestWithParam<FontSpec> {};

TEST_P(GdiFont, AsksTheSystemForExactlyTheSpec) {
  const FontSpec& wanted = GetParam();
  LOGFONTW made{};
  ASSERT_EQ(GetObjectW(backend::win32::FontHandle(wanted), sizeof made, &made),
            static_cast<int>(sizeof made));
  EXPECT_EQ(made.lfHeight, wanted.height);
  EXPECT_EQ(made.lfWeight, wanted.bold ? FW_BOLD : FW_NORMAL);
  EXPECT_EQ(made.lfItalic != 0, wanted.italic);
  EXPECT_EQ(made.lfUnderline != 0, wanted.underline);
  EXPECT_EQ(made.lfStrikeOut != 0, wanted.strikeout);
  EXPECT_EQ(backend::win32::Utf8(made.lfFaceName), wanted.name);
}

INSTANTIATE_TEST_SUITE_P(Specs, GdiFont,
                         testing::Values(Described("MS Sans Serif", -11),
                                         Described("Arial", -13, true),
                                         Described("Arial", 20, false, true),
                                         Described("Verdana", -11, false, false, true),
                                         Described("Tahoma", -16, true, true, true, true)));

TEST(GdiFont, HeightZeroIsTheLibrarysDefault) {
  LOGFONTW made{};
  GetObjectW(backend::win32::FontHandle(Described("Arial", 0)), sizeof made, &made);
  EXPECT_EQ(made.lfHeight, FontSpec{}.height);
}

// A negative height is the character height: the line is that plus the internal leading. Wine
// rounds a font's ascent and descent each on its own, which can make its leading one pixel off.
TEST(GdiFont, ANegativeHeightIsTheCharacterHeight) {
  const int slack = wintest::UnderWine() ? 1 : 0;
  const HDC dc = CreateCompatibleDC(nullptr);
  for (int em : {11, 13, 16, 19, 24}) {
    SelectObject(dc, backend::win32::FontHandle(Described("Arial", -em)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    EXPECT_LE(std::abs(metrics.tmHeight - metrics.tmInternalLeading - em), slack) << em;
    EXPECT_EQ(backend::MeasureText("Hg", Described("Arial", -em)).cy, metrics.tmHeight);
  }
  DeleteDC(dc);
}

TEST(GdiFont, TheInstalledFamiliesAreTheSystems) {
  const std::vector<std::string> families = backend::FontFamilies();
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  for (const std::string& family : families) EXPECT_NE(family.front(), '@') << family;
  // What the system finds by that name is that family itself.
  const HDC dc = CreateCompatibleDC(nullptr);
  for (const std::string& family : families) {
    SelectObject(dc, backend::win32::FontHandle(Described(family.c_str(), -12)));
    wchar_t face[LF_FACESIZE];
    GetTextFaceW(dc, LF_FACESIZE, face);
    EXPECT_EQ(backend::win32::Utf8(face), family);
  }
  DeleteDC(dc);
}

}  // namespace
