#pragma once
// Curves turned into short straight segments for the canvas, with a bounded number of points
// whatever the curve's size.
#include <vector>

#include "vcl/formats/MetafileCanvas.h"

namespace formats {

// Points of the ellipse with centre c and radii rx, ry from angle start through sweep (radians,
// counter-clockwise on the screen, whose y axis points down), both ends included.
std::vector<PointF> EllipseArc(PointF c, double rx, double ry, double start, double sweep);

// The cubic Bezier curve from the last point of out through the control points c1, c2 to end.
void AppendBezier(std::vector<PointF>& out, PointF c1, PointF c2, PointF end);

}  // namespace formats
