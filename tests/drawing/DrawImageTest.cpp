/*
 * Draws native images onto small offscreen surfaces and compares the pixels read back with a
 * picture worked out in the test. Rectangles exclude their right and bottom edges, so {3, 2, 8, 6}
 * is 5 x 4. The cases cover copying, blending, stretching, leaving out a key colour and taking
 * snapshots; a last one saves a picture to disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/drawing/SurfaceHelpers.h"

namespace {

using backend::Pixels;
using backend::Rect;
using drawing_test::Canvas;
using drawing_test::Opaque;

using drawing_test::kBlack;
using drawing_test::kBlue;
using drawing_test::kGreen;
using drawing_test::kMagenta;
using drawing_test::kRed;
using drawing_test::kWhite;

// Every pixel a different colour, so that any shift or mirror shows.
Pixels Gradient(int width, int height) {
  // Red grows by 20 a column and green by 30 a row, which stays below 256 up to 13 columns and 9
  // rows; larger pictures would overflow a channel.
  Pixels pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.At(x, y) = Opaque(backend::MakeRgb(x * 20, y * 30, 77));
  return pixels;
}

// A green square with a one-pixel frame of frameColor.
Pixels Framed(int size, backend::Rgb frameColor) {
  // Starts as all frame colour, then the inside is filled: size 3 leaves one green pixel, size 4
  // leaves 2 x 2.
  Pixels pixels(size, size, Opaque(frameColor));
  for (int y = 1; y < size - 1; ++y)
    for (int x = 1; x < size - 1; ++x) pixels.At(x, y) = Opaque(kGreen);
  return pixels;
}

TEST(DrawImage, SameSizeCopiesEveryPixelAtTheOffset) {
  const Pixels picture = Gradient(5, 4);
  auto surface = Canvas(9, 8, kWhite);
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(picture), {3, 2, 8, 6});
  Pixels expected(9, 8, Opaque(kWhite));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) expected.At(3 + x, 2 + y) = picture.At(x, y);
  EXPECT_EQ(surface->Read(), expected);
}

TEST(DrawImage, ReportsThePictureSize) {
  auto image = backend::CreateNativeImage(Gradient(7, 3));
  EXPECT_EQ(image->Width(), 7);
  EXPECT_EQ(image->Height(), 3);
}

TEST(DrawImage, BlendsHalfTransparentPixelsOverWhatIsThere) {
  // Alpha 0x80 is 128 of 255, so red comes to 128 and the blue beneath keeps 255 - 128 = 127. The
  // checks allow 1 either way for rounding.
  Pixels picture(1, 1, 0x80FF0000u);
  auto surface = Canvas(1, 1, kBlue);
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(picture), {0, 0, 1, 1});
  const std::uint32_t got = surface->Read().At(0, 0);
  EXPECT_NEAR(static_cast<int>((got >> 16) & 0xFF), 128, 1);
  EXPECT_EQ((got >> 8) & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(got & 0xFF), 127, 1);
}

TEST(DrawImage, StretchedFillsExactlyTheDestination) {
  Pixels picture(2, 1);
  picture.At(0, 0) = Opaque(kRed);
  picture.At(1, 0) = Opaque(kBlue);
  auto surface = Canvas(30, 12, kWhite);
  // The 2 x 1 picture is stretched to 24 x 8, with a white margin left on every side to reveal any
  // spill.
  const Rect dst{3, 2, 27, 10};
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(picture), dst);
  const Pixels got = surface->Read();
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const std::uint32_t p = got.At(x, y);
      if (!dst.Contains(x, y)) {
        ASSERT_EQ(p, Opaque(kWhite)) << x << "," << y;
        continue;
      }
      // Red turning into blue from left to right, nothing else.
      ASSERT_EQ((p >> 8) & 0xFF, 0u) << x << "," << y;
      // Mixing red and blue with weights that add up to one keeps their sum at 255; the margin of
      // 2 covers rounding in both channels.
      ASSERT_NEAR(static_cast<int>(((p >> 16) & 0xFF) + (p & 0xFF)), 255, 2) << x << "," << y;
    }
  // The corners must be pure: a filter that reached past the picture's edge would blend something
  // else into them.
  EXPECT_EQ(got.At(dst.left, dst.top), Opaque(kRed));
  EXPECT_EQ(got.At(dst.right - 1, dst.bottom - 1), Opaque(kBlue));
}

TEST(DrawImage, ShrunkPictureKeepsItsColours) {
  // Averaging a single colour cannot change it, so any other shade would come from outside the
  // picture.
  const Pixels picture(40, 40, Opaque(kMagenta));
  auto surface = Canvas(12, 12, kWhite);
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(picture), {1, 1, 11, 11});
  EXPECT_EQ(surface->Read(), drawing_test::WithRect(12, 12, kWhite, {1, 1, 11, 11}, kMagenta));
}

struct TransparentCase {
  const char* name;
  int scale;
};

class DrawImageTransparent : public testing::TestWithParam<TransparentCase> {};

TEST_P(DrawImageTransparent, LeavesPixelsOfTheTransparentColourOut) {
  const int scale = GetParam().scale;
  auto surface = Canvas(3 * scale + 2, 3 * scale + 2, kBlue);
  const Rect dst{1, 1, 1 + 3 * scale, 1 + 3 * scale};
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(Framed(3, kMagenta)), dst, kMagenta);
  // At scale 2 the surface is 8 x 8, dst is {1, 1, 7, 7} and the green centre is {3, 3, 5, 5}. The
  // comparison is exact, so smoothing that mixed magenta into green along the border would fail
  // it.
  const Rect centre{1 + scale, 1 + scale, 1 + 2 * scale, 1 + 2 * scale};
  EXPECT_EQ(surface->Read(),
            drawing_test::WithRect(dst.right + 1, dst.bottom + 1, kBlue, centre, kGreen));
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawImageTransparent,
                         testing::Values(TransparentCase{"SameSize", 1},
                                         TransparentCase{"Doubled", 2},
                                         TransparentCase{"Tripled", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawImage, OnlyTheGivenColourIsTransparent) {
  auto image = backend::CreateNativeImage(Framed(3, kMagenta));
  auto surface = Canvas(3, 3, kBlue);
  surface->GetPainter().DrawImage(*image, {0, 0, 3, 3}, kMagenta);
  // The first draw left blue around a green centre. This one skips green and paints the magenta
  // frame, so the centre that remains is from the first draw.
  surface->GetPainter().DrawImage(*image, {0, 0, 3, 3}, kGreen);
  EXPECT_EQ(surface->Read(), drawing_test::WithRect(3, 3, kMagenta, {1, 1, 2, 2}, kGreen));
}

// Sizes and colours change between draws: whatever a picture keeps from an earlier draw must
// not leak into the next one.
TEST(DrawImage, SuccessiveSizesAndColoursEachDrawRight) {
  // One image serves all the draws, so anything it caches lives on from one to the next.
  auto image = backend::CreateNativeImage(Framed(4, kBlack));
  const struct {
    int size;
    std::optional<backend::Rgb> transparent;
  } draws[] = {{8, std::nullopt}, {8, kBlack},        {4, kBlack}, {12, kBlack},
               {8, std::nullopt}, {12, std::nullopt}, {8, kBlack}};
  for (const auto& draw : draws) {
    SCOPED_TRACE(testing::Message() << draw.size << (draw.transparent ? " masked" : " plain"));
    auto surface = Canvas(draw.size, draw.size, kWhite);
    surface->GetPainter().DrawImage(*image, {0, 0, draw.size, draw.size}, draw.transparent);
    const Pixels got = surface->Read();
    // The frame is one pixel of four, so it scales to 1, 2 or 3 pixels. The sizes must be
    // multiples of 4 for this division to be exact.
    const int frame = draw.size / 4;
    EXPECT_EQ(got.At(0, 0), Opaque(draw.transparent ? kWhite : kBlack));
    EXPECT_EQ(got.At(draw.size - 1, draw.size - 1), Opaque(draw.transparent ? kWhite : kBlack));
    EXPECT_EQ(got.At(draw.size / 2, draw.size / 2), Opaque(kGreen));
    if (draw.transparent) {
      // With the frame left out only the green square differs from white: {2, 2, 6, 6} at size 8.
      EXPECT_EQ(drawing_test::InkBounds(got, kWhite),
                (Rect{frame, frame, draw.size - frame, draw.size - frame}));
    }
  }
}

TEST(DrawImage, AnEmptyPictureOrDestinationDrawsNothing) {
  auto surface = Canvas(4, 4, kWhite);
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(Pixels()), {0, 0, 4, 4});
  // Left and right are both 2, so this destination is two rows high but has no width.
  surface->GetPainter().DrawImage(*backend::CreateNativeImage(Gradient(2, 2)), {2, 2, 2, 4});
  EXPECT_EQ(surface->Read(), Pixels(4, 4, Opaque(kWhite)));
}

// A face is copied off the surface and drawn back later over whatever is there by then.
TEST(Snapshot, KeepsTheAreaAsItWasAndDrawsItBackOpaque) {
  auto surface = Canvas(9, 8, kWhite);
  backend::Painter& painter = surface->GetPainter();
  painter.DrawImage(*backend::CreateNativeImage(Gradient(5, 4)), {3, 2, 8, 6});
  const Pixels before = surface->Read();
  const Rect area{2, 1, 7, 5};  // a white border and most of the picture
  const std::shared_ptr<backend::NativeImage> shot = painter.Snapshot(area);
  // Has to stop the test on failure, because shot is dereferenced next.
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 5);
  EXPECT_EQ(shot->Height(), 4);
  // Painting over everything proves that the snapshot holds its own pixels and does not look at
  // the surface again.
  painter.FillRect({0, 0, 9, 8}, kBlue);
  painter.DrawImage(*shot, area);
  Pixels expected(9, 8, Opaque(kBlue));
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) expected.At(x, y) = before.At(x, y);
  EXPECT_EQ(surface->Read(), expected);
}

// Off the surface there is nothing to keep: a face of it would show black.
TEST(Snapshot, RefusesAnAreaNotAllOnTheSurface) {
  auto surface = Canvas(9, 8, kWhite);
  // One column too far: the right edge is 10 on a surface 9 wide. The next area starts one column
  // too early, and the last is exactly the whole surface, which is allowed.
  EXPECT_FALSE(surface->GetPainter().Snapshot({5, 4, 10, 8}));
  EXPECT_FALSE(surface->GetPainter().Snapshot({-1, 0, 3, 3}));
  EXPECT_TRUE(surface->GetPainter().Snapshot({0, 0, 9, 8}));
}

TEST(SavePng, WritesAFileAndFailsOnABadPath) {
  const std::string path = testing::TempDir() + "drawing_save.png";
  EXPECT_TRUE(backend::SavePng(Gradient(3, 2), path));
  // Removing succeeds only if the file is there, so this both checks that it was written and
  // cleans up.
  EXPECT_EQ(std::remove(path.c_str()), 0);
  EXPECT_FALSE(backend::SavePng(Gradient(3, 2), "/nonexistent-folder/x.png"));
}

}  // namespace
