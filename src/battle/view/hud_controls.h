// The player's hands on a running battle: the speed button (its choice kept per server), the pause button with its
// pause screen (withdraw, sound, resume) and the mercenary warning, the auto button drawn from the fight's own auto
// flag, the next-wave arrow, and the battle clock. Every tap becomes a command to the fight; every picture follows
// the fight's state.
#pragma once

#include <functional>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "battle/view/hud_rules.h"

namespace hm {

class HudControls {
 public:
  HudControls(BattleContext& context, BattleTweens& tweens);

  // Once a frame, after the fight's steps.
  void draw();
  // The clock from the fight's time left; a new wave redraws it even when it reads the same.
  void drawClock();
  Node autoButton() const { return button_auto_; }
  // Runs first on a tap of the auto button while the auto prompt shows.
  std::function<bool()> autoTutorial;

 private:
  void makeSpeedButton();
  void applySpeed();
  void makePauseButton();
  void pauseTapped();
  void showPauseScreen();
  void resume();
  void withdraw();
  void showMercenaryWarning();
  void makeSoundButton(Node screen, double x, double y);
  void showSoundState(bool on);
  void makeAutoButton();
  void autoTapped();
  void makeArrow();
  void makeIcons();

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  hud::SpeedChoice speed_;
  Node button_speed_, button_speed_img_;
  Node button_pause_, pause_off_, pause_on_;
  Node button_auto_, auto_off_, auto_on_;
  Node nextMove_;
  Node bgmOnButton_, bgmOffButton_;
  Node clockText_;
  int clockShown_ = -1;
};

}  // namespace hm
