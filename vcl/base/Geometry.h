/*
 * Integer rectangles with excluded right and bottom edges, sizes and packed colours, all plain
 * values compared field by field.
 */
#pragma once
// Plain geometry and colour values shared by the library and its backends.
#include <algorithm>
#include <cstdint>

namespace backend {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect Intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    // Rectangles that do not meet give all zeros, not negative extents: columns 0 to 10 and 20 to
    // 30 would leave left 20, right 10.
    return r.Empty() ? Rect{} : r;
  }
  Rect Union(const Rect& o) const {
    // An empty side adds nothing, so a union can be built up from Rect{} without pulling in the
    // origin.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

struct Size {
  int cx = 0, cy = 0;
  bool operator==(const Size&) const = default;
};

// 0x00RRGGBB: what every backend paints with.
using Rgb = std::uint32_t;
// Components must be 0 to 255, as nothing is masked: a green of 256 would spill into red. 255,
// 128, 0 gives 0xFF8000.
inline constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

}  // namespace backend
