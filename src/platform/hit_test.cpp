// Which objects lie under a point and would take a touch there.
//
// What is hidden (invisible, or of alpha 0 of its own or from a group) takes no touch unless it is hit-testable; the
// alpha of a colour plays no part, so a nearly clear rectangle is a fine touch surface. A mask's transparent part lets
// touches through, and a masked group hides its children's touches there.
#include <algorithm>

#include "platform/display.h"
#include "platform/display_transform.h"

namespace hm {

namespace {

bool hides(const NodeData& node) { return !node.visible || node.alpha <= 0; }

bool maskLetsThrough(DisplayResources& resources, const NodeData& node, Point own) {
  const Mask& mask = node.mask;
  if (mask.picture.path.empty()) return false;
  if (mask.xScale == 0 || mask.yScale == 0) return true;
  const Point fromCentre{(own.x - mask.x) / mask.xScale, (own.y - mask.y) / mask.yScale};
  return resources.maskOpacity(mask.picture, fromCentre) <= 0;
}

bool inside(const NodeData& node, Point own) {
  const Bounds box = ownBox(node);
  if (box.empty()) return false;
  if (node.kind != NodeKind::circle) return box.contains(own);
  const double rx = box.width() / 2;
  const double ry = box.height() / 2;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = own.x / rx;
  const double dy = own.y / ry;
  return dx * dx + dy * dy <= 1;
}

}  // namespace

void Display::hitTestInto(std::uint32_t slot, const Affine& parentToCanvas, Point canvas, bool hiddenAbove,
                          std::vector<std::uint32_t>& hits) const {
  const NodeData& node = model_.nodes[slot];
  const bool hidden = hiddenAbove || hides(node);
  const Affine toCanvas = parentToCanvas * localTransform(model_, slot);
  // Scaled flat: it covers nothing.
  if (toCanvas.determinant() == 0) return;
  const Point own = toCanvas.inverse().apply(canvas);
  if (maskLetsThrough(resources_, node, own)) return;
  if (node.kind == NodeKind::group) {
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      hitTestInto(*child, toCanvas, canvas, hidden, hits);
    }
    return;
  }
  if ((!hidden || node.hitTestable) && inside(node, own)) hits.push_back(slot);
}

std::vector<Node> Display::hitTest(Point canvas) const {
  std::vector<std::uint32_t> hits;
  hitTestInto(DisplayModel::kStage, {}, canvas, false, hits);
  std::vector<Node> out;
  out.reserve(hits.size());
  for (std::uint32_t slot : hits) out.push_back(handle(slot));
  return out;
}

std::vector<Node> Display::targetsAt(Point canvas, bool forTaps) const {
  std::vector<std::uint32_t> hits;
  hitTestInto(DisplayModel::kStage, {}, canvas, false, hits);
  std::vector<Node> targets;
  std::vector<std::uint32_t> seen;
  for (std::uint32_t hit : hits) {
    for (std::uint32_t at = hit; at != kNoNode; at = model_.nodes[at].parent) {
      // A group met again was already reached, and so were all its groups above it.
      if (std::find(seen.begin(), seen.end(), at) != seen.end()) break;
      seen.push_back(at);
      const NodeData& node = model_.nodes[at];
      if (forTaps ? static_cast<bool>(node.onTap) : static_cast<bool>(node.onTouch)) targets.push_back(handle(at));
    }
  }
  return targets;
}

}  // namespace hm
