// The display tree's slots: making objects, freeing them, and moving them between groups.
#include "platform/display.h"

#include <algorithm>

#include "platform/display_transform.h"

namespace hm {
namespace {

// The longest children list whose storage a freed slot keeps.
constexpr std::size_t kKeptChildren = 16;

}  // namespace

Display::Display(DisplayResources& resources) : resources_(resources) {
  NodeData stage;
  stage.kind = NodeKind::group;
  stage.live = true;
  stage.parent = kNoNode;
  model_.nodes.push_back(std::move(stage));
}

Node Display::stage() { return {this, DisplayModel::kStage, model_.nodes[DisplayModel::kStage].generation}; }

Node Display::handle(std::uint32_t slot) const {
  if (slot >= model_.nodes.size() || !model_.nodes[slot].live) return {};
  return {const_cast<Display*>(this), slot, model_.nodes[slot].generation};
}

Node Display::make(NodeKind kind) {
  std::uint32_t slot = 0;
  if (model_.freeSlots.empty()) {
    slot = static_cast<std::uint32_t>(model_.nodes.size());
    model_.nodes.emplace_back();
  } else {
    slot = model_.freeSlots.back();
    model_.freeSlots.pop_back();
    // Keep the children list's storage: slots are reused often as screens come and go.
    NodeData& old = model_.nodes[slot];
    std::vector<std::uint32_t> children = std::move(old.children);
    children.clear();
    const std::uint32_t generation = old.generation;
    old = NodeData{};
    old.children = std::move(children);
    old.generation = generation;
  }
  NodeData& node = model_.nodes[slot];
  node.kind = kind;
  node.live = true;
  node.parent = kNoNode;
  attach(DisplayModel::kStage, slot, model_.nodes[DisplayModel::kStage].children.size());
  return {this, slot, node.generation};
}

void Display::measureText(NodeData& node) {
  const Size measured = resources_.measureText(node.text, node.textStyle);
  node.width = node.textStyle.boxWidth > 0 ? node.textStyle.boxWidth : measured.width;
  node.height = node.textStyle.boxHeight > 0 ? node.textStyle.boxHeight : measured.height;
}

Node Display::group() { return make(NodeKind::group); }

void Display::addGroups(Node parent, std::initializer_list<Node*> groups) {
  for (Node* layer : groups) {
    *layer = group();
    parent.insert(*layer);
  }
}

Node Display::image(const PicturePath& picture) {
  const std::optional<Size> size = resources_.pictureSize(picture);
  if (!size) return {};
  return image(picture, size->width, size->height);
}

Node Display::image(const PicturePath& picture, double width, double height) {
  if (!resources_.pictureSize(picture)) return {};
  Node node = make(NodeKind::image);
  NodeData& data = model_.nodes[node.slot_];
  data.pictures = {picture};
  data.pictures.front().key = resources_.pictureKey(picture);
  data.width = width;
  data.height = height;
  return node;
}

Node Display::flipBook(const std::vector<PicturePath>& frames) {
  if (frames.empty()) return {};
  std::optional<Size> first;
  for (const PicturePath& frame : frames) {
    const std::optional<Size> size = resources_.pictureSize(frame);
    if (!size) return {};
    if (!first) first = size;
  }
  Node node = make(NodeKind::flipBook);
  NodeData& data = model_.nodes[node.slot_];
  data.pictures = frames;
  for (PicturePath& frame : data.pictures) frame.key = resources_.pictureKey(frame);
  data.width = first->width;
  data.height = first->height;
  return node;
}

Node Display::rect(double left, double top, double width, double height) {
  Node node = make(NodeKind::rect);
  NodeData& data = model_.nodes[node.slot_];
  data.x = left + width / 2;
  data.y = top + height / 2;
  data.width = width;
  data.height = height;
  return node;
}

Node Display::roundedRect(double left, double top, double width, double height, double cornerRadius) {
  Node node = rect(left, top, width, height);
  NodeData& data = model_.nodes[node.slot_];
  data.kind = NodeKind::roundedRect;
  data.cornerRadius = cornerRadius;
  return node;
}

Node Display::circle(double x, double y, double radius) {
  Node node = make(NodeKind::circle);
  NodeData& data = model_.nodes[node.slot_];
  data.x = x;
  data.y = y;
  data.width = data.height = 2 * radius;
  return node;
}

Node Display::polygon(double x, double y, std::vector<Point> vertices) {
  Node node = make(NodeKind::polygon);
  NodeData& data = model_.nodes[node.slot_];
  data.x = x;
  data.y = y;
  data.vertices = std::move(vertices);
  const Bounds box = ownBox(data);
  data.width = box.width();
  data.height = box.height();
  return node;
}

Node Display::line(Point from, Point to, double width) {
  Node node = make(NodeKind::line);
  NodeData& data = model_.nodes[node.slot_];
  data.x = from.x;
  data.y = from.y;
  data.vertices = {{0, 0}, {to.x - from.x, to.y - from.y}};
  data.strokeWidth = width;
  data.width = std::abs(to.x - from.x);
  data.height = std::abs(to.y - from.y);
  return node;
}

Node Display::text(std::string_view text, const TextStyle& style) {
  Node node = make(NodeKind::text);
  NodeData& data = model_.nodes[node.slot_];
  data.text = text;
  data.textStyle = style;
  measureText(data);
  return node;
}

void Display::detach(std::uint32_t slot) {
  NodeData& node = model_.nodes[slot];
  if (node.parent == kNoNode) return;
  std::vector<std::uint32_t>& siblings = model_.nodes[node.parent].children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), slot));
  node.parent = kNoNode;
}

void Display::attach(std::uint32_t group, std::uint32_t slot, std::size_t index) {
  std::vector<std::uint32_t>& children = model_.nodes[group].children;
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), slot);
  model_.nodes[slot].parent = group;
}

void Display::release(std::uint32_t slot) {
  // Children first, so that a deep tree frees its slots in one pass without detaching each from its group.
  NodeData& node = model_.nodes[slot];
  for (std::uint32_t child : node.children) release(child);
  // A small children list keeps its storage for the slot's next object. A long one lets it go: the slot comes back in
  // whatever order the screens free them, mostly as a leaf, and each slot would otherwise keep the longest list it
  // ever held, growing with play long after the screens have all been seen.
  if (node.children.capacity() > kKeptChildren) {
    std::vector<std::uint32_t>().swap(node.children);
  } else {
    node.children.clear();
  }
  node.live = false;
  ++node.generation;
  node.parent = kNoNode;
  // Listeners may hold what a screen captured; let go of it now rather than when the slot is reused.
  node.onTouch = nullptr;
  node.onTap = nullptr;
  model_.freeSlots.push_back(slot);
}

}  // namespace hm
