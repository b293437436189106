/*
 * Lets a touch area drag a content node within limits, with a glide after release and a tween back
 * when the content lies past a vertical limit. DragWindow::start wires both kinds of window: one
 * starts a repeating timer when a release leaves some speed, the other keeps a chain of short
 * tweens running from the start. Both drive the same State::step, which moves the content by delta
 * and lets it decay. The touch, the snap and the positioning share the content's place, so a new
 * touch or a new position cancels the tweens first.
 */
#include "core/ui/drag_window.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

// The content moves half as far as the finger: 20 points of finger give 10 of content.
constexpr double kFingerShare = 0.5;
// How far past a limit the content may be dragged; it also sets the pace in snapBackMs.
constexpr double kEdge = 15;
constexpr double kInertia = 0.9;
constexpr double kSlowest = 0.2;
constexpr double kTimerStepMs = 10;
constexpr double kChainStepMs = 8.333;
constexpr double kMoveMs = 200;

enum class Stepper {
  timer,  // a repeating timer while the content glides
  chain,  // tweens, each starting the next, from the start to the end of the lifetime
};

}  // namespace

// Under 50 points the result is 0, which snapTo takes as "place it at once". A distance of 60
// gives 200 * 60 / 15 = 800 ms.
double snapBackMs(double distance) {
  distance = std::abs(distance);
  if (distance < 50) return 0;
  return std::max(100.0, 200 * distance / kEdge);
}

// The touch handler and the steps hold this weakly, so the DragWindow handles decide how long it
// lives.
struct DragWindow::State : std::enable_shared_from_this<State> {
  State(Toolkit& toolkit, LifetimeId life) : kit(toolkit), lifetime(life) {}

  Toolkit& kit;
  LifetimeId lifetime;
  Stepper stepper = Stepper::timer;
  Node content;
  Node area;
  bool dragX = false;
  bool dragY = false;
  DragLimits limits;

  bool touching = false;
  Point last;
  Point delta;  // the last step, which the glide goes on with
  TweenId timer;
  TweenId snap;
  TweenId positioning;

  bool gone() const { return !content.live(); }

  // The two limits may come in either order: -200 and 0 with a slack of 15 allow -215 to 15.
  // Sorting them matters, because std::clamp is undefined when its lower bound is above its upper
  // one.
  static double hold(double value, double bottom, double top, double slack) {
    return std::clamp(value, std::min(bottom, top) - slack, std::max(bottom, top) + slack);
  }

  bool touch(const TouchEvent& event) {
    if (gone()) return false;
    const Point point{event.x, event.y};
    if (event.phase == TouchPhase::began) {
      // Given back when the touch ends, or by timerCancel if the window goes during the touch.
      kit.display.setFocus(area);
      touching = true;
      last = point;
      // A press that does not move therefore leaves no glide, and one under way is stopped.
      delta = {};
      // Either tween would go on pulling the content away from the finger. The glide timer may
      // stay, since step does nothing during a touch.
      kit.tweens.cancel(snap);
      kit.tweens.cancel(positioning);
      return true;
    }
    if (!touching) return false;
    if (event.phase == TouchPhase::moved) {
      // The step since the last event, not since the press, so a finger that turns back past a
      // limit moves the content at once. An axis that is not dragged gets 0.
      delta = {dragX ? (point.x - last.x) * kFingerShare : 0, dragY ? (point.y - last.y) * kFingerShare : 0};
      last = point;
      content.x(hold(content.x() + delta.x, limits.disable_x_down, limits.disable_x_top, kEdge));
      content.y(hold(content.y() + delta.y, limits.disable_y_down, limits.disable_y_top, kEdge));
      return true;
    }
    touching = false;
    kit.display.setFocus({});
    release();
    return true;
  }

  void release() {
    // Past a side limit the content goes back at once; past a vertical one it snaps back.
    const double x = hold(content.x(), limits.disable_x_down, limits.disable_x_top, 0);
    if (x != content.x()) {
      content.x(x);
      // Otherwise the glide would push on against the limit just restored.
      delta.x = 0;
    }
    const double y = hold(content.y(), limits.disable_y_down, limits.disable_y_top, 0);
    if (y != content.y()) {
      delta.y = 0;
      snapTo(y);
    }
    // A timer left from an earlier glide is used again, not doubled. The chain is already running
    // and picks up delta by itself.
    if (stepper == Stepper::timer && !timer && (delta.x != 0 || delta.y != 0)) {
      timer = kit.tweens.every(
          kTimerStepMs,
          [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->step();
          },
          0, lifetime);
    }
  }

  void snapTo(double y) {
    const double ms = snapBackMs(y - content.y());
    if (ms == 0) {
      content.y(y);
      return;
    }
    snap = kit.tweens.to(content, {.y = y}, {.time = ms, .easing = Easing::outQuint, .lifetime = lifetime});
  }

  // Returns the new position and updates speed in place. From 100 at speed 10 it gives 110 and
  // speed 9; with a limit at 105 it gives 105 and speed 0.
  static double glide(double& speed, double position, double bottom, double top) {
    if (std::abs(speed) < kSlowest) {
      speed = 0;
      return position;
    }
    double next = position + speed;
    speed *= kInertia;
    if (std::abs(speed) < kSlowest) speed = 0;
    // The glide rests at a limit rather than passing it.
    const double held = hold(next, bottom, top, 0);
    if (held != next) {
      next = held;
      speed = 0;
    }
    return next;
  }

