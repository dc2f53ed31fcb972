/*
 * Checks text measuring, text drawing and the list of font families without any stored pictures.
 * InkOf paints a text in black on a white canvas and returns the bounds of what was painted; the
 * TextInk cases hold that ink against the box MeasureText gives for the same text and font. The
 * other tests compare measurements with one another or with the requested height, look at painted
 * pixels, and check the order of the family list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/drawing/SurfaceHelpers.h"

namespace {

using backend::FontSpec;
using backend::Rect;
using backend::Size;
using drawing_test::Canvas;
using drawing_test::InkBounds;
using drawing_test::Installed;

using drawing_test::kBlack;
using drawing_test::kWhite;

// The sign of height matters: a negative value is the character height, a positive one the height
// of the whole line.
FontSpec Font(const char* name, int height, bool bold = false) {
  FontSpec font;
  font.name = name;
  font.height = height;
  font.bold = bold;
  return font;
}

// The ink of text drawn in black on white with its top-left corner at (x, y).
Rect InkOf(const std::string& text, const FontSpec& font, int x, int y) {
  // Ink past the canvas is lost and would make the bounds too small, so text, font and position
  // must fit in 400 x 120.
  auto surface = Canvas(400, 120, kWhite);
  surface->GetPainter().DrawText(x, y, text, font, kBlack);
  return InkBounds(surface->Read(), kWhite);
}

struct TextCase {
  const char* name;
  FontSpec font;
  const char* text;
};

class TextInk : public testing::TestWithParam<TextCase> {};

TEST_P(TextInk, InkLiesInsideTheMeasuredBox) {
  const auto& param = GetParam();
  const Size extent = backend::MeasureText(param.text, param.font);
  ASSERT_GT(extent.cx, 0);
  ASSERT_GT(extent.cy, 0);
  // The box starts away from the canvas's corner so that ink straying left of it or above it is
  // still painted and seen, not cut off.
  const Rect box{13, 9, 13 + extent.cx, 9 + extent.cy};
  const Rect ink = InkOf(param.text, param.font, box.left, box.top);
  ASSERT_FALSE(ink.Empty());
  EXPECT_EQ(ink.Intersect(box), ink)
      << "ink " << ink.left << "," << ink.top << "-" << ink.right << "," << ink.bottom << " box "
      << box.right << "," << box.bottom;
  // The text fills most of its box: it is not drawn small in a corner of it.
  EXPECT_GE(ink.Width() * 4, extent.cx * 3);
  // Height gets a looser limit than width because the box also has room for accents and
  // descenders: "HELLO" in a line of 20 needs only 10 rows of ink.
  EXPECT_GE(ink.Height() * 2, extent.cy);
}

FontSpec Underlined(FontSpec font) {
  font.underline = true;
  return font;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextInk,
    testing::Values(TextCase{"SansSerif8", Font("MS Sans Serif", -11), "Effacer le pilote"},
                    TextCase{"Arial19", Font("Arial", -19), "Sélectionnez le logiciel"},
                    TextCase{"ArialBold16", Font("Arial", -16, true), "Oscilia 2000"},
                    TextCase{"Verdana11", Font("Verdana", -11), "URLLabel"},
                    TextCase{"CellHeight20", Font("Arial", 20), "HELLO"},
                    TextCase{"Underlined", Underlined(Font("Arial", -13)), "Hello"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasureText, PositiveHeightIsTheLineHeight) {
#ifdef _WIN32
  // Under wine these fonts are stand-ins that round ascent and descent apart: a pixel more.
  constexpr int kSlack = 1;
#else
  constexpr int kSlack = 0;
#endif
  for (int cell : {11, 13, 16, 20, 23, 32}) {
    EXPECT_NEAR(backend::MeasureText("Hg", Font("Arial", cell)).cy, cell, kSlack) << cell;
    EXPECT_NEAR(backend::MeasureText("Hg", Font("Verdana", cell)).cy, cell, kSlack) << cell;
  }
}

TEST(MeasureText, NegativeHeightIsTheCharacterHeight) {
  // The line holds the character height plus the font's internal leading.
  for (int em : {11, 13, 16, 19}) {
    const int line = backend::MeasureText("Hg", Font("Arial", -em)).cy;
    EXPECT_GT(line, em) << em;
    // Integer division makes the limit tight for small sizes: for 11 it is 33 / 2 = 16, so the
    // line must be 12 to 15 pixels high.
    EXPECT_LT(line, em * 3 / 2) << em;
    EXPECT_GE(line, backend::MeasureText("Hg", Font("Arial", em)).cy) << em;
  }
}

TEST(MeasureText, EmptyTextHasNoWidthButALineHeight) {
  const FontSpec font = Font("Arial", -13);
  EXPECT_EQ(backend::MeasureText("", font), (Size{0, backend::MeasureText("x", font).cy}));
  EXPECT_TRUE(InkOf("", font, 0, 0).Empty());
}

TEST(MeasureText, GrowsWithTheTextAndTheStyle) {
  const FontSpec font = Font("Arial", -13);
  EXPECT_LT(backend::MeasureText("Hello", font).cx, backend::MeasureText("Hello world", font).cx);
  EXPECT_LT(backend::MeasureText("Hello", font).cx,
            backend::MeasureText("Hello", Font("Arial", -13, true)).cx);
  EXPECT_LT(backend::MeasureText("Hello", font).cy,
            backend::MeasureText("Hello", Font("Arial", -26)).cy);
}

TEST(MeasureText, StaysOneLineWhateverTheTextHolds) {
  const FontSpec font = Font("Arial", -13);
  // Comparing whole sizes shows both that no second line is added and that the control character
  // takes no width.
  EXPECT_EQ(backend::MeasureText("one\ntwo", font), backend::MeasureText("onetwo", font));
  EXPECT_EQ(backend::MeasureText("one\ttwo", font), backend::MeasureText("onetwo", font));
}

TEST(DrawText, UnderlineAddsALineUnderTheText) {
  const Rect plain = InkOf("Hello", Font("Arial", -16), 4, 4);
  // "Hello" has no descenders, so a line drawn under it must lower the bottom of the ink.
  const Rect underlined = InkOf("Hello", Underlined(Font("Arial", -16)), 4, 4);
  EXPECT_GT(underlined.bottom, plain.bottom);
}

TEST(DrawText, UsesTheGivenColour) {
  auto surface = Canvas(100, 30, kBlack);
  surface->GetPainter().DrawText(2, 2, "Hello", Font("Arial", -16), 0xFF0000);
  const backend::Pixels got = surface->Read();
  int red = 0;
  for (std::uint32_t p : got.argb) {
    // Smoothed edges blend red with black, which darkens red but leaves green and blue at zero. A
    // blank canvas would pass this too, hence the count of full red pixels.
    ASSERT_EQ(p & 0xFFFF, 0u);
    if (p == 0xFFFF0000u) ++red;
  }
  EXPECT_GT(red, 0);
}

TEST(FontFamilies, SortedUniqueAndHoldingACommonSansFamily) {
  const auto families = backend::FontFamilies();
  ASSERT_FALSE(families.empty());
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  // Finds equal neighbours only, which rules out duplicates just because the list is sorted;
  // Installed relies on that order too, for its binary search.
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
  EXPECT_TRUE(Installed("Liberation Sans") || Installed("DejaVu Sans") || Installed("Arial"));
}

}  // namespace
