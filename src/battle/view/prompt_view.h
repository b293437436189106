// The tutorial prompts on screen: the scripted battles' prompts, which the fight raises and closes, and the prompt
// on the auto button, which this side raises once per wave until the player has pressed the button once. A prompt
// darkens the screen with its words in a window; one that points at a control leaves a hole over it.
#pragma once

#include <functional>
#include <optional>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "battle/view/face_bar.h"
#include "core/ui/spotlight.h"

namespace hm {

class PromptView {
 public:
  PromptView(BattleContext& context, BattleTweens& tweens, const FaceBar& faces, Node autoButton);

  // At each wave: the auto prompt's wait begins when it is due.
  void startWave();
  void afterStep();
  void draw();
  // The tap on the auto button while its prompt shows; true when it was showing.
  bool autoTapped();

 private:
  void showScripted(int text, std::optional<int> closer);
  void showAuto();
  void words(Node group, int text, double y);
  bool autoPromptDue() const;

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  const FaceBar& faces_;
  Node autoButton_;
  TutorialSpot spot_;
  bool scripted_ = false;
  bool autoShowing_ = false;
  bool autoDone_ = false;
  TweenId autoWait_;
};

}  // namespace hm
