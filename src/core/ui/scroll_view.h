// The vertical list every screen scrolls: drag with a rubber band past the ends, fling with decaying speed, settle
// back inside with an ease-out, a thin bar, and a held press that repeats a row's handler. The caller masks the
// content to the visible area. An idle list costs nothing: its frame listeners run only from a touch until it settles,
// and stop when the list is removed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display.h"

namespace hm {

struct Toolkit;

struct ScrollBarStyle {
  double dx = 1.5;  // from the visible area's left edge
  double dy = 0;
  Color color{85, 85, 85, 255};
  double width = 2.5;
};

struct ScrollViewOptions {
  Node content;  // rows from y 0 downwards
  // The visible area, which takes the touches: centre, width, height.
  double centreX = 160;
  double centreY = 240;
  double width = 320;
  double height = 480;
  double scrollHeight = 0;  // how far the content reaches beyond the visible height
  std::optional<ScrollBarStyle> bar;
  bool longPress = false;
};

class ScrollView {
 public:
  ScrollView() = default;

  Node node() const;
  void setViewHeight(double height);
  void setYpos(double y, double ms = 400);
  // How far the list is scrolled down.
  double getYpos() const;
  // The handler a held press repeats; rows set it as they are pressed.
  void setLongFunc(std::function<void()> handler);
  double barLength() const;
  bool moving() const;

 private:
  friend ScrollView makeScrollView(Toolkit& kit, const ScrollViewOptions& options);
  struct State;
  std::shared_ptr<State> state_;
};

// How far a list scrolls when its content ends `contentEnd` below the visible area's top: never less than nothing.
double scrollReach(double contentEnd, double visibleHeight);

// Bar length for a visible height: in proportion, kept between 30 and 70.
double scrollBarLength(double visibleHeight, double scrollHeight);

ScrollView makeScrollView(Toolkit& kit, const ScrollViewOptions& options);

// Light inside a dark border 4 pixels wide; a mask shows where it is light, and its dark edge goes on beyond it.
inline constexpr std::string_view kAreaMask = "image/mask/mask_100.png";
// Masks the group that holds a list so that only the visible area (centre, width and height in the group's own
// space) shows its rows and passes touches to them.
void maskToArea(Node group, double centreX, double centreY, double width, double height);

// A list ready for rows: a masked group in the parent holding the scroll view over a content group of its own (or the
// options' content), shown only inside the visible area.
struct ScrollList {
  Node clip;     // the masked group in the parent
  Node content;  // where the rows go
  ScrollView view;
};
ScrollList makeScrollList(Toolkit& kit, Node parent, ScrollViewOptions options);

}  // namespace hm
