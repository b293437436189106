// The display tree: groups, pictures, shapes and texts on the canvas, reached through checked handles.
//
// A handle is empty, live or removed. Every operation on an empty or removed handle does nothing and every query gives
// a default, so code that comes back to an object later (a tween's end, a reply) never has to ask first. Handlers may
// remove their own object or its parents.
//
// A new object lies on top of the stage until it is inserted elsewhere. A rectangle is made from its top-left corner;
// after that, as for every other object, x and y are its centre (more exactly, where its anchor point lies).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_model.h"

namespace hm {

class Display;
struct Affine;

class Node {
 public:
  Node() = default;

  bool live() const;
  explicit operator bool() const { return live(); }
  bool operator==(const Node&) const = default;
  NodeKind kind() const;

  // Placement. Each setter returns the handle, so they chain: `display.image(path).at(160, 240).scale(0.5)`.
  double x() const;
  double y() const;
  double xScale() const;
  double yScale() const;
  double rotation() const;
  double alpha() const;
  bool visible() const;
  Node& at(double x, double y);
  Node& x(double value);
  Node& y(double value);
  Node& scale(double both);
  Node& scale(double xScale, double yScale);
  Node& xScale(double value);
  Node& yScale(double value);
  Node& rotation(double degrees);
  Node& alpha(double value);
  Node& visible(bool shown);
  // 0 is the left or top edge, 1 the right or bottom. Groups have their anchor at their origin unless it is set.
  Node& anchor(double anchorX, double anchorY);
  Node& hitTestable(bool takesTouchesWhileInvisible);

  // Size as made, before scaling, in the object's own space.
  double width() const;
  double height() const;
  // Shapes change size in place; for pictures this scales them to the size.
  Node& size(double width, double height);

  // The box that the object and everything in it covers, on the canvas. Empty when nothing is drawn.
  Bounds contentBounds() const;
  // Own space: for a shape, picture or text centred on the object whatever its anchor; for a polygon or line, that of
  // its vertices; for a group, the space its children lie in (display_transform.h).
  Point toCanvas(Point local) const;
  Point fromCanvas(Point canvas) const;

  // Colour: a shape's fill, a picture's or text's tint.
  Node& color(Color color);
  Color color() const;
  Node& stroke(Color color, double width);
  Node& effect(FillEffect effect);
  Node& clearEffect() { return effect({}); }
  const FillEffect& effect() const;
  Node& blend(BlendMode mode);
  // A picture whose opaque part shows the object and whose transparent part hides it and lets touches through.
  Node& mask(PicturePath picture, double x = 0, double y = 0, double xScale = 1, double yScale = 1);

  // Flip-books.
  Node& showFrame(int frame);
  int frame() const;
  int frameCount() const;

  // Texts. Changing the text measures it again.
  Node& text(std::string_view text);
  const std::string& text() const;

  // The tree. Inserting an object elsewhere takes it out of its old group first.
  Node parent() const;
  int childCount() const;
  Node child(int index) const;  // from the bottom, 0 first
  std::vector<Node> children() const;
  Node& insert(Node child);
  Node& insert(int index, Node child);
  Node& toFront();
  Node& toBack();
  // Removes the object and everything in it. Their handles stop working, and their tweens go on but change nothing.
  void remove();
  // Removes every child, the top one first.
  void allDelete();

  // A listener returns true when it consumed the event; then nothing beneath gets it.
  Node& onTouch(TouchListener listener);
  Node& onTap(TapListener listener);

 private:
  friend class Display;
  Node(Display* display, std::uint32_t slot, std::uint32_t generation)
      : display_(display), slot_(slot), generation_(generation) {}
  NodeData* data() const;

