// The grand arena's ladder and what each player keeps there: his place, the pause after a match, the coins his
// place brings, whether someone fought his teams since he last looked, and the match he is fighting wave by wave.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/exchange.h"

namespace hm::server {

// Places from 1, no two alike. A player not yet on the ladder joins at its foot; the first to ask puts every
// player who keeps a team on it, the higher level first.
int ladderPlace(Exchange& exchange, int mid);
// Who stands at each place, from the top; `limit` places at most.
std::vector<int> ladderFrom(Exchange& exchange, int first, int limit);
// A winner standing below the loser takes his place, and everyone between steps down one. The places gained.
int climb(Exchange& exchange, int winner, int loser);

struct GrandKeep {
  std::int64_t coolUntil = 0;
  std::int64_t coinFrom = 0;  // coins accrue from this moment
  bool replayNew = false;
  int wins = 0;  // matches won, all told
};
GrandKeep grandKeep(Exchange& exchange, int mid);
void saveGrandKeep(Exchange& exchange, int mid, const GrandKeep& keep);

// The coins accrued at `perHour` since `from`, held to `hours` of them.
std::int64_t accruedCoins(std::int64_t from, std::int64_t now, std::int64_t perHour, std::int64_t hours);

// The match under way against one opponent: the waves won and lost so far. Opened by its first wave.
void openMatch(Exchange& exchange, int mid, std::int64_t opponent);
struct MatchScore {
  int won = 0;
  int lost = 0;
};
MatchScore scoreWave(Exchange& exchange, int mid, std::int64_t opponent, bool won);

// The rank change a match's last wave carries, kept beside its record.
void markRankChange(Exchange& exchange, std::int64_t record, int change);
int rankChangeOf(Exchange& exchange, std::int64_t record);

}  // namespace hm::server
