/*
 * Checks how a region gathers added rectangles into a few areas. Each merge case adds its
 * rectangles in order, takes the result once and compares it regardless of order. Taking also has
 * to leave the region empty.
 */
#ifndef _WIN32
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "vcl/platform/posix/DirtyRegion.h"

namespace {

using backend::Rect;
using backend::posix::DirtyRegion;

// Puts both sides of a comparison in one order, by left, top, right, then bottom, so the tests do
// not depend on the order Take returns.
std::vector<Rect> Sorted(std::vector<Rect> rects) {
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
  });
  return rects;
}

struct RegionCase {
  const char* name;
  std::vector<Rect> added;
  std::vector<Rect> expected;
};

class DirtyRegionMerge : public testing::TestWithParam<RegionCase> {};

TEST_P(DirtyRegionMerge, KeepsSeparateAreasApartAndMergesTheRest) {
  DirtyRegion region;
  for (const Rect& r : GetParam().added) region.Add(r);
  EXPECT_EQ(Sorted(region.Take()), Sorted(GetParam().expected));
  EXPECT_TRUE(region.Empty());
}

// A shared edge is enough to merge, as x = 10 in Touching. A merge gives the bounding box, which
// may cover more than was added: in Overlapping, pixel 15,2 lies in neither rectangle but in the
// result. Two distant areas stay apart, while five collapse into one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRegionMerge,
    testing::Values(
        RegionCase{"Nothing", {}, {}},
        RegionCase{"EmptyRectsIgnored", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}},
        RegionCase{
            "FarApart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
        RegionCase{"Overlapping", {{0, 0, 10, 10}, {5, 5, 20, 15}}, {{0, 0, 20, 15}}},
        RegionCase{"Touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        RegionCase{"Inside", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
        // The third rectangle bridges the first two: all three become one.
        RegionCase{"Chain", {{0, 0, 10, 10}, {30, 0, 40, 10}, {8, 2, 32, 4}}, {{0, 0, 40, 10}}},
        RegionCase{"TooManyBecomeTheirBounds",
                   {{0, 0, 1, 1}, {10, 0, 11, 1}, {20, 0, 21, 1}, {30, 0, 31, 1}, {40, 5, 41, 6}},
                   {{0, 0, 41, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirtyRegion, EmptyUntilSomethingIsAdded) {
  DirtyRegion region;
  EXPECT_TRUE(region.Empty());
  // Left equals right, so this holds no pixel despite its height of 4.
  region.Add({1, 1, 1, 5});
  EXPECT_TRUE(region.Empty());
  region.Add({1, 1, 2, 5});
  EXPECT_FALSE(region.Empty());
}

}  // namespace
#endif
