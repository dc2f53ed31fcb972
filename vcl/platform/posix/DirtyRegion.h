#pragma once
// The parts of a window waiting to be repainted: a few rectangles, so that two small changes far
// apart do not repaint everything between them.
#include <cstddef>
#include <vector>

#include "vcl/base/Geometry.h"

namespace backend::posix {

class DirtyRegion {
 public:
  // Beyond this many separate rectangles, their bounding rectangle is repainted instead.
  static constexpr std::size_t kMaxRects = 4;

  void Add(const Rect& r);
  bool Empty() const { return rects_.empty(); }
  // The rectangles, none overlapping or touching another, and an empty region.
  std::vector<Rect> Take();

 private:
  std::vector<Rect> rects_;
};

}  // namespace backend::posix
