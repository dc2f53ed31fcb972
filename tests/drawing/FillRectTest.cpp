/*
 * Checks solid fills and clipping on an in-memory surface. The fill and clip tests paint through
 * the surface's painter, read the whole picture back and compare it with an expected one, so a
 * stray pixel outside the rectangle fails just as a missing one inside does. The clip is state
 * kept by the painter: it has to be set before the fill it should limit, and it holds until the
 * next SetClip.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/SurfaceHelpers.h"

namespace {

using backend::Rect;
using drawing_test::Canvas;
using drawing_test::Opaque;
using drawing_test::WithRect;

using drawing_test::kBlue;
using drawing_test::kRed;
using drawing_test::kWhite;
// Unequal sides, so that a swap of width and height shows in the comparison.
constexpr int kW = 8, kH = 6;

struct FillCase {
  const char* name;
  Rect rect;
};

class FillRectCoverage : public testing::TestWithParam<FillCase> {};

TEST_P(FillRectCoverage, CoversLeftToRightMinusOneAndTopToBottomMinusOne) {
  auto surface = Canvas(kW, kH, kWhite);
  surface->GetPainter().FillRect(GetParam().rect, kRed);
  EXPECT_EQ(surface->Read(), WithRect(kW, kH, kWhite, GetParam().rect, kRed));
}

// Right and bottom are exclusive: Inner fills columns 2 to 4 and rows 1 to 3, nine pixels.
// PastTheEdges is cut to columns 0 to 3 and rows 0 to 2. NoWidth and Inverted hold no pixel, so
// the surface has to stay white.
INSTANTIATE_TEST_SUITE_P(
    Rects, FillRectCoverage,
    testing::Values(FillCase{"Inner", {2, 1, 5, 4}}, FillCase{"OnePixel", {3, 2, 4, 3}},
                    FillCase{"OneColumn", {0, 0, 1, kH}}, FillCase{"LastRow", {0, kH - 1, kW, kH}},
                    FillCase{"PastTheEdges", {-3, -2, 4, 3}}, FillCase{"Whole", {0, 0, kW, kH}},
                    FillCase{"NoWidth", {4, 1, 4, 5}}, FillCase{"Inverted", {5, 4, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemorySurface, StartsOpaqueBlackAndReportsItsSize) {
  auto surface = backend::CreateMemorySurface(5, 3);
  EXPECT_EQ(surface->GetSize(), (backend::Size{5, 3}));
  EXPECT_EQ(surface->Read(), backend::Pixels(5, 3, Opaque(0x000000)));
}

TEST(Clip, LimitsFillsToTheClipRectangle) {
  auto surface = Canvas(kW, kH, kWhite);
  const Rect clip{1, 2, 6, 5};
  surface->GetPainter().SetClip(clip);
  surface->GetPainter().FillRect({0, 0, kW, kH}, kRed);
  EXPECT_EQ(surface->Read(), WithRect(kW, kH, kWhite, clip, kRed));
}

TEST(Clip, ANewClipReplacesThePreviousOne) {
  auto surface = Canvas(kW, kH, kWhite);
  auto& painter = surface->GetPainter();
  painter.SetClip(Rect{0, 0, 2, 2});
  // Shares no pixel with the first clip: if the two were intersected, nothing would be painted.
  painter.SetClip(Rect{4, 3, 7, 6});
  painter.FillRect({0, 0, kW, kH}, kRed);
  EXPECT_EQ(surface->Read(), WithRect(kW, kH, kWhite, {4, 3, 7, 6}, kRed));
}

TEST(Clip, NoClipPaintsEverywhereAgain) {
  auto surface = Canvas(kW, kH, kWhite);
  auto& painter = surface->GetPainter();
  painter.SetClip(Rect{0, 0, 2, 2});
  painter.SetClip(std::nullopt);
  // Meets the earlier clip only in pixel 1,1, so a clip left in force would show as a single blue
  // pixel.
  painter.FillRect({1, 1, 7, 5}, kBlue);
  EXPECT_EQ(surface->Read(), WithRect(kW, kH, kWhite, {1, 1, 7, 5}, kBlue));
}

TEST(Clip, AnEmptyClipPaintsNothing) {
  auto surface = Canvas(kW, kH, kWhite);
  auto& painter = surface->GetPainter();
  // Left equals right. An empty clip blocks all painting, unlike nullopt, which lifts the limit.
  painter.SetClip(Rect{3, 3, 3, 5});
  painter.FillRect({0, 0, kW, kH}, kRed);
  EXPECT_EQ(surface->Read(), backend::Pixels(kW, kH, Opaque(kWhite)));
}

}  // namespace
