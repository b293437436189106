// A rig with its clock, its host and the effects its motions start: what a preview or a presentation holds per
// character. Stepped as the full hosts step (battle, previews) or ticked as the light ones (cave, challenge,
// presentation).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "motion/view/rig_host.h"
#include "motion/view/skill_effect.h"

namespace hm {

// Host milliseconds per step of a full host, and per tick of a light one.
inline constexpr double kHostStepMs = 1000.0 / 60;
inline constexpr double kLightTickMs = 17;

struct ActorOptions {
  // Full hosts start the effects the character lists for a motion, in this layer, beside the rig.
  Node effectLayer;
  JudgeHandler onJudge;
};

class RigActor {
 public:
  RigActor(Toolkit& kit, std::unique_ptr<CharaRig> rig, ActorOptions options = {});

  CharaRig& rig() { return *rig_; }
  MotionClock& clock() { return clock_; }
  const std::vector<std::unique_ptr<EffectObject>>& effects() const { return effects_; }

  // Full hosts: a change with the blend, and one host step at the unit's animation speed. Effects step once per
  // motion frame of the owner, once its motion stands past frame 1.
  void change(std::string_view motion, MotionEnd onEnd = {});
  void step(double speed = 1);
  // Light hosts: a motion straight from where the frame stands, and one 17 ms tick.
  void set(std::string_view motion) { clock_.set(motion); }
  void tick(MotionClock::TickOptions options = {});

 private:
  Toolkit& kit_;
  std::unique_ptr<CharaRig> rig_;
  ActorOptions options_;
  MotionClock clock_;
  RigHost host_;
  std::vector<std::unique_ptr<EffectObject>> effects_;
  int effectSteps_ = 0;  // Host steps since the effects last played a frame, in halves.
};

}  // namespace hm
