// A metafile on a scaled surface is played again at the device size: sharp edges and text, where
// its 96-dpi pixels stretched would be blurred. At scale 1 it is drawn from those pixels, as
// before.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "tests/drawing/SurfaceHelpers.h"
#include "tests/helpers/ScaledPixels.h"
#include "vcl/Bitmap.h"

namespace {

using namespace drawing_test;
using backend::NativeImage;
using backend::Pixels;
using backend::Rect;

// Filled and framed boxes, an ellipse, a polygon, lines, text: WMF and EMF.
const char* const kShapesFiles[] = {"shapes.wmf", "shapes.emf"};

TBitmap Shapes(const std::string& file) {
  TBitmap bitmap;
  bitmap.LoadFromFile(TEST_DATA_DIR "/pictures/" + file);
  return bitmap;
}

// The picture drawn into r on a white surface of width x height logical pixels at scale.
Pixels DrawnInto(const NativeImage& image, int width, int height, const Rect& r, double scale,
                 std::optional<backend::Rgb> transparent = std::nullopt) {
  auto surface = Canvas(width, height, kWhite, scale);
  surface->GetPainter().DrawImage(image, r, transparent);
  return surface->Read();
}

// How many pixels have a colour found nowhere in the picture at scale 1: the blends that
// resampling makes along edges.
int BlendedPixels(const Pixels& scaled, const Pixels& plain) {
  const std::set<std::uint32_t> colours(plain.argb.begin(), plain.argb.end());
  int blended = 0;
  for (std::uint32_t p : scaled.argb) blended += !colours.contains(p);
  return blended;
}

// Played at the device size, its shapes' edges keep the picture's own colours (only text's
// antialiasing, where the system smooths it, makes a few new shades); resampled from its 96-dpi
// pixels, every edge is blended. Measured on shapes.wmf at 2: none on Linux and 7 under wine,
// against 5,116 and 5,225 resampled.
void ExpectSharpEdges(const Pixels& played, const Pixels& resampled, const Pixels& plain) {
  const int blendedPlayed = BlendedPixels(played, plain);
  const int blendedResampled = BlendedPixels(resampled, plain);
  EXPECT_GT(blendedResampled, 1000);
  EXPECT_LT(blendedPlayed * 20, blendedResampled)
      << blendedPlayed << " blended edge pixels played at the device size, " << blendedResampled
      << " resampled from 96 dpi: the picture was resampled";
}

// The picture's 96-dpi pixels drawn into r: resampled at a scale, as any bitmap is.
Pixels Resampled(const TBitmap& shapes, int width, int height, const Rect& r, double scale) {
  return DrawnInto(*backend::CreateNativeImage(shapes.Pixels()), width, height, r, scale);
}

class ScaledMetafile : public testing::TestWithParam<const char*> {};

TEST_P(ScaledMetafile, AtTwoIsPlayedAtTheDeviceSizeWithSharpEdges) {
  const TBitmap shapes = Shapes(GetParam());
  ASSERT_FALSE(shapes.Empty());
  const int w = shapes.Width(), h = shapes.Height();
  const Rect at{2, 2, 2 + w, 2 + h};
  const Pixels plain = DrawnInto(*shapes.Native(), w + 4, h + 4, at, 1);
  const Pixels played = DrawnInto(*shapes.Native(), w + 4, h + 4, at, 2);
  const Pixels resampled = Resampled(shapes, w + 4, h + 4, at, 2);

  const Rect plainInk = InkBounds(plain, kWhite), playedInk = InkBounds(played, kWhite);
  ASSERT_FALSE(plainInk.Empty());
  EXPECT_NEAR(playedInk.left, 2 * plainInk.left, 2);
  EXPECT_NEAR(playedInk.top, 2 * plainInk.top, 2);
  EXPECT_NEAR(playedInk.Width(), 2 * plainInk.Width(), 3);
  EXPECT_NEAR(playedInk.Height(), 2 * plainInk.Height(), 3);

  ExpectSharpEdges(played, resampled, plain);
  int ink = 0;
  for (std::uint32_t p : resampled.argb) ink += p != Opaque(kWhite);
  const int differing = scaled_test::DifferingPixels(played, resampled);
  EXPECT_GT(differing, ink / 8) << differing << " of " << ink
                                << " ink pixels differ from the 96-dpi picture resampled: the "
                                   "metafile was not played at the device size";
}

TEST_P(ScaledMetafile, AtOneAndAHalfTakesOneAndAHalfTimesTheRoomWithSharpEdges) {
  const TBitmap shapes = Shapes(GetParam());
  const int w = shapes.Width(), h = shapes.Height();
  const Pixels plain = DrawnInto(*shapes.Native(), w, h, {0, 0, w, h}, 1);
  const Pixels played = DrawnInto(*shapes.Native(), w, h, {0, 0, w, h}, 1.5);
  const Rect plainInk = InkBounds(plain, kWhite), playedInk = InkBounds(played, kWhite);
  EXPECT_NEAR(playedInk.Width(), 1.5 * plainInk.Width(), 3);
  EXPECT_NEAR(playedInk.Height(), 1.5 * plainInk.Height(), 3);
  ExpectSharpEdges(played, Resampled(shapes, w, h, {0, 0, w, h}, 1.5), plain);
}

TEST_P(ScaledMetafile, AtOneIsDrawnFromItsPixelsAsBefore) {
  const TBitmap shapes = Shapes(GetParam());
  const int w = shapes.Width(), h = shapes.Height();
  const auto pixels = backend::CreateNativeImage(shapes.Pixels());
  const Rect natural{3, 1, 3 + w, 1 + h}, stretched{0, 0, 2 * w + 1, h + 7};
  for (const Rect& r : {natural, stretched}) {
    EXPECT_EQ(DrawnInto(*shapes.Native(), 2 * w + 4, h + 8, r, 1),
              DrawnInto(*pixels, 2 * w + 4, h + 8, r, 1));
    EXPECT_EQ(DrawnInto(*shapes.Native(), 2 * w + 4, h + 8, r, 1, kWhite),
              DrawnInto(*pixels, 2 * w + 4, h + 8, r, 1, kWhite));
  }
}

TEST_P(ScaledMetafile, StretchedAtTwoIsPlayedAtTheStretchedDeviceSize) {
  // A picture drawn at two sizes, each played once and kept: drawn again, the same pixels.
  const TBitmap shapes = Shapes(GetParam());
  const int w = shapes.Width(), h = shapes.Height();
  const Rect wide{0, 0, 2 * w, h};
  const Pixels first = DrawnInto(*shapes.Native(), 2 * w, h, wide, 2);
  const Pixels natural = DrawnInto(*shapes.Native(), 2 * w, h, {0, 0, w, h}, 2);
  EXPECT_EQ(DrawnInto(*shapes.Native(), 2 * w, h, wide, 2), first);
  EXPECT_EQ(DrawnInto(*shapes.Native(), 2 * w, h, {0, 0, w, h}, 2), natural);
  const Pixels plain = DrawnInto(*shapes.Native(), 2 * w, h, wide, 1);
  ExpectSharpEdges(first, Resampled(shapes, 2 * w, h, wide, 2), plain);
  const Rect plainInk = InkBounds(plain, kWhite), firstInk = InkBounds(first, kWhite);
  EXPECT_NEAR(firstInk.Width(), 2 * plainInk.Width(), 3);
  EXPECT_NEAR(firstInk.Height(), 2 * plainInk.Height(), 3);
}

INSTANTIATE_TEST_SUITE_P(Files, ScaledMetafile, testing::ValuesIn(kShapesFiles),
                         [](const auto& info) {
                           std::string name = info.param;
                           name[name.find('.')] = '_';
                           return name;
                         });

}  // namespace