  Display* display_ = nullptr;
  std::uint32_t slot_ = kNoNode;
  std::uint32_t generation_ = 0;
};

// What the tree asks of the renderer's side: sizes of pictures and texts, and the masks' coverage.
class DisplayResources {
 public:
  virtual ~DisplayResources() = default;
  // The picture's size in points (half its pixels), or nothing when it is missing or cannot be read.
  virtual std::optional<Size> pictureSize(const PicturePath& picture) = 0;
  virtual Size measureText(std::string_view text, const TextStyle& style) = 0;
  // How opaque a mask picture is at a point given in points from its centre: 0 outside it.
  virtual double maskOpacity(const PicturePath& mask, Point fromCentre) = 0;
  // The path's key (see PicturePath); 0 where there are none.
  virtual std::uint32_t pictureKey(const PicturePath&) { return 0; }
};

class Display {
 public:
  explicit Display(DisplayResources& resources);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Node stage();

  Node group();
  // A new group in `parent` for each of `groups`, in that order, so the last is drawn on top of the others.
  void addGroups(Node parent, std::initializer_list<Node*> groups);
  // Nothing (an empty handle) when the picture is missing or damaged.
  Node image(const PicturePath& picture);
  // A picture scaled to the given size in points.
  Node image(const PicturePath& picture, double width, double height);
  // The frames of a flip-book, shown from frame 0. Nothing when any frame is missing.
  Node flipBook(const std::vector<PicturePath>& frames);
  // By the top-left corner.
  Node rect(double left, double top, double width, double height);
  Node roundedRect(double left, double top, double width, double height, double cornerRadius);
  Node circle(double x, double y, double radius);
  // Vertices around the polygon's centre, as given; the object is placed at (x, y).
  Node polygon(double x, double y, std::vector<Point> vertices);
  Node line(Point from, Point to, double width = 1);
  Node text(std::string_view text, const TextStyle& style);

  // Touch focus: the object gets every later phase of the touch now under way, even off its bounds. Every object that
  // took the focus during one "began" gets them, in that order. An empty handle gives the focus back.
  void setFocus(Node node);

  // Delivers a touch: top-down to the objects under it, each object before its groups, until one consumes it; then to
  // the focused objects. Ends with a tap when it ended near where it began. Returns whether something consumed it.
  bool dispatchTouch(const TouchEvent& event);
  bool dispatchTap(const TapEvent& event);
  // What no object consumed goes here (the scene manager's touch).
  void onUnconsumedTouch(TouchListener listener);

  // The topmost objects under a canvas point that would take a touch, top first.
  std::vector<Node> hitTest(Point canvas) const;

  // For the renderer and the driver.
  const DisplayModel& model() const { return model_; }
  Node handle(std::uint32_t slot) const;

 private:
  friend class Node;
  // A touch under way: where it began, and whether it has strayed too far from there to end in a tap.
  struct TouchTrack {
    std::int64_t id = 0;
    Point start;
    bool strayed = false;
  };
  struct LastTap {
    Point at;
    double time = 0;
    int count = 0;
  };

  Node make(NodeKind kind);
  void measureText(NodeData& node);
  // Takes the object out of its group, and puts it into another at a place counted from the bottom.
  void detach(std::uint32_t slot);
  void attach(std::uint32_t group, std::uint32_t slot, std::size_t index);
  void release(std::uint32_t slot);

  void hitTestInto(std::uint32_t slot, const Affine& parentToCanvas, Point canvas, bool hiddenAbove,
                   std::vector<std::uint32_t>& hits) const;
  // The objects under the point with a listener of the kind, each hit object before its groups, each once.
  std::vector<Node> targetsAt(Point canvas, bool forTaps) const;
  // Nothing when no focused object is left to take it.
  std::optional<bool> deliverToFocus(const TouchEvent& event);
  void trackTouch(const TouchEvent& event);
  std::optional<TapEvent> tapAfter(const TouchEvent& event);

  DisplayResources& resources_;
  DisplayModel model_;
  std::vector<Node> focus_;
  std::optional<std::int64_t> focusTouch_;  // the touch the focus belongs to
  std::int64_t currentTouch_ = 0;
  bool inBegan_ = false;
  std::vector<TouchTrack> touches_;
  LastTap lastTap_;
  TouchListener unconsumed_;
};

}  // namespace hm
