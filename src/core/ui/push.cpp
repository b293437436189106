#include "core/ui/push.h"

#include "core/ui/toolkit.h"
#include "platform/tween.h"

namespace hm {

namespace {
constexpr double kPressGrowth = 1.1;
constexpr double kTapGrowth = 1.2;
constexpr double kTapHoldMs = 40;
constexpr double kTapReturnMs = 40;
constexpr double kTapSettleMs = 10;
}  // namespace

struct PushButton::State {
  Node node;
  std::function<void()> pushFunc;
  bool isFocus = false;
  // The scales the press began at, restored at release.
  double PushDxScale = 1;
  double PushDyScale = 1;
};

Node PushButton::node() const { return state_ ? state_->node : Node(); }
bool PushButton::pressed() const { return state_ && state_->isFocus; }
void PushButton::handler(std::function<void()> onPush) {
  if (state_) state_->pushFunc = std::move(onPush);
}

PushButton push(Toolkit& kit, Node node, std::function<void()> onPush, const PushOptions& options) {
  PushButton button;
  button.state_ = std::make_shared<PushButton::State>();
  button.state_->node = node;
  button.state_->pushFunc = std::move(onPush);
  std::weak_ptr<PushButton::State> weak = button.state_;

  // A looping button grows from its rest size, not from where its loop has it now.
  const auto baseScale = [&kit](Node object) {
    if (auto rest = kit.restScale(object)) {
      object.scale(rest->x, rest->y);
      return *rest;
    }
    return Point{object.xScale(), object.yScale()};
  };

  const bool swallow = options.swallowTouches;
  if (!options.pressEffect && swallow) node.onTouch([](const TouchEvent&) { return true; });
  if (options.pressEffect) {
    node.onTouch([&kit, state = button.state_, baseScale, swallow](const TouchEvent& event) {
      Node object = state->node;
      // A block stops a press from starting, never one from ending, so no button is left grown.
      if (event.phase == TouchPhase::began) {
        if (kit.buttonsBlocked()) return swallow;
        kit.tweens.pause(object);
        kit.display.setFocus(object);
        state->isFocus = true;
        state->PushDxScale = object.xScale();
        state->PushDyScale = object.yScale();
        const Point base = baseScale(object);
        object.scale(base.x * kPressGrowth, base.y * kPressGrowth);
      } else if (state->isFocus && (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled)) {
        kit.display.setFocus({});
        state->isFocus = false;
        kit.cancelLongTouch();
        object.scale(state->PushDxScale, state->PushDyScale);
        kit.tweens.resume(object);
      }
      return swallow;
    });
  }

  // The timers run whatever becomes of the screen, so the block on every button always lifts.
  // A button without press feedback (a list row under a dragging finger) keeps its size through the tap too, but
  // clicks and waits as every other.
  const double tapGrowth = options.pressEffect ? kTapGrowth : 1;
  node.onTap([&kit, state = button.state_, weak, baseScale, tapGrowth, lifetime = options.lifetime](const TapEvent&) {
    if (kit.buttonsBlocked()) return true;
    Node object = state->node;
    kit.play(kClickSound);
    kit.shared->tapPushFlag = object;
    kit.tweens.cancel(object);
    const Point base = baseScale(object);
    object.scale(base.x * tapGrowth, base.y * tapGrowth);
    kit.tweens.after(kTapHoldMs, [&kit, weak, object, base, lifetime] {
      if (!object.live()) return;
      TweenTarget rest{.xScale = base.x, .yScale = base.y};
      kit.tweens.to(object, rest, {.time = kTapReturnMs, .onComplete = [&kit, weak, object, lifetime] {
                                     if (!object.live()) return;
                                     kit.tweens.after(kTapSettleMs, [&kit, weak, lifetime] {
                                       kit.shared->tapPushFlag = {};
                                       auto state = weak.lock();
                                       if (!kit.lifetimes.alive(lifetime)) return;
                                       // A copy, since the handler may replace itself or remove its button.
                                       if (!state || !state->pushFunc) return;
                                       auto handler = state->pushFunc;
                                       handler();
                                     });
                                   }});
    });
    return true;
  });
  return button;
}

}  // namespace hm
