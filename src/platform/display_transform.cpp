// Boxes and transforms of the display tree's objects.
#include "platform/display_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hm {

Affine Affine::inverse() const {
  const double det = determinant();
  if (det == 0 || !std::isfinite(det)) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Bounds Affine::apply(const Bounds& box) const {
  if (box.empty()) return box;
  Bounds out{};
  for (Point corner :
       {Point{box.xMin, box.yMin}, Point{box.xMax, box.yMin}, Point{box.xMin, box.yMax}, Point{box.xMax, box.yMax}}) {
    const Point p = apply(corner);
    out = out.united({p.x, p.y, p.x, p.y});
  }
  return out;
}

namespace {

Bounds verticesBox(const std::vector<Point>& vertices) {
  Bounds box{};
  for (Point v : vertices) box = box.united({v.x, v.y, v.x, v.y});
  return box;
}

// The exact box of a transformed ellipse, so that rotating a circle does not grow its bounds.
Bounds ellipseBounds(const Bounds& box, const Affine& m) {
  const double rx = box.width() / 2;
  const double ry = box.height() / 2;
  const Point centre = m.apply(box.centre());
  const double halfWidth = std::hypot(m.a * rx, m.c * ry);
  const double halfHeight = std::hypot(m.b * rx, m.d * ry);
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

Bounds childrenBounds(const DisplayModel& model, const NodeData& group, const Affine& ownToTarget) {
  Bounds out{};
  for (std::uint32_t child : group.children) {
    out = out.united(subtreeBounds(model, child, ownToTarget * localTransform(model, child)));
  }
  return out;
}

// The point of the own space that lies on the object's (x, y). Shapes, pictures and texts measure their anchor from a
// box of their size centred on their origin, so a polygon's vertices stay as given around (x, y) until it is anchored.
Point anchorPoint(const DisplayModel& model, const NodeData& node) {
  switch (node.kind) {
    // A line is placed by its first point, whatever its anchor.
    case NodeKind::line: return {0, 0};
    case NodeKind::group: {
      if (!node.anchorChildren) return {0, 0};
      const Bounds box = childrenBounds(model, node, {});
      if (box.empty()) return {0, 0};
      return {box.xMin + node.anchorX * box.width(), box.yMin + node.anchorY * box.height()};
    }
    default: return {(node.anchorX - 0.5) * node.width, (node.anchorY - 0.5) * node.height};
  }
}

}  // namespace

Bounds ownBox(const NodeData& node) {
  switch (node.kind) {
    case NodeKind::group: return {};
    case NodeKind::polygon: return verticesBox(node.vertices);
    case NodeKind::line: {
      // Half the thickness around the points, so that a level line still has height to touch.
      const Bounds box = verticesBox(node.vertices);
      const double half = node.strokeWidth / 2;
      return box.empty() ? box : Bounds{box.xMin - half, box.yMin - half, box.xMax + half, box.yMax + half};
    }
    default: return {-node.width / 2, -node.height / 2, node.width / 2, node.height / 2};
  }
}

Affine localTransform(const DisplayModel& model, std::uint32_t slot) {
  const NodeData& node = model.nodes[slot];
  const Point anchor = anchorPoint(model, node);
  const double radians = node.rotation * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  // Translate(x, y) * Rotate * Scale * Translate(-anchor), multiplied out.
  const double a = cosine * node.xScale;
  const double b = sine * node.xScale;
  const double c = -sine * node.yScale;
  const double d = cosine * node.yScale;
  return {a, b, c, d, node.x - (a * anchor.x + c * anchor.y), node.y - (b * anchor.x + d * anchor.y)};
}

Affine canvasTransform(const DisplayModel& model, std::uint32_t slot) {
  Affine out{};
  for (std::uint32_t at = slot; at != kNoNode; at = model.nodes[at].parent) {
    out = localTransform(model, at) * out;
  }
  return out;
}

Bounds subtreeBounds(const DisplayModel& model, std::uint32_t slot, const Affine& ownToTarget) {
  const NodeData& node = model.nodes[slot];
  switch (node.kind) {
    case NodeKind::group: return childrenBounds(model, node, ownToTarget);
    case NodeKind::circle: return ellipseBounds(ownBox(node), ownToTarget);
    case NodeKind::polygon: {
      Bounds out{};
      for (Point v : node.vertices) {
        const Point p = ownToTarget.apply(v);
        out = out.united({p.x, p.y, p.x, p.y});
      }
      return out;
    }
    default: return ownToTarget.apply(ownBox(node));
  }
}

}  // namespace hm
