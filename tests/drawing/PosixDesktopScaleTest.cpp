// The desktop's scale as X11 programs read it: GDK_SCALE, else Xft.dpi / 96, else 1.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <string>

#include "vcl/platform/posix/DesktopScale.h"

namespace {

using backend::posix::DesktopScaleOf;
using backend::posix::ScaleOfResources;

struct ResourcesCase {
  const char* name;
  const char* resources;  // the RESOURCE_MANAGER property's text
  // 1 is also the result for text without a usable Xft.dpi, so a case expecting 1 does not tell a
  // value that was read from the fallback.
  double scale;
};

class ScaleOfXftDpi : public testing::TestWithParam<ResourcesCase> {};

TEST_P(ScaleOfXftDpi, IsItsDotsPerInchOver96) {
  // Exact comparison of doubles holds here because the expected scales, such as 108 / 96 = 1.125,
  // have an exact binary form.
  EXPECT_EQ(ScaleOfResources(GetParam().resources), GetParam().scale) << GetParam().resources;
}

// The name has to match in full and in case, while blanks around the name and the value are
// ignored. The value counts only if all of it is a number in range: 768 / 96 = 8 is still taken,
// 1920 / 96 = 20 gives 1, and so does 72 / 96 = 0.75. The last Xft.dpi line decides even when it
// cannot be read: 192 followed by ? gives 1, not 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleOfXftDpi,
    testing::Values(
        ResourcesCase{"Double", "Xft.dpi:\t192\n", 2},
        ResourcesCase{"OneAndHalf", "Xft.dpi:\t144\n", 1.5},
        ResourcesCase{"OneAndQuarter", "Xft.dpi:\t120\n", 1.25},
        ResourcesCase{"Plain", "Xft.dpi:\t96\n", 1},
        ResourcesCase{"WithAFraction", "Xft.dpi:\t144.0\n", 1.5},
        ResourcesCase{"UnusualDpi", "Xft.dpi:\t108\n", 1.125},
        // As xrdb -query prints a desktop's resources: others around it, no final newline.
        ResourcesCase{"AmongOthers",
                      "Xcursor.size:\t24\nXcursor.theme:\tAdwaita\nXft.antialias:\t1\n"
                      "Xft.dpi:\t192\nXft.hinting:\t1\nXft.rgba:\trgb",
                      2},
        ResourcesCase{"BlanksAround", "  Xft.dpi  :   144  \r\n", 1.5},
        ResourcesCase{"LastOneWins", "Xft.dpi:\t96\nXft.dpi:\t192\n", 2},
        ResourcesCase{"Absent", "Xcursor.size:\t24\nXft.antialias:\t1\n", 1},
        ResourcesCase{"Nothing", "", 1},
        ResourcesCase{"OtherResourceEndingSo", "Emacs.Xft.dpi:\t192\nxft.dpi:\t192\n", 1},
        ResourcesCase{"Commented", "! Xft.dpi:\t192\n", 1},
        ResourcesCase{"NoValue", "Xft.dpi:\n", 1},
        ResourcesCase{"NotANumber", "Xft.dpi:\thigh\n", 1},
        ResourcesCase{"TrailingJunk", "Xft.dpi:\t192dpi\n", 1},
        ResourcesCase{"Negative", "Xft.dpi:\t-192\n", 1}, ResourcesCase{"Zero", "Xft.dpi:\t0\n", 1},
        // Never below one device pixel to a logical one: a one-pixel line must stay a line.
        ResourcesCase{"BelowNinetySix", "Xft.dpi:\t72\n", 1},
        ResourcesCase{"HighestTaken", "Xft.dpi:\t768\n", 8},
        ResourcesCase{"AMistake", "Xft.dpi:\t1920\n", 1},
        ResourcesCase{"AnOverflow", "Xft.dpi:\t99999999999999999999\n", 1},
        ResourcesCase{"AnUnreadableLastOneWins", "Xft.dpi:\t192\nXft.dpi:\t?\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// An unset variable and an empty one are separate inputs, though both leave the decision to the
// resources.
struct OverrideCase {
  const char* name;
  const char* gdkScale;  // nullptr: not set
  const char* resources;
  double scale;
};

class GdkScaleOverride : public testing::TestWithParam<OverrideCase> {};

TEST_P(GdkScaleOverride, WinsWhereItIsAWholeNumber) {
  // Both settings go in as arguments, so a case needs neither a changed environment nor an X
  // server.
  EXPECT_EQ(DesktopScaleOf(GetParam().gdkScale, GetParam().resources), GetParam().scale);
}

// A valid override wins even when it is the lower one: 1 over 192 dpi gives 1, not 2. AFraction
// pairs 1.5 with 192 dpi because the result 2 can then come only from the dpi, not from 1.5 taken
// as it is or cut to 1. Negative and TooLarge have no dpi to fall back on and end at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GdkScaleOverride,
    testing::Values(OverrideCase{"NotSet", nullptr, "Xft.dpi:\t144\n", 1.5},
                    OverrideCase{"NotSetNoDpi", nullptr, "", 1}, OverrideCase{"Two", "2", "", 2},
                    OverrideCase{"TwoOverDpi", "2", "Xft.dpi:\t144\n", 2},
                    OverrideCase{"OneOverDpi", "1", "Xft.dpi:\t192\n", 1},
                    OverrideCase{"Three", "3", "Xft.dpi:\t96\n", 3},
                    // Anything else is no override: the desktop's Xft.dpi decides.
                    OverrideCase{"Empty", "", "Xft.dpi:\t144\n", 1.5},
                    OverrideCase{"Zero", "0", "Xft.dpi:\t144\n", 1.5},
                    OverrideCase{"AFraction", "1.5", "Xft.dpi:\t192\n", 2},
                    OverrideCase{"NotANumber", "big", "Xft.dpi:\t192\n", 2},
                    OverrideCase{"Negative", "-2", "", 1}, OverrideCase{"TooLarge", "9", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
