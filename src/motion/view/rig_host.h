// The one motion host every screen uses: it poses a rig from what its clock plays and hands judge values to the
// screen (only the battle acts on them).
#pragma once

#include <functional>

#include "motion/view/chara_rig.h"

namespace hm {

using JudgeHandler = std::function<void(MotionClock& clock, const Motion& motion, int value)>;

class RigHost final : public MotionHost {
 public:
  explicit RigHost(CharaRig& rig, JudgeHandler onJudge = {}) : rig_(rig), onJudge_(std::move(onJudge)) {}

  void motionJudgFunc(MotionClock& clock, const Motion& motion, int value) override {
    if (onJudge_) onJudge_(clock, motion, value);
  }
  void played(const MotionClock&, const Motion& motion, const PlayedFrame& what) override { rig_.pose(motion, what); }

 private:
  CharaRig& rig_;
  JudgeHandler onJudge_;
};

}  // namespace hm
