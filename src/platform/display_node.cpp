// The handle's side of the display tree: placement, looks and tree links of one object, each checked first.
#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/display_transform.h"

namespace hm {

// Every other method here reaches the object through this check, made anew on each call. Freeing a
// slot raises its generation and make() carries the number over, so a handle taken at generation 3
// gets null once the slot stands at 4, even when a new object lives there. Don't keep the pointer
// across the making of an object: make() may grow the nodes vector and move every NodeData.
NodeData* Node::data() const {
  if (display_ == nullptr || slot_ >= display_->model_.nodes.size()) return nullptr;
  NodeData& node = display_->model_.nodes[slot_];
  return node.live && node.generation == generation_ ? &node : nullptr;
}

bool Node::live() const { return data() != nullptr; }

// A dead handle answers group as well, so this alone doesn't tell a real group from a removed
// object; live() does.
NodeKind Node::kind() const {
  const NodeData* node = data();
  return node ? node->kind : NodeKind::group;
}

double Node::x() const { return data() ? data()->x : 0; }
double Node::y() const { return data() ? data()->y : 0; }
double Node::xScale() const { return data() ? data()->xScale : 1; }
double Node::yScale() const { return data() ? data()->yScale : 1; }
double Node::rotation() const { return data() ? data()->rotation : 0; }
// A dead handle reads as transparent and hidden, while its scales read 1.
double Node::alpha() const { return data() ? data()->alpha : 0; }
bool Node::visible() const { return data() ? data()->visible : false; }

Node& Node::at(double x, double y) {
  if (NodeData* node = data()) {
    node->x = x;
    node->y = y;
  }
  return *this;
}

Node& Node::x(double value) {
  if (NodeData* node = data()) node->x = value;
  return *this;
}

Node& Node::y(double value) {
  if (NodeData* node = data()) node->y = value;
  return *this;
}

Node& Node::scale(double both) { return scale(both, both); }

Node& Node::scale(double xScale, double yScale) {
  if (NodeData* node = data()) {
    node->xScale = xScale;
    node->yScale = yScale;
  }
  return *this;
}

Node& Node::xScale(double value) {
  if (NodeData* node = data()) node->xScale = value;
  return *this;
}

Node& Node::yScale(double value) {
  if (NodeData* node = data()) node->yScale = value;
  return *this;
}

Node& Node::rotation(double degrees) {
  if (NodeData* node = data()) node->rotation = degrees;
  return *this;
}

Node& Node::alpha(double value) {
  // Eased tweens overshoot; an alpha past its range means nothing to the renderer.
  if (NodeData* node = data()) node->alpha = std::clamp(value, 0.0, 1.0);
  return *this;
}

Node& Node::visible(bool shown) {
  if (NodeData* node = data()) node->visible = shown;
  return *this;
}

Node& Node::anchor(double anchorX, double anchorY) {
  if (NodeData* node = data()) {
    node->anchorX = anchorX;
    node->anchorY = anchorY;
    // For a group the flag counts, not the values: even anchor(0.5, 0.5), which equals the
    // defaults, switches it from placing its origin on (x, y) to placing its children's box there.
    node->anchorChildren = node->kind == NodeKind::group;
  }
  return *this;
}

Node& Node::hitTestable(bool takesTouchesWhileInvisible) {
  if (NodeData* node = data()) node->hitTestable = takesTouchesWhileInvisible;
  return *this;
}

double Node::width() const {
  const NodeData* node = data();
  if (!node) return 0;
  // A group's stored width stays 0, so its extent is worked out from its subtree on each call and
  // follows its children.
  if (node->kind == NodeKind::group) return subtreeBounds(display_->model_, slot_, {}).width();
  return node->width;
}

double Node::height() const {
  const NodeData* node = data();
  if (!node) return 0;
  if (node->kind == NodeKind::group) return subtreeBounds(display_->model_, slot_, {}).height();
  return node->height;
}

Node& Node::size(double width, double height) {
  NodeData* node = data();
  if (!node) return *this;
  switch (node->kind) {
    case NodeKind::group: break;
    case NodeKind::text:
      // The box goes into the style so that later text changes keep it. A side of 0 falls back to
      // the measured one: size(200, 0) wraps at 200 and takes the height the text needs.
      node->textStyle.boxWidth = width;
      node->textStyle.boxHeight = height;
      display_->measureText(*node);
      break;
    case NodeKind::polygon:
    case NodeKind::line: {
      // Stretch the vertices about the object's origin; a flat side (width 0) cannot be stretched.
      const double xFactor = node->width > 0 ? width / node->width : 1;
      const double yFactor = node->height > 0 ? height / node->height : 1;
      // A line from (0, 0) to (100, 0) has height 0, so size(50, 20) uses factors 0.5 and 1 and
      // ends it at (50, 0).
      for (Point& vertex : node->vertices) vertex = {vertex.x * xFactor, vertex.y * yFactor};
      // A flat side keeps its 0, so the stored size still matches the vertices' box.
      if (node->width > 0) node->width = width;
      if (node->height > 0) node->height = height;
      break;
    }
    default: node->width = width; node->height = height;
  }
  return *this;
}

Bounds Node::contentBounds() const {
  if (!data()) return {};
  // Starting from the object's canvas transform brings in the placement of its parents, which
  // width() and height() leave out.
  return subtreeBounds(display_->model_, slot_, canvasTransform(display_->model_, slot_));
}

Point Node::toCanvas(Point local) const {
  if (!data()) return local;
  return canvasTransform(display_->model_, slot_).apply(local);
}

Point Node::fromCanvas(Point canvas) const {
  if (!data()) return canvas;
  return canvasTransform(display_->model_, slot_).inverse().apply(canvas);
}

Node& Node::color(Color color) {
  if (NodeData* node = data()) node->fill = color;
  return *this;
}

Color Node::color() const { return data() ? data()->fill : Color{}; }

Node& Node::stroke(Color color, double width) {
  if (NodeData* node = data()) {
    // A line is all stroke: its colour is its fill.
    if (node->kind == NodeKind::line) {
      node->fill = color;
    } else {
      node->stroke = color;
    }
    // For a line this is its thickness; its stored width and height, the box of its vertices, stay
    // as they are.
    node->strokeWidth = width;
  }
  return *this;
}

Node& Node::effect(FillEffect effect) {
  if (NodeData* node = data()) node->effect = effect;
  return *this;
}

const FillEffect& Node::effect() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const FillEffect none;
  return data() ? data()->effect : none;
}

