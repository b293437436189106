// The shop's drag window: content dragged at half the finger's speed inside a touch area, with a 15-point rubber edge
// past its limits, a glide that loses a tenth each step after release, and a snap back inside when it was let go past
// a vertical limit. The scroll test page uses a variant with a tinted area of its own and a glide that never stops.
#pragma once

#include <memory>
#include <optional>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

enum class DragAxes { x, y, both };

// The content's position may run from each bottom limit up to the top one.
struct DragLimits {
  double disable_x_top = 0;
  double disable_x_down = 0;
  double disable_y_top = 0;
  double disable_y_down = 0;
};

struct DragWindowChange {
  std::optional<double> y;  // moves the content there
  bool effect = false;      // over 200 ms rather than at once
  std::optional<double> disable_x_down;
  std::optional<double> disable_y_down;
};

// A rectangle by its centre.
struct DragArea {
  double centreX = 0;
  double centreY = 0;
  double width = 0;
  double height = 0;
};

class TestDragWindow;

class DragWindow {
 public:
  DragWindow() = default;

  void changeParams(const DragWindowChange& change);
  // Stops the glide and removes the content and the touch area.
  void timerCancel();
  Node content() const;
  Node area() const;
  // A glide or a snap back runs.
  bool moving() const;

 private:
  friend DragWindow makeScrollWindow(Toolkit&, Node, DragAxes, Node, DragLimits, LifetimeId);
  friend TestDragWindow makeTestScrollWindow(Toolkit&, Node, DragAxes, DragArea, DragLimits, bool, LifetimeId);
  // `chained`: the glide runs as a chain of tweens from now on, rather than as a timer after each release.
  static DragWindow start(Toolkit& kit, Node content, DragAxes axes, Node area, DragLimits limits, LifetimeId lifetime,
                          bool chained);
  struct State;
  std::shared_ptr<State> state_;
};

// The test page's variant: it changes only the bottom limits, and nothing stops it but its lifetime.
class TestDragWindow {
 public:
  TestDragWindow() = default;

  void changeParams(std::optional<double> disable_x_down, std::optional<double> disable_y_down);
  Node content() const { return window_.content(); }
  Node area() const { return window_.area(); }

 private:
  friend TestDragWindow makeTestScrollWindow(Toolkit&, Node, DragAxes, DragArea, DragLimits, bool, LifetimeId);
  DragWindow window_;
};

// Touches on `touchArea` drag `content`. The glide and snap back belong to `lifetime`.
DragWindow makeScrollWindow(Toolkit& kit, Node content, DragAxes axes, Node touchArea, DragLimits limits,
                            LifetimeId lifetime = kGameLifetime);

// Makes its own touch area under the content, in the content's group: faintly red when tinted, else clear. Its glide
// is a chain of short tweens that runs as long as `lifetime` and the content do.
TestDragWindow makeTestScrollWindow(Toolkit& kit, Node content, DragAxes axes, DragArea area, DragLimits limits,
                                    bool tinted, LifetimeId lifetime = kGameLifetime);

// How long the snap back takes for a distance: at once under 50 points, else 200 ms for every 15, at least 100.
double snapBackMs(double distance);

}  // namespace hm
