#include "vcl/formats/CosmeticLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace formats {
namespace {

// The system's styles of one-pixel pens: pixels on, off, on...
std::vector<int> DashPattern(Dash dash) {
  switch (dash) {
    case Dash::Dash:
      return {18, 6};
    case Dash::Dot:
      return {3, 3};
    case Dash::DashDot:
      return {9, 6, 3, 6};
    case Dash::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    case Dash::Solid:
      break;
  }
  return {};
}

class LineWriter {
 public:
  LineWriter(Dash dash, BoxF bounds) : pattern_(DashPattern(dash)), bounds_(bounds) {
    for (int length : pattern_) period_ += length;
  }

  // The line from a to b, b left out, its part outside the bounds only stepping the style.
  void Line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const long long steps = std::max(dx, dy);
    // The steps before the line enters the bounds and after it leaves them are not walked.
    long long first = 0, last = steps;
    Enter(x0, x1, bounds_.topLeft.x, bounds_.bottomRight.x, steps, first, last);
    Enter(y0, y1, bounds_.topLeft.y, bounds_.bottomRight.y, steps, first, last);
    for (long long i = first; i < last; ++i) {
      // The point i steps along: the minor axis rounded as the error term would take it.
      const long long x = x0 + sx * (dx >= dy ? i : (i * dx * 2 + steps) / (2 * steps));
      const long long y = y0 + sy * (dy > dx ? i : (i * dy * 2 + steps) / (2 * steps));
      if (On(phase_ + i)) Put(static_cast<int>(x), static_cast<int>(y));
    }
    phase_ += steps;
  }

  std::vector<PixelRun> Take() { return std::move(runs_); }

 private:
  // Narrows [first, last) to the steps whose coordinate from a to b lies in [lo, hi].
  static void Enter(int a, int b, double lo, double hi, long long steps, long long& first,
                    long long& last) {
    if (steps == 0) return;
    if (a == b) {
      if (a < lo - 1 || a > hi + 1) last = first;
      return;
    }
    double t0 = (lo - 1 - a) / double(b - a) * steps, t1 = (hi + 1 - a) / double(b - a) * steps;
    if (t0 > t1) std::swap(t0, t1);
    first = std::max<long long>(first, static_cast<long long>(std::floor(std::max(t0, -1.0))));
    last = std::min<long long>(last, static_cast<long long>(std::ceil(std::min(t1, 1e18))) + 1);
    first = std::max(first, 0LL);
    last = std::min(last, steps);
  }

  bool On(long long step) const {
    if (period_ == 0) return true;
    long long in = step % period_;
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
      if (in < pattern_[i]) return i % 2 == 0;
      in -= pattern_[i];
    }
    return true;
  }

  void Put(int x, int y) {
    if (x < bounds_.topLeft.x || y < bounds_.topLeft.y || x >= bounds_.bottomRight.x ||
        y >= bounds_.bottomRight.y)
      return;
    if (!runs_.empty() && runs_.back().y == y && runs_.back().x + runs_.back().length == x) {
      ++runs_.back().length;
      return;
    }
    runs_.push_back({x, y, 1});
  }

  std::vector<int> pattern_;
  int period_ = 0;
  BoxF bounds_;
  long long phase_ = 0;
  std::vector<PixelRun> runs_;
};

int PixelOf(double centre) {
  return static_cast<int>(std::clamp(std::floor(centre), -1e9, 1e9));
}

}  // namespace

std::vector<PixelRun> CosmeticLinePixels(const std::vector<Figure>& figures, Dash dash,
                                         BoxF bounds) {
  LineWriter writer(dash, bounds);
  for (const Figure& f : figures) {
    const std::size_t n = f.points.size();
    for (std::size_t i = 0; i + 1 < n + (f.closed ? 1 : 0); ++i) {
      const PointF a = f.points[i], b = f.points[(i + 1) % n];
      writer.Line(PixelOf(a.x), PixelOf(a.y), PixelOf(b.x), PixelOf(b.y));
    }
  }
  return writer.Take();
}

}  // namespace formats
