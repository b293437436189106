// The arenas' rankings kept as a table of their own, so that a ranking reads its page and a player's place without
// reading every player's teams. Triggers on the heroes, the parties and the players mark an account whose standing may
// have changed; the next ranking counts that account's teams again, and only those.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "server/exchange.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

// Makes the table and its triggers. A state that had none counts every account at once, as it is made, so that the
// first ranking asked for finds them counted.
void makeStandings(SQLite::Database& db, const World& world);

enum class Ranking {
  arena,  // by the defence team's power
  arenaByLevel,
  grand,  // by the three grand-arena teams' power
  grandByLevel,
};

// Counts the marked accounts again. Every reader below does it first.
void refreshStandings(Exchange& exchange);

// How many players the ranking holds: those with a team to rank.
int rankedCount(Exchange& exchange, Ranking ranking);
// The player's place from 1, none while he has no team to rank. Ties go to the older account.
std::optional<int> rankedPlace(Exchange& exchange, Ranking ranking, int mid);
// The accounts at places first to first + count - 1, in order.
std::vector<int> rankedMids(Exchange& exchange, Ranking ranking, int first, int count);
// The power the ranking gives the account, 0 while he has no team to rank.
int rankedPower(Exchange& exchange, Ranking ranking, int mid);

// The arena's team (one) or the grand arena's (up to three) an account is ranked with.
std::vector<std::vector<HeroRow>> rankedTeams(Exchange& exchange, int mid, bool grand);

}  // namespace hm::server::scripts
