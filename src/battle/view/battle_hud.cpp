/*
 * Builds the pieces around a running fight and drives them on two beats: afterStep reacts to a
 * battle step, draw to a frame. afterStep compares the fight's wave number with wave_ and sets up
 * the new wave before the other pieces see that step.
 */
#include "battle/view/battle_hud.h"

#include "core/game.h"
#include "core/scene.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"

namespace hm {

BattleHud::BattleHud(BattleContext& context)
    : c_(context),
      battle_(*context.battle),
      tweens_(context.game.kit, *context.battle, context.scene.visit()),
      banner_(context, tweens_),
      cutIn_(context, tweens_),
      controls_(context, tweens_),
      faces_(context, tweens_),
      souls_(context, tweens_, faces_),
      chests_(context, tweens_),
      marks_(context),
      prompts_(context, tweens_, faces_, controls_.autoButton()) {
  // prompts_ takes the auto button from controls_ and so is built after it; the tap's way back can
  // be joined only once both exist.
  controls_.autoTutorial = [this] { return prompts_.autoTapped(); };
  startWave();
}

void BattleHud::startWave() {
  wave_ = battle_.wave;
  // A battle whose HUD stays hidden (the demo) shows neither the controls nor the counters.
  if (!c_.settings.hudShown) {
    c_.layers.uiGroup.alpha(0);
    c_.layers.pauseButtonGroup.alpha(0);
  }
  banner_.startWave();
  cutIn_.coverBackground();
  controls_.drawClock();
  chests_.startWave();
  faces_.build();
  souls_.startWave();
}

void BattleHud::afterStep() {
  if (battle_.wave != wave_) startWave();
  cutIn_.afterStep();
  chests_.afterStep();
  marks_.afterStep();
  prompts_.afterStep();
}

void BattleHud::draw() {
  const double now = c_.game.platform.clock.now();
  // The first frame has none before it: lastFrameMs_ is still -1, so the chests get 0.
  const double frameMs = lastFrameMs_ < 0 ? 0 : now - lastFrameMs_;
  lastFrameMs_ = now;
  tweens_.follow();
  banner_.draw();
  controls_.draw();
  faces_.updateFaceGauges();
  chests_.draw(frameMs);
  marks_.draw();
  prompts_.draw();
  cutIn_.draw();
}

}  // namespace hm
