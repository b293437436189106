// The guild war as the server keeps it: the round and its phase on the server's clock, the pairing of each round,
// its lines with their outcomes and replays, the heroes placed on them, and the settling of a round once it ends.
// guild_gvg.php and guild_cooperation.php read and change the war only through these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "server/exchange.h"

namespace hm::server::scripts {

enum class WarPhase { prepare, standby, battle };

// Where the clock stands in the war: the round (counted from the clock's start) and its phase with the seconds left.
struct WarClock {
  std::int64_t round = 0;
  WarPhase phase = WarPhase::prepare;
  std::int64_t left = 0;
};
WarClock warClock(const Exchange& exchange);
std::string_view phaseName(WarPhase phase);

// The outcome of a line or a war told from side A: open, side A won, side B won, drawn.
inline constexpr int kOpen = 0;
inline constexpr int kSideAWon = 1;
inline constexpr int kSideBWon = 2;
inline constexpr int kDrawn = -1;

struct WarMatchRow {
  std::int64_t id = 0;
  std::int64_t round = 0;
  int guildA = 0, guildB = 0;
  std::optional<int> result;  // once settled
  int enemyOf(int gid) const { return gid == guildA ? guildB : guildA; }
  bool sideA(int gid) const { return gid == guildA; }
};

struct WarLineRow {
  int line = 0;
  int rules = 0;
  int winlose = kOpen;
  std::int64_t replay = 0;
  std::string doa;  // the fight's fallen and standing heroes, "no-flag*..." for each side
  std::string doaB;
};

// A hero placed on a line by a member, in the order they were placed.
struct WarEntry {
  std::int64_t id = 0;
  int gid = 0;
  int line = 0;
  int mid = 0;
  int no = 0;
};

// Makes this round's pairing when it is first asked for, and settles every round before it.
void prepareWar(Exchange& exchange);
// The guild's match of the current round, or of the last settled round.
std::optional<WarMatchRow> currentMatch(Exchange& exchange, int gid);
std::optional<WarMatchRow> lastSettledMatch(Exchange& exchange, int gid);
// The round's number as the players count it, from 1.
std::int64_t roundNumber(Exchange& exchange, std::int64_t round);

std::vector<WarLineRow> warLines(Exchange& exchange, std::int64_t match);
std::optional<WarLineRow> warLine(Exchange& exchange, std::int64_t match, int line);
// One guild's entries on one line, in the order they were placed.
std::vector<WarEntry> lineEntries(Exchange& exchange, std::int64_t match, int gid, int line);
// The places of a line by its rule: 3 for rule 999, else 5.
int linePlaces(int rules);

// The line's caption and rules in a language.
const Json& lineWorld(const Exchange& exchange, int line);
const Json& warWorld(const Exchange& exchange);

void placeEntry(Exchange& exchange, std::int64_t match, int gid, int line, int mid, int no);
void dropEntry(Exchange& exchange, std::int64_t entry);
// Lines that cannot be fought in the battle (a side without heroes) are decided as soon as the battle begins.
void decideEmptyLines(Exchange& exchange, const WarMatchRow& match);
// A fought line's end, once: its winner told from side A, its record and the heroes' states of both sides.
void decideLine(Exchange& exchange, std::int64_t match, int line, int winlose, std::int64_t replay,
                const std::string& doaA, const std::string& doaB);

// Whether the player has a hero on a line of his guild's match of this round, in any phase.
bool placedInWar(Exchange& exchange, int gid, int mid);
// A player let go by his guild takes his heroes off its lines of this round while they are still being set, so that
// he cannot stand for two guilds in one war; once the lines stand still nothing moves on them. Mid 0 takes every
// member's, as when the guild is disbanded.
void dropFromWar(Exchange& exchange, int gid, int mid);

// The summed power of heroes placed on a line by one guild.
int entriesPower(Exchange& exchange, const std::vector<WarEntry>& entries);

}  // namespace hm::server::scripts
