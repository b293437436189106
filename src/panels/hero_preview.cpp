/*
 * Builds a hero's rig and its shadow into a group the caller supplies and hands the rig to an
 * actor, which moves on only when the caller runs the loop. An invisible circle inserted last
 * takes the taps that advance the cycle. Without an actor the loop, the tap and the motion change
 * do nothing.
 */
#include "panels/hero_preview.h"

#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "platform/lifetime.h"

namespace hm {
namespace {

// Taps land on a circle round the hero's body, a little above its feet.
constexpr double kTapRadius = 40;
constexpr double kTapRise = 25;

}  // namespace

bool PreviewUnit::createPreviewUnit(Node stage, HeroId hero, LifetimeId lifetime) {
  clear();
  stage_ = stage;
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(kit_, cast_, hero, kBattleScale);
  if (!rig) return false;
  Node shadow = setImage(kit_, kShadowPicture);
  stage.insert(shadow);
  stage.insert((*rig)->node());
  (*rig)->setShadow(shadow);
  actor_ = std::make_unique<RigActor>(kit_, std::move(*rig), ActorOptions{.effectLayer = stage});
  motionIndex_ = 0;
  actor_->change(kPreviewCycle[0]);

  Node target = kit_.display.circle(0, -kTapRise, kTapRadius);
  target.color({0, 0, 0, 0}).hitTestable(true);
  stage.insert(target);
  target.onTap([this, lifetime](const TapEvent&) {
    if (kit_.lifetimes.alive(lifetime)) tap();
    return true;
  });
  return true;
}

void PreviewUnit::mainLoopFunc() {
  if (actor_) actor_->step();
}

void PreviewUnit::tap() {
  if (!actor_) return;
  // From index 5, "a.skill", this gives (5 + 1) % 6 = 0, "idle" again.
  motionIndex_ = nextPreviewMotion(motionIndex_);
  actor_->change(kPreviewCycle[static_cast<std::size_t>(motionIndex_)]);
}

// The place in the cycle stays as it was: after "attack" and a motion set here, the next tap still
// plays "skill1".
void PreviewUnit::setPreviewMotion(std::string_view motion) {
  if (actor_) actor_->change(motion);
}

void PreviewUnit::clear() {
  actor_.reset();
  stage_ = Node();
}

}  // namespace hm
