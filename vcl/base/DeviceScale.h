#pragma once
// From 96-dpi logical pixels to a surface's device pixels. Each edge is rounded on its own, so
// that rectangles sharing an edge in logical pixels share it in device pixels too: no gap, no
// overlap, no partly covered pixel.
#include <cmath>

#include "vcl/base/Geometry.h"

namespace backend {

inline int ToDevice(int logical, double scale) {
  return static_cast<int>(std::lround(logical * scale));
}

inline Rect ToDevice(const Rect& r, double scale) {
  return {ToDevice(r.left, scale), ToDevice(r.top, scale), ToDevice(r.right, scale),
          ToDevice(r.bottom, scale)};
}

}  // namespace backend
