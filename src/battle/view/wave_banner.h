// What a wave opens with on screen: its background (mirrored when its name starts with "@", the last one when the
// list runs short), the wave counter, and in the first wave the banner of the battle's rule once the fight runs.
#pragma once

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"

namespace hm {

// The banner text of a rule, or 0 when it shows none.
int ruleBannerText(int rule);

class WaveBanner {
 public:
  WaveBanner(BattleContext& context, BattleTweens& tweens) : c_(context), battle_(*context.battle), tweens_(tweens) {}

  // At each wave: the background and the counter.
  void startWave();
  // Once a frame: the rule banner when the first wave begins to run.
  void draw();

 private:
  void showRuleBanner(int text);

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  Node label_, wave_bar_;
  bool bannerDue_ = false;
};

}  // namespace hm
