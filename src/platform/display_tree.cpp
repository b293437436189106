// The handle's tree operations: groups, stacking, re-parenting and removal.
#include <algorithm>

#include "platform/display.h"

namespace hm {

Node Node::parent() const {
  const NodeData* node = data();
  return node ? display_->handle(node->parent) : Node{};
}

int Node::childCount() const { return data() ? static_cast<int>(data()->children.size()) : 0; }

Node Node::child(int index) const {
  const NodeData* node = data();
  // A dead handle, a negative index or one past the last child all give an empty Node.
  if (!node || index < 0 || index >= static_cast<int>(node->children.size())) return {};
  return display_->handle(node->children[static_cast<std::size_t>(index)]);
}

std::vector<Node> Node::children() const {
  std::vector<Node> out;
  if (const NodeData* node = data()) {
    out.reserve(node->children.size());
    for (std::uint32_t slot : node->children) out.push_back(display_->handle(slot));
  }
  return out;
}

Node& Node::insert(Node child) { return insert(childCount(), child); }

Node& Node::insert(int index, Node child) {
  const NodeData* group = data();
  // A refusal is silent and leaves the tree as it was. The display must match because slot numbers
  // index one model's nodes, so another display's slot would name an unrelated object here.
  if (!group || group->kind != NodeKind::group || !child.live() || child.display_ != display_) return *this;
  // A group cannot go inside itself or anything in it.
  for (std::uint32_t at = slot_; at != kNoNode; at = display_->model_.nodes[at].parent) {
    // The walk starts at this group itself and climbs to the root. A loop in the parent links
    // would keep walks such as canvasTransform from ever ending.
    if (at == child.slot_) return *this;
  }
  // Detaching comes after every check, so a refused child keeps its place. The index therefore
  // counts the group's children without this one.
  display_->detach(child.slot_);
  display_->attach(slot_, child.slot_, static_cast<std::size_t>(std::max(index, 0)));
  return *this;
}

Node& Node::toFront() {
  const NodeData* node = data();
  if (!node || node->parent == kNoNode) return *this;
  const std::uint32_t group = node->parent;
  display_->detach(slot_);
  // The size is read after detaching: in a group of three it is 2, the end of what remains.
  display_->attach(group, slot_, display_->model_.nodes[group].children.size());
  return *this;
}

Node& Node::toBack() {
  const NodeData* node = data();
  if (!node || node->parent == kNoNode) return *this;
  const std::uint32_t group = node->parent;
  display_->detach(slot_);
  display_->attach(group, slot_, 0);
  return *this;
}

void Node::remove() {
  // The stage stays: everything else hangs from it.
  if (!data() || slot_ == DisplayModel::kStage) return;
  // Its group must stop listing the slot before the slot is released.
  display_->detach(slot_);
  display_->release(slot_);
}

void Node::allDelete() {
  // The node is looked up afresh each round, since removing a child changes the list being read.
  // The node itself stays.
  while (const NodeData* node = data()) {
    if (node->children.empty()) return;
    display_->handle(node->children.back()).remove();
  }
}

}  // namespace hm
