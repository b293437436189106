#include "motion/view/rig_actor.h"

#include <algorithm>

namespace hm {

RigActor::RigActor(Toolkit& kit, std::unique_ptr<CharaRig> rig, ActorOptions options)
    : kit_(kit),
      rig_(std::move(rig)),
      options_(std::move(options)),
      clock_(rig_->tables()),
      host_(*rig_, options_.onJudge) {}

void RigActor::change(std::string_view motion, MotionEnd onEnd) {
  const Motion* before = clock_.motion();
  clock_.change(motion, std::move(onEnd));
  if (!options_.effectLayer || clock_.motion() == before) return;
  // A new motion ends the effects of the one it breaks off.
  effects_.clear();
  effectSteps_ = 1;
  const Node rig = rig_->node();
  const double facing = rig.xScale() < 0 ? -1 : 1;
  for (auto& effect : spawnEffects(kit_, options_.effectLayer, rig_->tables(), clock_.motion()->name, rig,
                                   {.x = rig.x(), .y = rig.y(), .xScale = 0.5 * facing, .yScale = 0.5})) {
    effects_.push_back(std::move(effect));
  }
}

void RigActor::step(double speed) {
  // Effects lie above their owner, so they take their frame before the owner plays its own in the same step.
  if (!effects_.empty() && ++effectSteps_ >= 2) {
    effectSteps_ = 0;
    if (clock_.frame() > 1) {
      for (auto& effect : effects_) effect->SkillPlayAnim(speed);
      std::erase_if(effects_, [](const auto& effect) { return effect->ended(); });
    }
  }
  clock_.step(host_, speed);
  rig_->advanceFlipBooks(kHostStepMs * std::clamp(speed, 0.5, 1.5));
}

void RigActor::tick(MotionClock::TickOptions options) {
  clock_.tick(host_, options);
  rig_->advanceFlipBooks(kLightTickMs);
}

}  // namespace hm
