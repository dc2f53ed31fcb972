#pragma once
// How far one drawing of a picture is from another of the same size, past what two rasterisers
// may both rightly draw: edges up to `reach` pixels apart, and the pixels of an antialiased edge,
// which mix the colours on its two sides. A pixel differs when one of its channels lies more than
// `tolerance` outside the range that channel takes among the other drawing's pixels within
// `reach` of it. Both drawings are measured so against the other: a colour that is wrong, a shape
// that is missing or one too many (down to a one-pixel line) each make pixels differ.
#include "vcl/base/Pixels.h"

namespace picture_test {

struct PictureDifference {
  int differing = 0;  // pixels that differ in either drawing
  // The two drawings side by side, then the first faded with the differing pixels in red.
  backend::Pixels sheet;
};

PictureDifference MeasureDifference(const backend::Pixels& first, const backend::Pixels& second,
                                    int reach, int tolerance);

// The picture over white, opaque.
backend::Pixels OverWhite(const backend::Pixels& pixels);

}  // namespace picture_test
