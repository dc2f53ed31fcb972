#pragma once
// The scale an X11 desktop asks its programs to draw at, read as its own programs read it.
#include <string_view>

namespace backend::posix {

// The largest scale taken from the desktop; a larger one is a mistake, not a screen.
inline constexpr double kMaxDesktopScale = 8;

// The scale that the text of a root window's RESOURCE_MANAGER property (lines "name:\tvalue",
// as `xrdb -query` prints them) gives: its resource Xft.dpi over 96, the last line naming it
// winning. 1 where it is absent or unreadable (not a plain decimal number, or above
// kMaxDesktopScale), and where it asks for less than 96 dpi: a one-pixel line stays a pixel.
double ScaleOfResources(std::string_view resources);

// The scale to draw at from the value of GDK_SCALE (nullptr where it is not set) and the
// resources' text: GDK_SCALE where it is a whole number from 1 to kMaxDesktopScale, else
// ScaleOfResources.
double DesktopScaleOf(const char* gdkScale, std::string_view resources);

// DesktopScaleOf with this process's GDK_SCALE and the resources of the X display that DISPLAY
// names, read once now; 1 when there is none.
double ReadDesktopScale();

}  // namespace backend::posix