  void step() {
    if (gone()) return stopTimer();
    // The finger has the content now; the timer keeps running for the glide that may follow.
    if (touching) return;
    if (delta.x != 0) content.x(glide(delta.x, content.x(), limits.disable_x_down, limits.disable_x_top));
    if (delta.y != 0) content.y(glide(delta.y, content.y(), limits.disable_y_down, limits.disable_y_top));
    if (delta.x == 0 && delta.y == 0) stopTimer();
  }

  void stopTimer() {
    kit.tweens.cancel(timer);
    // release starts a timer only when this id is empty, so it has to be cleared after cancelling.
    timer = {};
  }

  // A tween with no target is the clock, nominally 120 steps a second. It runs on while the
  // content rests and ends when the content or the State is gone, or with the lifetime.
  void chainStep() {
    if (gone()) return;
    kit.tweens.to(content, {},
                  {.time = kChainStepMs,
                   .easing = Easing::outBack,
                   .lifetime = lifetime,
                   .onComplete = [weak = weak_from_this()] {
                     auto self = weak.lock();
                     if (!self || self->gone()) return;
                     self->step();
                     self->chainStep();
                   }});
  }
};

DragWindow DragWindow::start(Toolkit& kit, Node content, DragAxes axes, Node area, DragLimits limits,
                             LifetimeId lifetime, bool chained) {
  DragWindow window;
  window.state_ = std::make_shared<State>(kit, lifetime);
  auto& s = *window.state_;
  s.content = content;
  s.area = area;
  // An axis is dragged unless the other one alone was asked for.
  s.dragX = axes != DragAxes::y;
  s.dragY = axes != DragAxes::x;
  s.limits = limits;
  s.stepper = chained ? Stepper::chain : Stepper::timer;
  area.onTouch([weak = std::weak_ptr(window.state_)](const TouchEvent& event) {
    auto self = weak.lock();
    return self && self->touch(event);
  });
  if (chained) s.chainStep();
  return window;
}

DragWindow makeScrollWindow(Toolkit& kit, Node content, DragAxes axes, Node touchArea, DragLimits limits,
                            LifetimeId lifetime) {
  return DragWindow::start(kit, content, axes, touchArea, limits, lifetime, false);
}

TestDragWindow makeTestScrollWindow(Toolkit& kit, Node content, DragAxes axes, DragArea area, DragLimits limits,
                                    bool tinted, LifetimeId lifetime) {
  Node rect = kit.display.rect(area.centreX - area.width / 2, area.centreY - area.height / 2, area.width, area.height);
  rect.color(tinted ? Color{100, 0, 0, 100} : Color{0, 0, 0, 1});
  // Beneath the content, so that what the content holds still takes its own touches.
  Node parent = content.parent() ? content.parent() : kit.top();
  // Inserting at the content's own index moves the content up by one, so the rectangle lies
  // directly beneath it. If the content is not found the rectangle goes to the bottom.
  int below = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i) == content) below = i;
  }
  parent.insert(below, rect);
  TestDragWindow window;
  window.window_ = DragWindow::start(kit, content, axes, rect, limits, lifetime, true);
  return window;
}

Node DragWindow::content() const { return state_ ? state_->content : Node(); }
Node DragWindow::area() const { return state_ ? state_->area : Node(); }
bool DragWindow::moving() const {
  return state_ && (state_->kit.tweens.running(state_->timer) || state_->kit.tweens.running(state_->snap) ||
                    state_->kit.tweens.running(state_->positioning));
}

// New limits do not move the content by themselves; they apply from the next drag, release or
// glide step. A given y is used as it is, without being held to the limits.
void DragWindow::changeParams(const DragWindowChange& change) {
  if (!state_ || state_->gone()) return;
  auto& s = *state_;
  if (change.disable_x_down) s.limits.disable_x_down = *change.disable_x_down;
  if (change.disable_y_down) s.limits.disable_y_down = *change.disable_y_down;
  if (!change.y) return;
  // The vertical glide and both tweens must end first, or they would carry the content off the new
  // position; a sideways glide goes on.
  s.delta.y = 0;
  s.kit.tweens.cancel(s.snap);
  s.kit.tweens.cancel(s.positioning);
  if (change.effect) {
    s.positioning = s.kit.tweens.to(s.content, {.y = *change.y},
                                    {.time = kMoveMs, .easing = Easing::outQuint, .lifetime = s.lifetime});
  } else {
    s.content.y(*change.y);
  }
}

// Ends the window for good: it stops the movement, then takes both the content and the touch area
// off the screen.
void DragWindow::timerCancel() {
  if (!state_) return;
  auto& s = *state_;
  s.stopTimer();
  s.kit.tweens.cancel(s.snap);
  s.kit.tweens.cancel(s.positioning);
  // Released only during a touch of this window, so a focus held elsewhere is left alone.
  if (s.touching) s.kit.display.setFocus({});
  s.touching = false;
  s.content.remove();
  s.area.remove();
}

// Passes no y, so the content stays where it is.
void TestDragWindow::changeParams(std::optional<double> disable_x_down, std::optional<double> disable_y_down) {
  window_.changeParams({.disable_x_down = disable_x_down, .disable_y_down = disable_y_down});
}

}  // namespace hm
