#pragma once
// Pictures of the launcher's three pages on a medium, as its own window paints them offscreen.
#include <functional>
#include <string>
#include <vector>

#include "support/OffscreenLauncher.h"
#include "vcl/base/Pixels.h"

struct PreviewResult {
  std::vector<std::string> files;       // home, software and card page, per screen in order
  std::vector<std::string> errorBoxes;  // what the launcher's error box showed, per screen
};

// The screen scales a preview is painted at: device pixels to each logical (96-dpi) pixel.
inline constexpr double kPreviewScales[] = {1, 1.25, 1.5, 2};

// The scale as file names give it: "1.25", "1.5", "2".
std::string ScaleName(double scale);

// Paints the home ("accueil"), software ("logiciels") and card ("carte") pages, in that order,
// on an offscreen screen of that size in logical pixels at scale, and hands each to page in
// device pixels as soon as it is painted. Returns what the launcher's error box showed.
std::vector<std::string> PaintPreview(
    const std::string& medium, ScreenSize screen, double scale,
    const std::function<void(const std::string& page, const backend::Pixels& pixels)>& page);

// Writes <folder>/<W>x<H>-accueil.png, -logiciels.png and -carte.png for each screen; at a
// scale other than 1, <W>x<H>@<scale>-accueil.png and so on, in device pixels.
PreviewResult WritePreview(const std::string& medium, const std::vector<ScreenSize>& screens,
                           const std::string& folder, double scale = 1);
