#include "vcl/platform/posix/DirtyRegion.h"

#include <utility>

namespace backend::posix {

namespace {

bool OverlapOrTouch(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void DirtyRegion::Add(const Rect& r) {
  if (r.Empty()) return;
  Rect merged = r;
  // A merge can grow the rectangle into others: repeat until none is left to absorb.
  for (auto it = rects_.begin(); it != rects_.end();) {
    if (OverlapOrTouch(*it, merged)) {
      merged = merged.Union(*it);
      rects_.erase(it);
      it = rects_.begin();
    } else {
      ++it;
    }
  }
  rects_.push_back(merged);
  if (rects_.size() > kMaxRects) {
    Rect bounds;
    for (const Rect& each : rects_) bounds = bounds.Union(each);
    rects_.assign(1, bounds);
  }
}

std::vector<Rect> DirtyRegion::Take() {
  return std::exchange(rects_, {});
}

}  // namespace backend::posix
