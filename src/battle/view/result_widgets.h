// Small pieces both result screens use: fading the battle's layers out, the glint of a banner, the picture buttons
// that count only once faded in, and the statistics and share buttons at the lower left.
#pragma once

#include <functional>
#include <string_view>

#include "battle/view/battle_context.h"
#include "platform/lifetime.h"

namespace hm {

struct LayerFade {
  bool keepField = false;  // The scripted loss keeps the units on show.
};
// The field, gauges, effects, face bar, souls, HUD and pause layers fade out over 200 ms.
void resultFunc(BattleContext& c, LayerFade options = {});

// 500 ms rest, the exposure up to 0.6 over 300 ms and back over 300 ms, for as long as the picture exists.
void glint(Toolkit& kit, Node picture, LifetimeId lifetime);

// Down 5 points and to alpha 0.75 and back, 1000 ms each way, for as long as the picture exists.
void bob(Toolkit& kit, Node picture, LifetimeId lifetime);

struct ResultButton {
  std::string_view picture;
  double x = 0, y = 0;
  double fadeMs = 500;
  bool waitForFade = true;  // A tap counts only once the button is fully shown.
  std::function<void()> onTap;
};
Node resultButton(BattleContext& c, Node layer, const ResultButton& button);

// The share button (arena and grand arena only) and the statistics button, at the lower left of the result layer.
void replayShareButton(BattleContext& c);
void statisticsButton(BattleContext& c);

}  // namespace hm
