#pragma once
// A picture resampled to another size with a tent filter: bilinear where it grows, where it
// shrinks each pixel the mean of the source pixels it covers. GDI's own stretch repeats or drops
// pixels; a picture enlarged for a dense screen must be smooth instead.

#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"

namespace backend::win32 {

// premultiplied: 0xAARRGGBB with the colour scaled by alpha, as blending wants it, so that the
// colour of a transparent pixel does not bleed into its neighbours. Edges repeat: nothing from
// outside the picture comes in. The result is premultiplied too.
Pixels Resampled(const Pixels& premultiplied, Size size);

}  // namespace backend::win32
