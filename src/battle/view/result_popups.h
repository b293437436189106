// The popups over a won battle's screen: a hero's rank-up with its stat gains, and the arena's new best rank.
#pragma once

#include <functional>

#include "battle/exchange/clear_result.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Game;

// Into the popup layer, which it empties first; `done` runs when it is closed.
void showRankUpPopup(Game& game, Node layer, const HeroRankUp& up, std::function<void()> done, LifetimeId lifetime);
void showBestRank(Game& game, Node layer, const BestRank& best, LifetimeId lifetime);

}  // namespace hm
