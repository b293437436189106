/*
 * Dresses the field as a wave opens and runs the rule banner over it. startWave replaces the
 * background and the counter and arms bannerDue_; draw, polled once a frame, disarms it when the
 * fight is running and starts a chain of tweens that carries itself on through completion
 * callbacks.
 */
#include "battle/view/wave_banner.h"

#include <fmt/core.h>

#include "battle/exchange/start_apply.h"
#include "core/game.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

constexpr int kFirstRuleText = 80014;
using Hold = BattleTweens::Hold;

}  // namespace

// Rules 1 to 23 map onto consecutive text ids, so rule 3 gives 80016; the 0 for other rules is
// what startWave tests to leave the banner unarmed.
int ruleBannerText(int rule) { return rule >= 1 && rule <= 23 ? kFirstRuleText + rule - 1 : 0; }

void WaveBanner::startWave() {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  c_.layers.bgGroup.allDelete();
  std::string name = backgroundOfWave(c_.settings.backgroundList, battle_.wave);
  const bool mirrored = name.find('@') != std::string::npos;
  std::erase(name, '@');
  Node background = setImage(kit, fmt::format("image/document/battle_bg/{}.png", name));
  c_.layers.bgGroup.insert(background);
  background.at(160, 240).scale(mirrored ? -0.5 : 0.5, 0.5);

  wave_bar_ = removed(wave_bar_);
  label_ = removed(label_);
  const int waves = static_cast<int>(battle_.setup.enemyList.size());
  if (waves > 1) {
    wave_bar_ = setImage(kit, "image/battle/bar.png");
    c_.layers.uiGroup.insert(wave_bar_);
    wave_bar_.at(50, 60).scale(0.5);
    label_ = drawText(kit, c_.layers.uiGroup, fmt::format("WAVE {}/{}", battle_.wave, waves),
                      {.size = 12, .outline = Outline::full});
    label_.at(50, 60);
  }
  // Assigned afresh at each wave, so a banner still waiting from the first wave is dropped when
  // the second opens.
  bannerDue_ = battle_.wave == 1 && ruleBannerText(battle_.setup.rule) != 0;
}

void WaveBanner::draw() {
  if (!bannerDue_ || battle_.phase != Phase::running) return;
  bannerDue_ = false;
  showRuleBanner(ruleBannerText(battle_.setup.rule));
}

void WaveBanner::showRuleBanner(int text) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Node bar = setImage(kit, "image/battle/bar.png");
  c_.layers.uiGroup.insert(bar);
  // The floor of 1 keeps the scale divisions below from dividing by zero when the image reports no
  // size.
  const double w = std::max(1.0, bar.width()), h = std::max(1.0, bar.height());
  bar.at(160, 85).scale(320 / w, 0.01).alpha(0);
  const std::string words = g.text(TextId(text));
  tweens_.to(bar, {.yScale = 30 / h, .alpha = 1}, 500, Hold::held, {.onComplete = [this, bar, words] {
               // The bar's delay matches the words' stay: they slide in for 250, wait 1500 and
               // slide out for 250, so the bar starts to fade at 2000, just as they are gone.
               tweens_.to(bar, {.alpha = 0}, 500, Hold::held,
                          {.delay = 2000, .onComplete = [bar]() mutable { bar.remove(); }});
               Node line = drawText(c_.game.kit, c_.layers.uiGroup, words,
                                    {.size = 15, .color = Color{150, 215, 235, 255}, .outline = Outline::none});
               line.at(110, 85).alpha(0);
               tweens_.to(line, {.x = 160, .alpha = 1}, 250, Hold::held,
                          {.easing = Easing::outCirc, .onComplete = [this, line] {
                             tweens_.to(line, {.x = 210, .alpha = 0}, 250, Hold::held,
                                        {.delay = 1500, .easing = Easing::inCirc, .onComplete = [line]() mutable {
                                           line.remove();
                                         }});
                           }});
             }});
}

}  // namespace hm
