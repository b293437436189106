// Shapes cut into triangles, kept from frame to frame: a panel, a button or a badge that stays the same size is cut
// once rather than every frame. What no frame asked for in the last few is forgotten.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display_model.h"
#include "platform/render_geometry.h"

namespace hm {

class ShapeCache {
 public:
  struct Shape {
    Triangles fill;
    Triangles stroke;  // empty without a stroke
  };
  // Frames a shape no frame asked for is kept.
  static constexpr std::int64_t kKeepFrames = 3;

  // A rectangle, rounded rectangle, circle or polygon in its own space, with `box` its own box, cut finely enough for
  // `pixelsPerUnit`.
  const Shape& get(const NodeData& node, const Bounds& box, double pixelsPerUnit);
  void endFrame();
  std::size_t size() const { return shapes_.size(); }

 private:
  struct Key {
    NodeKind kind = NodeKind::rect;
    Bounds box;
    double radius = 0;
    double pixelsPerUnit = 0;
    double strokeWidth = 0;
    std::vector<Point> vertices;

    bool operator==(const Key& other) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Shape shape;
    std::int64_t lastUsed = 0;
  };

  std::unordered_map<Key, Entry, KeyHash> shapes_;
  std::int64_t frame_ = 0;
};

}  // namespace hm
