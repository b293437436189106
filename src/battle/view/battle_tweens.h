// Display tweens that keep time with the fight: their times shrink with the battle speed, and the held ones stand
// while the fight is paused or frozen by a skill, as the fight's own waits do.
#pragma once

#include <functional>
#include <string_view>

#include "battle/sim/battle.h"
#include "core/ui/toolkit_base.h"

namespace hm {

// Removes a live object and gives an empty handle: `text = removed(text)`.
inline Node removed(Node node) {
  node.remove();
  return Node();
}

class BattleTweens {
 public:
  BattleTweens(Toolkit& kit, const Battle& battle, LifetimeId lifetime)
      : kit_(kit), battle_(battle), lifetime_(lifetime) {}

  enum class Hold { held, free };

  TweenId to(Node node, TweenTarget target, double ms, Hold hold, TweenOptions options = {}) {
    options.time = ms / speed();
    options.delay /= speed();
    options.lifetime = lifetime_;
    if (hold == Hold::held) options.tag = std::string(kHeldTag);
    const TweenId id = kit_.tweens.to(node, std::move(target), std::move(options));
    if (hold == Hold::held && held_) kit_.tweens.pause(id);
    return id;
  }
  TweenId after(double ms, std::function<void()> action, Hold hold) {
    return to(Node(), {}, ms, hold, {.onComplete = std::move(action)});
  }

  // Once a frame: the held tweens follow the fight's pause.
  void follow() {
    if (battle_.paused == held_) return;
    held_ = battle_.paused;
    if (held_)
      kit_.tweens.pause(kHeldTag);
    else
      kit_.tweens.resume(kHeldTag);
  }

  // To the pose and back, each in ms of real time, for as long as the object lives: pulses and bobs.
  void pulse(Node node, double ms, TweenTarget there) {
    TweenTarget back;
    if (there.x) back.x = node.x();
    if (there.y) back.y = node.y();
    if (there.xScale) back.xScale = node.xScale();
    if (there.yScale) back.yScale = node.yScale();
    for (const auto& [index, unused] : there.effectParams)
      back.effectParams.emplace_back(index, node.effect().params[static_cast<std::size_t>(index)]);
    leg(node, ms, std::move(there), std::move(back));
  }

  Toolkit& kit() { return kit_; }
  LifetimeId lifetime() const { return lifetime_; }

 private:
  static constexpr std::string_view kHeldTag = "battleHeld";
  void leg(Node node, double ms, TweenTarget to, TweenTarget from) {
    if (!node.live()) return;
    kit_.tweens.to(node, to, {.time = ms, .lifetime = lifetime_, .onComplete = [this, node, ms, to, from] {
                                leg(node, ms, from, to);
                              }});
  }
  double speed() const { return battle_.masterSpeed > 0 ? battle_.masterSpeed : 1; }

  Toolkit& kit_;
  const Battle& battle_;
  LifetimeId lifetime_;
  bool held_ = false;
};

}  // namespace hm
