// The fronts of the arena and the potion cave: what each shows before its battles, the work of the cave, its raid
// targets and the logs of the fights both keep records of.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/json.h"
#include "server/exchange.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

// A player of the arena's ranking: his defence team and its power, strongest first, ties to the older account.
struct ArenaStanding {
  Player player;
  std::vector<HeroRow> team;
  int power = 0;
};
// The standing at that place of the arena's ranking, from 1 (server/scripts/standings.h has the places and counts).
std::optional<ArenaStanding> arenaStandingAt(Exchange& exchange, int place);

// After an arena win: {"brank", "arank", "up", "getGem"} when the player's place is better than the best he held
// before (the ranking's last place for one who never held one), which becomes his best and is paid in gems for each
// place gained; none otherwise.
std::optional<Json> arenaNewBest(Exchange& exchange, Player& player);

// The arena fights a player has won, attacking or defending.
std::int64_t arenaWins(Exchange& exchange, int mid);

// {"no", "lv", "rank", "color"}: a hero as the lists of other players show it.
Json heroSummary(const HeroRow& hero);

// The settled fights of one record type (0 arena, 3 cave) the player fought or was fought in, newest first.
Json battleLog(Exchange& exchange, const Player& player, int type);

// Whether the player's arena defence has been fought since he last read the arena's log: the home badge.
bool arenaLogNews(Exchange& exchange, int mid);

// A cave raid on `eid` has been reported: the target's state becomes "win" or "lose".
void settleRaid(Exchange& exchange, int mid, std::int64_t eid, bool won);

Reply arenaFront(Exchange& exchange);   // arena.php t@check
Reply arenaLog(Exchange& exchange);     // arena.php t@log
Reply caveFront(Exchange& exchange);    // cave.php t@check
Reply caveWork(Exchange& exchange);     // cave.php t@work
Reply caveCollect(Exchange& exchange);  // cave.php t@collect
Reply caveRaid(Exchange& exchange);     // cave.php t@raid
Reply caveLog(Exchange& exchange);      // cave.php t@log

}  // namespace hm::server::scripts