Node& Node::blend(BlendMode mode) {
  if (NodeData* node = data()) node->blend = mode;
  return *this;
}

Node& Node::mask(PicturePath picture, double x, double y, double xScale, double yScale) {
  if (NodeData* node = data()) node->mask = {std::move(picture), x, y, xScale, yScale};
  return *this;
}

Node& Node::showFrame(int frame) {
  NodeData* node = data();
  // The empty check also covers objects that aren't pictures, and keeps the remainder below from
  // dividing by zero.
  if (!node || node->pictures.empty()) return *this;
  // Frames past the end wrap around, so an animation may simply count on.
  const int count = static_cast<int>(node->pictures.size());
  // The remainder takes the sign of the frame, hence the added count: with 4 frames, -1 gives -1,
  // then 3, and 5 gives 1.
  node->frame = ((frame % count) + count) % count;
  return *this;
}

int Node::frame() const { return data() ? data()->frame : 0; }
int Node::frameCount() const { return data() ? static_cast<int>(data()->pictures.size()) : 0; }

Node& Node::text(std::string_view text) {
  NodeData* node = data();
  // Measuring overwrites width and height, so other kinds must not get past here.
  if (!node || node->kind != NodeKind::text) return *this;
  node->text = text;
  display_->measureText(*node);
  return *this;
}

const std::string& Node::text() const {
  static const std::string none;
  return data() ? data()->text : none;
}

Node& Node::onTouch(TouchListener listener) {
  if (NodeData* node = data()) node->onTouch = std::move(listener);
  return *this;
}

Node& Node::onTap(TapListener listener) {
  if (NodeData* node = data()) node->onTap = std::move(listener);
  return *this;
}

}  // namespace hm
