// The drawing driver at a scale: logical pixels in, whole device pixels out.
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/SurfaceHelpers.h"
#include "tests/helpers/ScaledPixels.h"

namespace {

using namespace drawing_test;
using namespace scaled_test;
using backend::Pixels;
using backend::Rect;

// At 1.25 the height does not come out whole: 6 * 1.25 = 7.5, and the device surface has 8 rows.
// At 1.5 the size is exactly 12 x 9.
constexpr int kLogicalW = 8, kLogicalH = 6;

struct ScaledFillCase {
  double scale;
  Rect logical;
  // Worked out by hand: round(edge * scale), each edge alone.
  Rect device;
  backend::Size deviceSurface;
  const char* name;
};

class ScaledFill : public testing::TestWithParam<ScaledFillCase> {};

// The whole surface is compared, so a blended edge pixel fails as surely as a misplaced one. Edges
// are rounded, not sizes: at 1.5 the box {3, 2, 4, 3} has edges 4.5, 3, 6 and 4.5, giving {5, 3,
// 6, 5}, one device pixel wide but two high.
TEST_P(ScaledFill, CoversWholeDevicePixelsBetweenRoundedEdges) {
  const ScaledFillCase& c = GetParam();
  auto surface = Canvas(kLogicalW, kLogicalH, kWhite, c.scale);
  ASSERT_EQ(surface->GetSize(), c.deviceSurface);
  surface->GetPainter().FillRect(c.logical, kRed);
  EXPECT_EQ(surface->Read(),
            WithRect(c.deviceSurface.cx, c.deviceSurface.cy, kWhite, c.device, kRed))
      << "a partly covered or misplaced edge pixel";
}

// The last case runs over three sides: left and top, at -4.5 and -1.5, are cut to 0, and the
// bottom, at 10.5, to the surface's 9 rows.
INSTANTIATE_TEST_SUITE_P(
    Rects, ScaledFill,
    testing::Values(ScaledFillCase{2, {2, 1, 5, 4}, {4, 2, 10, 8}, {16, 12}, "TwoInner"},
                    ScaledFillCase{1.5, {1, 1, 4, 3}, {2, 2, 6, 5}, {12, 9}, "OneAndHalfOddEdges"},
                    ScaledFillCase{1.5, {3, 2, 4, 3}, {5, 3, 6, 5}, {12, 9}, "OneAndHalfOnePixel"},
                    ScaledFillCase{1.25, {1, 1, 3, 3}, {1, 1, 4, 4}, {10, 8}, "OneAndQuarter"},
                    ScaledFillCase{
                        1.5, {-3, -1, 2, 7}, {0, 0, 3, 9}, {12, 9}, "OneAndHalfPastTheEdges"}),
    [](const auto& info) { return std::string(info.param.name); });

// Six fills tiling the surface, their shared edges at odd logical coordinates.
void PaintTiles(backend::Painter& painter) {
  // Neighbouring tiles take their common edge from the same entry, so both round it alike: at 1.5
  // the xs become 0, 2, 5, 12 and the ys 0, 5, 9.
  const int xs[] = {0, 1, 3, kLogicalW}, ys[] = {0, 3, kLogicalH};
  // None of these is white, so on a white canvas a white pixel left after painting means a gap.
  const backend::Rgb colours[] = {kRed, kGreen, kBlue, kBlack, kGreen, kRed};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      painter.FillRect({xs[col], ys[row], xs[col + 1], ys[row + 1]}, colours[row * 3 + col]);
}

class ScaledTiles : public testing::TestWithParam<double> {};

TEST_P(ScaledTiles, AdjacentFillsMeetWithoutGapOrOverlap) {
  auto plain = Canvas(kLogicalW, kLogicalH, kWhite);
  PaintTiles(plain->GetPainter());
  auto scaled = Canvas(kLogicalW, kLogicalH, kWhite, GetParam());
  PaintTiles(scaled->GetPainter());
  const Pixels device = scaled->Read();
  for (std::uint32_t p : device.argb)
    ASSERT_NE(p, Opaque(kWhite)) << "a device pixel between two fills was left unpainted";
  EXPECT_EQ(device, UpscaledByEdges(plain->Read(), GetParam()))
      << "fills overlap or their edges are not on whole device pixels";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTiles, testing::Values(1.25, 1.5, 2.0));

// The fill covers the whole surface, so the red that remains shows the clip itself. Its edges
// round as a fill's do: 1.5, 1.5, 6 and 4.5 become {2, 2, 6, 5}.
TEST(ScaledClip, LimitsFillsToTheClipsDeviceRectangle) {
  auto surface = Canvas(kLogicalW, kLogicalH, kWhite, 1.5);
  surface->GetPainter().SetClip(Rect{1, 1, 4, 3});
  surface->GetPainter().FillRect({0, 0, kLogicalW, kLogicalH}, kRed);
  EXPECT_EQ(surface->Read(), WithRect(12, 9, kWhite, {2, 2, 6, 5}, kRed));
}

TEST(ScaledSnapshot, DrawnBackOverItsAreaRestoresEveryDevicePixel) {
  auto surface = Canvas(kLogicalW, kLogicalH, kWhite, 1.5);
  backend::Painter& painter = surface->GetPainter();
  PaintTiles(painter);
  const Pixels before = surface->Read();
  // At 1.5 this is the device box {2, 2, 9, 8}, 7 pixels wide although 5 * 1.5 is 7.5: the
  // picture's size has to come from the rounded edges, not from the scaled width.
  const Rect area{1, 1, 6, 5};
  auto picture = painter.Snapshot(area);
  ASSERT_NE(picture, nullptr);
  // Wiping the area makes the last comparison depend on DrawImage; without it, an image that drew
  // nothing would pass.
  painter.FillRect(area, kWhite);
  painter.DrawImage(*picture, area);
  EXPECT_EQ(surface->Read(), before);
}

// Reads the blue byte alone, which is the grey level only where red, green and blue are equal, as
// in blends of black and white.
backend::Rgb GreyOf(std::uint32_t argb) {
  return argb & 0xFF;
}

TEST(ScaledImage, APictureIsResampledFromItsSourceNotRepeated) {
  // Black beside white: at scale 2 the two columns where they meet are blended.
  Pixels source(2, 1, Opaque(kBlack));
  source.At(1, 0) = Opaque(kWhite);
  const auto image = backend::CreateNativeImage(source);
  auto surface = Canvas(4, 2, kRed, 2);
  // In device pixels the box is {2, 0, 6, 2}, so two source columns spread over four. Columns 3
  // and 4 lie on either side of the join; columns 1 and 6 and row 2 lie just outside the picture.
  surface->GetPainter().DrawImage(*image, {1, 0, 3, 1});
  const Pixels device = surface->Read();
  EXPECT_EQ(device.At(1, 0), Opaque(kRed)) << "the picture reached past its left edge";
  EXPECT_EQ(device.At(6, 0), Opaque(kRed)) << "the picture reached past its right edge";
  EXPECT_EQ(device.At(2, 2), Opaque(kRed)) << "the picture reached below its bottom edge";
  const int inner = static_cast<int>(GreyOf(device.At(3, 0)));
  const int outer = static_cast<int>(GreyOf(device.At(4, 0)));
  EXPECT_GT(inner, 0) << "no blend: the picture was repeated pixel for pixel";
  EXPECT_LT(outer, 255) << "no blend: the picture was repeated pixel for pixel";
  EXPECT_LT(inner, outer);
}

TEST(ScaledImage, APictureShrunkIsAveragedNotDecimated) {
  // Black, white, white, black, twice: four columns to each of the two device pixels of one
  // logical pixel at scale 2. Blending only the two nearest columns gives white.
  Pixels source(8, 2, Opaque(kBlack));
  for (int x : {1, 2, 5, 6})
    for (int y = 0; y < 2; ++y) source.At(x, y) = Opaque(kWhite);
  const auto image = backend::CreateNativeImage(source);
  auto surface = Canvas(2, 1, kRed, 2);
  // Device columns 0 and 1 each take four source columns, two black and two white: the mean is 2 *
  // 255 / 4, about 127, well inside the limits of 64 and 192 below.
  surface->GetPainter().DrawImage(*image, {0, 0, 1, 1});
  const Pixels device = surface->Read();
  for (int x = 0; x < 2; ++x) {
    const int grey = static_cast<int>(GreyOf(device.At(x, 0)));
    EXPECT_GT(grey, 64) << "device pixel " << x << " is not the mean of its four source columns";
    EXPECT_LT(grey, 192) << "device pixel " << x << " is not the mean of its four source columns";
  }
  EXPECT_EQ(device.At(2, 0), Opaque(kRed)) << "the picture reached past its right edge";
}

TEST(ScaledImage, TheTransparentColourIsLeftOutAtTheDeviceSize) {
  Pixels source(2, 2, Opaque(kBlue));
  source.At(0, 1) = Opaque(0xFF00FF);
  const auto image = backend::CreateNativeImage(source);
  auto surface = Canvas(4, 4, kWhite, 2);
  surface->GetPainter().DrawImage(*image, {1, 1, 3, 3}, 0xFF00FF);
  const Pixels device = surface->Read();
  EXPECT_EQ(device.At(2, 7), Opaque(kWhite)) << "the key colour's corner was drawn";
  EXPECT_EQ(device.At(5, 2), Opaque(kBlue));
  // The three blue source pixels still touch all four sides of the box, so the bounds are {1, 1,
  // 3, 3} doubled even with one corner transparent.
  EXPECT_EQ(InkBounds(device, kWhite), (Rect{2, 2, 6, 6}));
}

// Black text on white at (2, 2) on a 160 x 40 logical surface.
Pixels TextAt(double scale) {
  backend::FontSpec font;
  font.height = -16;
  auto surface = Canvas(160, 40, kWhite, scale);
  surface->GetPainter().DrawText(2, 2, "Logiciels W@g", font, kBlack);
  return surface->Read();
}

TEST(ScaledText, IsDrawnAtDeviceResolutionNotStretched) {
  const Pixels plain = TextAt(1), sharp = TextAt(2);
  const Rect plainInk = InkBounds(plain, kWhite), sharpInk = InkBounds(sharp, kWhite);
  // Two blank pictures would satisfy the size checks below, since zero is near twice zero.
  ASSERT_FALSE(plainInk.Empty());
  EXPECT_NEAR(sharpInk.Width(), 2 * plainInk.Width(), 4);
  EXPECT_NEAR(sharpInk.Height(), 2 * plainInk.Height(), 4);
  EXPECT_NEAR(sharpInk.left, 2 * plainInk.left, 2);
  EXPECT_NEAR(sharpInk.top, 2 * plainInk.top, 2);
  const Pixels stretched = UpscaledByEdges(plain, 2);
  int ink = 0;
  for (std::uint32_t p : stretched.argb) ink += p != Opaque(kWhite);
  const int differing = DifferingPixels(sharp, stretched);
  // Scale-1 text merely doubled would match the stretched picture almost everywhere, so a
  // difference of more than a quarter of its ink shows that the glyphs were drawn afresh.
  EXPECT_GT(differing, ink / 4) << differing << " of " << ink
                                << " ink pixels differ from the scale-1 text stretched: "
                                   "the glyphs were not drawn at device resolution";
}

TEST(ScaledText, AtOneAndAHalfTakesOneAndAHalfTimesTheRoom) {
  const Rect plainInk = InkBounds(TextAt(1), kWhite), scaledInk = InkBounds(TextAt(1.5), kWhite);
  ASSERT_FALSE(plainInk.Empty());
  EXPECT_NEAR(scaledInk.Width(), 1.5 * plainInk.Width(), 4);
  EXPECT_NEAR(scaledInk.Height(), 1.5 * plainInk.Height(), 4);
}

}  // namespace
