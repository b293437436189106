// The renderer's plane geometry: affine placements and shapes cut into triangles. Plain arithmetic, no GL, so the
// shapes can be checked alone.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace hm {

// Triangles, three points each, in the space the outline was given in.
using Triangles = std::vector<Point>;

// The outline of a rounded rectangle, clockwise, with enough points per corner for `pixelsPerUnit`.
std::vector<Point> roundedRectOutline(Bounds box, double radius, double pixelsPerUnit);
std::vector<Point> circleOutline(Point centre, double radius, double pixelsPerUnit);

// Fills any simple polygon, convex or not, in either winding.
Triangles fillPolygon(const std::vector<Point>& outline);
// A band of `width` centred on a closed outline, with mitred corners.
Triangles strokeOutline(const std::vector<Point>& outline, double width);
// A band of `width` along an open run of points, with square ends.
Triangles strokePolyline(const std::vector<Point>& points, double width);

}  // namespace hm
