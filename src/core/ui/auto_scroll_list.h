// A group dragged up and down by touches anywhere on the screen, with a fling that loses a tenth every 10 ms and a thin
// white bar on the right that fades in while the list moves and out when it rests. The touches go on to what lies
// beneath, so rows keep their own buttons.
#pragma once

#include <memory>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct AutoScrollLimits {
  double top = 0;         // the largest y the content may take, where it starts
  double lowestEdge = 0;  // the lowest y its lower edge may reach: its y stays at or above this minus its height
};

class AutoScrollList {
 public:
  AutoScrollList() = default;

  // Where the content may go, with the bar following; limits hold.
  void moveTo(double y);
  Node scrollBar() const;
  Node area() const;
  // Points a step, as the last move left it.
  double speed() const;
  bool flinging() const;

 private:
  friend AutoScrollList setScrollFunc(Toolkit&, Node, Node, AutoScrollLimits, LifetimeId);
  struct State;
  std::shared_ptr<State> state_;
};

// Adds the touch surface (the whole screen) and the bar to `parent`. The fling and fades belong to `lifetime`.
AutoScrollList setScrollFunc(Toolkit& kit, Node parent, Node content, AutoScrollLimits limits,
                             LifetimeId lifetime = kGameLifetime);

}  // namespace hm
