// Everything the player sees and touches around the fight while it runs: the controls and the clock, the face bar,
// the dragon souls, the cut-ins, the states' marks, the chests and counters, the wave's background and banners, and the
// prompts. It reads the fight after each step and once a frame, and speaks to it only through commands.
#pragma once

#include <memory>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "battle/view/chest_view.h"
#include "battle/view/cut_in.h"
#include "battle/view/face_bar.h"
#include "battle/view/hud_controls.h"
#include "battle/view/prompt_view.h"
#include "battle/view/soul_view.h"
#include "battle/view/status_marks.h"
#include "battle/view/wave_banner.h"

namespace hm {

class BattleHud {
 public:
  explicit BattleHud(BattleContext& context);

  // After each battle step, after the field's own.
  void afterStep();
  // Once a frame, after the field has drawn.
  void draw();

 private:
  void startWave();

  BattleContext& c_;
  Battle& battle_;
  BattleTweens tweens_;
  WaveBanner banner_;
  CutIn cutIn_;
  HudControls controls_;
  FaceBar faces_;
  SoulView souls_;
  ChestView chests_;
  StatusMarks marks_;
  PromptView prompts_;
  int wave_ = 0;
  double lastFrameMs_ = -1;
};

}  // namespace hm
