// The button glyphs are drawn with their bottom-left pixel's colour as transparent; their over
// versions are shown in their place under the mouse.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/assets/EmbeddedFile.h"
#include "tests/assets/PictureFileHeaders.h"

namespace {

using pictures::Bmp8;
using pictures::Rgb;

Bmp8 Load(const std::string& name) {
  const auto bmp = Bmp8::Parse(pictures::EmbeddedFile(name));
  if (!bmp) throw std::runtime_error(name + " is missing or no 8-bit BMP");
  return *bmp;
}

Rgb Key(const Bmp8& bmp) {
  return bmp.At(0, bmp.Height() - 1);
}

struct Pair {
  const char* name;  // the normal version's stem; the over one adds "_over"
  bool lighter;      // glyphs brighten under the mouse; labels change their text colour
};

void PrintTo(const Pair& pair, std::ostream* os) {
  *os << pair.name;
}

class GlyphPair : public testing::TestWithParam<Pair> {
 protected:
  Bmp8 normal_ = Load(std::string(GetParam().name) + ".bmp");
  Bmp8 over_ = Load(std::string(GetParam().name) + "_over.bmp");
};

TEST_P(GlyphPair, BothVersionsAreTheSameSize) {
  EXPECT_EQ(normal_.Width(), over_.Width());
  EXPECT_EQ(normal_.Height(), over_.Height());
}

TEST_P(GlyphPair, TransparentPixelsAreTheSameInBothVersions) {
  ASSERT_EQ(normal_.Width(), over_.Width());
  ASSERT_EQ(normal_.Height(), over_.Height());
  const Rgb key = Key(normal_), over_key = Key(over_);
  for (int y = 0; y < normal_.Height(); ++y)
    for (int x = 0; x < normal_.Width(); ++x)
      ASSERT_EQ(normal_.At(x, y) == key, over_.At(x, y) == over_key) << x << "," << y;
}

TEST_P(GlyphPair, MostOfThePictureIsDrawn) {
  const Rgb key = Key(normal_);
  int drawn = 0;
  for (int y = 0; y < normal_.Height(); ++y)
    for (int x = 0; x < normal_.Width(); ++x) drawn += normal_.At(x, y) == key ? 0 : 1;
  EXPECT_GT(drawn, normal_.Width() * normal_.Height() / 4);
}

TEST_P(GlyphPair, OverVersionLooksDifferent) {
  const Rgb key = Key(normal_);
  long long luma = 0, over_luma = 0;
  int changed = 0;
  for (int y = 0; y < normal_.Height(); ++y)
    for (int x = 0; x < normal_.Width(); ++x) {
      if (normal_.At(x, y) == key) continue;
      luma += normal_.At(x, y).Luma();
      over_luma += over_.At(x, y).Luma();
      changed += normal_.At(x, y) == over_.At(x, y) ? 0 : 1;
    }
  EXPECT_GT(changed, 0);
  if (GetParam().lighter) {
    EXPECT_GT(over_luma, luma * 11 / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, GlyphPair,
                         testing::Values(Pair{"glyph_logiciels", true},
                                         Pair{"glyph_orvexpci", true},
                                         Pair{"glyph_catalogue", true}, Pair{"label_dll", false},
                                         Pair{"label_pilote", false}),
                         [](const testing::TestParamInfo<Pair>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
