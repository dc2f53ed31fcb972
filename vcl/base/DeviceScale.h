#pragma once
// From 96-dpi logical pixels to a surface's device pixels. Each edge is rounded on its own, so
// that rectangles sharing an edge in logical pixels share it in device pixels too: no gap, no
// overlap, no partly covered pixel. And back, for what a screen reports in device pixels. Scales
// are 1 or more: two logical pixels never round to one device edge.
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

// The logical pixel whose device pixels hold the device pixel d (a mouse position): the largest
// n with ToDevice(n) <= d.
inline int LogicalAt(int device, double scale) {
  int n = static_cast<int>(std::floor(device / scale));
  while (ToDevice(n + 1, scale) <= device) ++n;
  while (ToDevice(n, scale) > device) --n;
  return n;
}

// The smallest logical rectangle whose device rectangle covers r (a window's surface, a screen's
// work area): nothing of r is left unpainted. Where a logical edge falls on one of r's, it is that
// one: ToLogicalCovering(ToDevice(l)) == l.
inline Rect ToLogicalCovering(const Rect& r, double scale) {
  return {LogicalAt(r.left, scale), LogicalAt(r.top, scale), LogicalAt(r.right - 1, scale) + 1,
          LogicalAt(r.bottom - 1, scale) + 1};
}

inline Size ToLogicalCovering(const Size& s, double scale) {
  const Rect r = ToLogicalCovering(Rect{0, 0, s.cx, s.cy}, scale);
  return {r.Width(), r.Height()};
}

}  // namespace backend
