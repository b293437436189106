// The crusade's run on the server: the map with the place each account stands at, the enemies' defences and the
// condition both sides carry, the chests and the resets. The crusade's battles report their end here.
#pragma once

#include <cstdint>
#include <optional>

#include "server/exchange.h"

namespace hm::server::scripts {

Reply crusadeMap(Exchange& exchange);       // t@check
Reply crusadeEnemy(Exchange& exchange);     // t@enemyData
Reply crusadeTreasure(Exchange& exchange);  // t@treasure: the chest of the current place
Reply crusadeReset(Exchange& exchange);     // t@reset

// A crusade battle's report (won or lost) against `opponent`: keeps both sides' condition from the "pt" and "en"
// states and moves on past the place when its enemy no longer stands. False when the report names no current
// enemy place of that opponent.
bool settleCrusadeFight(Exchange& exchange, int mid, std::int64_t opponent, bool beaten);

// The condition a hero brings into a crusade fight of `crusader`: his own hero's when `owner` is he, else that of the
// enemy at his current place. Each in percent; nothing when the hero fights fresh.
struct CarriedCondition {
  int hp = 100;
  int energy = 0;
};
std::optional<CarriedCondition> crusadeCondition(Exchange& exchange, int crusader, int owner, int no);

}  // namespace hm::server::scripts
