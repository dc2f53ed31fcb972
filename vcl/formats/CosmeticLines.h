#pragma once
// The pixels of one-pixel (cosmetic) lines as the system's rasteriser sets them: one pixel a
// step along the longer axis, the last point of a line left out, the pen's style stepped pixel
// by pixel along the whole figure.
#include <vector>

#include "vcl/formats/MetafileCanvas.h"

namespace formats {

// A horizontal run of pixels: from (x, y), length pixels to the right.
struct PixelRun {
  int x = 0, y = 0, length = 1;
};

// The runs of the figures' lines whose points are pixel centres, inside bounds (in pixels).
std::vector<PixelRun> CosmeticLinePixels(const std::vector<Figure>& figures, Dash dash,
                                         BoxF bounds);

}  // namespace formats
