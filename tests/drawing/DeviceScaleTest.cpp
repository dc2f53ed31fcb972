// From device pixels back to logical ones: what the window backends make of the mouse, a window's
// surface and a screen's work area at a scale.
#include <gtest/gtest.h>

#include <string>

#include "vcl/base/DeviceScale.h"

namespace {

using backend::LogicalAt;
using backend::Rect;
using backend::Size;
using backend::ToDevice;
using backend::ToLogicalCovering;

struct PointCase {
  const char* name;
  double scale;
  int device, logical;
};

class LogicalPixelAt : public testing::TestWithParam<PointCase> {};

TEST_P(LogicalPixelAt, IsTheOneWhoseDevicePixelsHoldIt) {
  EXPECT_EQ(LogicalAt(GetParam().device, GetParam().scale), GetParam().logical);
}

// Worked out by hand: logical n covers device pixels round(n * scale) to round((n + 1) * scale).
INSTANTIATE_TEST_SUITE_P(
    Cases, LogicalPixelAt,
    testing::Values(
        PointCase{"One", 1, 37, 37}, PointCase{"OneNegative", 1, -3, -3},
        PointCase{"TwoEven", 2, 124, 62}, PointCase{"TwoOdd", 2, 125, 62},
        // 1.5: logical 1 covers device 2 (1.5 rounds up), logical 2 device 3 and 4.
        PointCase{"OneAndHalfFirst", 1.5, 1, 0}, PointCase{"OneAndHalfSecond", 1.5, 2, 1},
        PointCase{"OneAndHalfThird", 1.5, 3, 2}, PointCase{"OneAndHalfFourth", 1.5, 4, 2},
        // 1.25: logical 1 covers device 1 and 2 (2.5 rounds up), logical 2 device 3.
        PointCase{"OneAndQuarter1", 1.25, 1, 1}, PointCase{"OneAndQuarter2", 1.25, 2, 1},
        PointCase{"OneAndQuarter3", 1.25, 3, 2}, PointCase{"OneAndQuarter5", 1.25, 5, 4},
        PointCase{"TwoNegative", 2, -1, -1}, PointCase{"TwoNegativeEven", 2, -2, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoverCase {
  const char* name;
  double scale;
  Rect device, logical;
};

class LogicalCovering : public testing::TestWithParam<CoverCase> {};

TEST_P(LogicalCovering, IsTheSmallestWhoseDevicePixelsCoverIt) {
  const CoverCase& c = GetParam();
  EXPECT_EQ(ToLogicalCovering(c.device, c.scale), c.logical);
  const Rect back = ToDevice(c.logical, c.scale);
  EXPECT_EQ(back.Union(c.device), back) << "a device pixel left out";
  if (c.device.left == 0 && c.device.top == 0) {
    EXPECT_EQ(ToLogicalCovering(Size{c.device.right, c.device.bottom}, c.scale),
              (Size{c.logical.right, c.logical.bottom}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogicalCovering,
    testing::Values(
        CoverCase{"One", 1, {0, 28, 1024, 768}, {0, 28, 1024, 768}},
        CoverCase{"TwoExact", 2, {0, 0, 2048, 1536}, {0, 0, 1024, 768}},
        CoverCase{"OneAndHalfExact", 1.5, {0, 0, 1920, 1080}, {0, 0, 1280, 720}},
        // 800 / 1.5 = 533.3, but logical 533 ends at device 800 (799.5 rounds up).
        CoverCase{"OneAndHalfRoundsOnTheEdge", 1.5, {0, 0, 800, 600}, {0, 0, 533, 400}},
        // No logical edge falls on an odd device one at 2: one device pixel more, never less.
        CoverCase{"TwoOdd", 2, {0, 0, 1367, 767}, {0, 0, 684, 384}},
        // A panel 27 device pixels high above: the area starts inside the panel's last pixel.
        CoverCase{"TwoPanelAbove", 2, {0, 27, 2048, 1536}, {0, 13, 1024, 768}},
        CoverCase{"OneAndQuarter", 1.25, {0, 0, 1366, 768}, {0, 0, 1093, 614}}),
    [](const auto& info) { return std::string(info.param.name); });

// A size the host set comes back from the window as it was: the form is told no change.
TEST(DeviceScale, ALogicalRectangleComesBackFromItsDevicePixels) {
  for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
    for (int a = -5; a < 40; ++a)
      for (int b = a; b < a + 40; ++b) {
        const Rect logical{a, a + 1, b, b + 3};
        EXPECT_EQ(ToLogicalCovering(ToDevice(logical, scale), scale), logical)
            << "scale " << scale << ", " << a << ".." << b;
      }
}

}  // namespace
