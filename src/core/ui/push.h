// Press feedback for any object: it grows while pressed, clicks and bounces when tapped, then runs its handler. From
// a tap until its handler runs (90 ms) every button ignores touches, so a quick second tap never fires twice.
#pragma once

#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct PushOptions {
  bool pressEffect = true;  // false: no growing while pressed
  // Touches stop here instead of going on to what lies beneath (a button on a cover that reacts to touches).
  bool swallowTouches = false;
  // The handler never runs once this has ended (the screen's visit or the popup's).
  LifetimeId lifetime = kGameLifetime;
};

class PushButton {
 public:
  PushButton() = default;
  Node node() const;
  // The handler is read when it is due, so it may be replaced at any time.
  void handler(std::function<void()> onPush);
  bool pressed() const;

 private:
  friend PushButton push(Toolkit& kit, Node node, std::function<void()> onPush, const PushOptions& options);
  struct State;
  std::shared_ptr<State> state_;
};

PushButton push(Toolkit& kit, Node node, std::function<void()> onPush, const PushOptions& options = {});

}  // namespace hm
