#pragma once
// Pictures of the launcher's three pages on a medium, as its own window paints them offscreen.
#include <string>
#include <vector>

#include "support/OffscreenLauncher.h"

struct PreviewResult {
  std::vector<std::string> files;       // home, software and card page, per screen in order
  std::vector<std::string> errorBoxes;  // what the launcher's error box showed, per screen
};

// Writes <folder>/<W>x<H>-accueil.png, -logiciels.png and -carte.png for each screen.
PreviewResult WritePreview(const std::string& medium, const std::vector<ScreenSize>& screens,
                           const std::string& folder);
