// The tutorial prompts on screen, which the fight raises and closes: the scripted battles' prompts and the prompt on
// the auto button, shown once a wave until the player has pressed the button once. A prompt
// darkens the screen with its words in a window; one that points at a control leaves a hole over it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "battle/view/face_bar.h"

namespace hm {

class TutorialSpot;

// Whether this player has yet to be shown the auto button: the fight's setup takes it.
bool autoTutorialDue(const Game& game, const BattleSettings& settings, const BattleSetup& setup);

class PromptView {
 public:
  PromptView(BattleContext& context, BattleTweens& tweens, const FaceBar& faces, Node autoButton);
  ~PromptView();

  void afterStep();
  void draw();
  // The tap on the auto button while its prompt shows; true when it was showing.
  bool autoTapped();

 private:
  void showScripted(int text, std::optional<int> closer);
  void showAuto();
  void words(Node group, int text, double y);

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  const FaceBar& faces_;
  Node button_auto_;
  std::unique_ptr<TutorialSpot> spot_;
  bool scripted_ = false;
  bool tutoFlag_ = false;
};

}  // namespace hm
