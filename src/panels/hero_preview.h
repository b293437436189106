// The animated hero of the hero window (and of the guild's mercenary popup): the hero's rig plays its motions with
// their skill effects on the battle's fixed step, and every tap on it moves on to the next motion of the cycle.
// The host makes the stage group, places it where the hero's feet stand and calls `mainLoopFunc` once a frame while the
// preview shows, so the hero stands still while its tab is hidden.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "motion/view/rig_actor.h"
#include "platform/lifetime.h"

namespace hm {

class CharaLibrary;

// The motions a tap steps through, in order; after the last the cycle starts again.
inline constexpr std::array<std::string_view, 6> kPreviewCycle{"idle", "walk", "attack", "skill1", "skill2", "a.skill"};
// The place in the cycle after `index` (from 0).
inline constexpr int nextPreviewMotion(int index) { return (index + 1) % static_cast<int>(kPreviewCycle.size()); }

class PreviewUnit {
 public:
  PreviewUnit(Toolkit& kit, CharaLibrary& cast) : kit_(kit), cast_(cast) {}

  // The hero in `stage`, its feet at the stage's origin, in idle at the start of the cycle; a hero shown before goes.
  // False for a hero without a figure, which leaves the stage empty. Taps end with `lifetime`.
  bool createPreviewUnit(Node stage, HeroId hero, LifetimeId lifetime);
  // One pass of the loop.
  void mainLoopFunc();
  // The next motion of the cycle, with its effects; those of the motion it breaks off end.
  void tap();
  // A motion out of the cycle (the victory after an item is worn), back to idle when it ends.
  void setPreviewMotion(std::string_view motion);
  void clear();

  bool shown() const { return actor_ != nullptr; }
  RigActor* actor() { return actor_.get(); }
  Node stage() const { return stage_; }

 private:
  Toolkit& kit_;
  CharaLibrary& cast_;
  Node stage_;
  std::unique_ptr<RigActor> actor_;
  int motionIndex_ = 0;
};

}  // namespace hm
