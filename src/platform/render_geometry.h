// The renderer's plane geometry: affine placements and shapes cut into triangles. Plain arithmetic, no GL, so the
// shapes can be checked alone.
#pragma once

#include <vector>

#include "platform/display_model.h"
#include "platform/geometry.h"

namespace hm {

// (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This after `inner`: inner is applied first.
  Affine then(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // Nothing sensible exists for a flat placement (a scale of 0); it then maps everything far away.
  Affine inverse() const;
  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
};

// Where a node's own space lies in its parent's: moved to (x, y), turned clockwise, then scaled. The node's own origin
// is its anchor point.
Affine placementOf(const NodeData& node);

// The top-left corner of a box-shaped node's content in its own space: the anchor is a fraction of its size.
Point contentCorner(const NodeData& node);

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
