/*
 * Builds the tab in two steps: open draws the window, the voice button and the close button at
 * once, and show adds the scrolling column when the server's numbers arrive. Other code reaches
 * open through the makeAbilityView hook in the shared context.
 */
#include "scenes/heroes/ability_view.h"

#include <cmath>

#include "base/numbers.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/windows.h"
#include "rules/stats.h"
#include "scenes/heroes/hero_draw.h"

namespace hm {
namespace {

constexpr double kListTop = 258;
constexpr double kListBottom = 392;

}  // namespace

AbilityView::AbilityView(HeroContext& context) : c_(context) {
  // The hook captures this, so the view has to live as long as anyone may call it through the
  // context.
  c_.makeAbilityView = [this](int index) { open(index); };
}

void AbilityView::open(int index) {
  const HeroRecord* found = c_.owned(index);
  if (!found) return;
  // Copied, because the reply handler uses the hero after this call has returned, when the pointer
  // may no longer be good.
  const HeroRecord hero = *found;
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  c_.viewType = ViewType::ability;
  c_.makeWindow(index);
  c_.layers.topMenuGroup.allDelete();
  makeGeneralWindow(kit, c_.layers.topMenuGroup, 160, 323, 300, 165, {.color = {20, 24, 40, 220}});

  Node sound = setImage(kit, "image/ui/hero/equip/sound.png");
  c_.layers.topMenuGroup.insert(sound);
  // In the window's corner, left of where the lines begin, so that no line scrolls under it.
  sound.at(22, 250).scale(0.5);
  push(kit, sound, [this, voice = hero.master.voice] { playVoice(voice); }, {.lifetime = c_.visit()});

  c_.drawWindowClose();

  g.asker.ask(
      HeroParamsAsk{.aid = playerAid(g), .hero = hero.master.no}, c_.visit(),
      [this, hero](HeroParams numbers) {
        // The reply may come after the player moved on to another tab or hero.
        if (c_.viewType != ViewType::ability) return;
        show(hero, numbers);
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::refused)
          c_.notice(text::retryGaveUp);
        else
          c_.notice(text::requestFailed);
      },
      {.retries = 5});
}

void AbilityView::show(const HeroRecord& hero, const HeroParams& numbers) {
  const AbilityColumn column =
      drawAbilityColumn(c_.game, hero.master.talent, hero.master.intro, numbers, {.top = kListTop, .left = 40});
  // Only what hangs below kListBottom is scrolled: a column ending at 450 scrolls by 58, one
  // ending at 380 not at all.
  const double reach = std::max(0.0, column.end - kListBottom);
  makeScrollList(
      c_.game.kit, c_.layers.topMenuGroup,
      {.content = column.content, .centreX = 160, .centreY = 323, .width = 300, .height = 150, .scrollHeight = reach});
}

// The last channel is passed back in and replaced by the one returned, so voiceChannel_ always
// names the latest playback.
void AbilityView::playVoice(int voice) { voiceChannel_ = playHeroVoice(c_.game, voice, voiceChannel_); }

}  // namespace hm
