#include "vcl/formats/CurveFlattening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace formats {
namespace {

constexpr int kMinSegments = 8, kMaxSegments = 256, kBezierSegments = 24;

}  // namespace

std::vector<PointF> EllipseArc(PointF c, double rx, double ry, double start, double sweep) {
  // About a segment every two pixels of a full turn, within bounds.
  const double turn = std::abs(sweep) / (2 * std::numbers::pi);
  const double wanted = std::max(std::abs(rx), std::abs(ry)) * 3 * turn;
  const int segments = static_cast<int>(
      std::clamp<double>(std::isfinite(wanted) ? wanted : 0, kMinSegments, kMaxSegments));
  std::vector<PointF> points;
  points.reserve(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const double a = start + sweep * i / segments;
    points.push_back({c.x + rx * std::cos(a), c.y - ry * std::sin(a)});
  }
  return points;
}

void AppendBezier(std::vector<PointF>& out, PointF c1, PointF c2, PointF end) {
  // Copied, since push_back may move the points. With out empty, c1 serves as the start; the start
  // itself is not appended.
  const PointF p0 = out.empty() ? c1 : out.back();
  for (int i = 1; i <= kBezierSegments; ++i) {
    const double t = static_cast<double>(i) / kBezierSegments, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    out.push_back(
        {a * p0.x + b * c1.x + d * c2.x + e * end.x, a * p0.y + b * c1.y + d * c2.y + e * end.y});
  }
}

}  // namespace formats
