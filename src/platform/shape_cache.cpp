// Cutting shapes once.
#include "platform/shape_cache.h"

#include <bit>
#include <functional>

namespace hm {

namespace {

void mix(std::size_t& hash, double value) {
  // The running hash is shifted into the sum, so order counts: a point (1, 2) and a point (2, 1)
  // mix differently.
  hash ^= std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(value)) + 0x9e3779b97f4a7c15ull + (hash << 6) +
          (hash >> 2);
}

}  // namespace

// Exact comparison with no tolerance: scales of 2 and 2.001 make two entries for one circle. A
// field added to the key must be compared here too, or shapes that differ only in it would share
// one cut.
bool ShapeCache::Key::operator==(const Key& other) const {
  const auto sameBox = [](const Bounds& a, const Bounds& b) {
    return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax;
  };
  const auto samePoints = [](const std::vector<Point>& a, const std::vector<Point>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
  };
  return kind == other.kind && sameBox(box, other.box) && radius == other.radius &&
         pixelsPerUnit == other.pixelsPerUnit && strokeWidth == other.strokeWidth &&
         samePoints(vertices, other.vertices);
}

std::size_t ShapeCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = static_cast<std::size_t>(key.kind);
  for (const double value :
       {key.box.xMin, key.box.yMin, key.box.xMax, key.box.yMax, key.radius, key.pixelsPerUnit, key.strokeWidth}) {
    mix(hash, value);
  }
  for (const Point& point : key.vertices) {
    mix(hash, point.x);
    mix(hash, point.y);
  }
  return hash;
}

// The reference points into the cache, and `endFrame` may erase what it points to, so use it
// within the frame and ask again in the next.
const ShapeCache::Shape& ShapeCache::get(const NodeData& node, const Bounds& box, double pixelsPerUnit) {
  // Zero and negative widths both become 0, so every unstroked variant of a shape shares one
  // entry.
  Key key{.kind = node.kind, .strokeWidth = node.strokeWidth > 0 ? node.strokeWidth : 0};
  switch (node.kind) {
    // Square corners and polygons need no fineness; their cut is the same at any scale.
    case NodeKind::rect: key.box = box; break;
    case NodeKind::roundedRect:
      key.box = box;
      key.radius = node.cornerRadius;
      key.pixelsPerUnit = pixelsPerUnit;
      break;
    case NodeKind::circle:
      // The radius stays out of the key, since it is cut as half the box's width.
      key.box = box;
      key.pixelsPerUnit = pixelsPerUnit;
      break;
    default: key.vertices = node.vertices; break;
  }
  auto found = shapes_.find(key);
  if (found == shapes_.end()) {
    std::vector<Point> outline;
    switch (key.kind) {
      case NodeKind::rect: outline = roundedRectOutline(box, 0, pixelsPerUnit); break;
      case NodeKind::roundedRect: outline = roundedRectOutline(box, key.radius, pixelsPerUnit); break;
      case NodeKind::circle: outline = circleOutline(box.centre(), box.width() / 2, pixelsPerUnit); break;
      default: outline = key.vertices; break;
    }
    Shape shape{.fill = fillPolygon(outline), .stroke = {}};
    if (key.strokeWidth > 0) shape.stroke = strokeOutline(outline, key.strokeWidth);
    // The key is moved from only here, after the outline and stroke have read it.
    found = shapes_.emplace(std::move(key), Entry{.shape = std::move(shape), .lastUsed = frame_}).first;
  }
  // Hits renew the entry as well, so a shape drawn every frame is cut once and stays.
  found->second.lastUsed = frame_;
  return found->second.shape;
}

void ShapeCache::endFrame() {
  // A shape last used in frame 10 goes at the end of frame 10 + `kKeepFrames`. The count rises
  // after the sweep, so what this frame used has age 0 in it.
  std::erase_if(shapes_, [this](const auto& item) { return frame_ - item.second.lastUsed >= kKeepFrames; });
  ++frame_;
}

}  // namespace hm
