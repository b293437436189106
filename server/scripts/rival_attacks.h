// The rivals attack the players' defences on the server's clock. Each attack is a real fight that the server runs
// with the game's simulation and keeps as a record, so that the defender's log lists it as won or lost and its replay
// plays as it was fought, from the attacker's side. In the grand arena a match is fought team against team, and a
// challenger who wins it takes the defender's place on the ladder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sim/unit_entry.h"
#include "server/exchange.h"
#include "server/fights.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

enum class AttackedFront { arena, grandArena };

// Fights the attacks that fell due since the player's last look, at most the world's `most` of them; the first look
// only starts the clock. A player who has saved no defence there is left alone.
void rivalsAttack(Exchange& exchange, const Player& player, AttackedFront front);

// A hero as the game's battle takes him in: the server's numbers with the place he fights from. An enemy carries no
// chests and no gold.
std::optional<UnitEntry> fightingEntry(const World& world, const HeroRow& hero, const std::string& dataIndex,
                                       bool enemy);

// A fight the server runs itself, one side's heroes against the other's as a player of the own side would fight
// them with auto forced, kept as a settled record so that it replays in the game to the same end.
struct KeptFight {
  int owner = 0;              // the record's player, whose seed the fight draws from
  std::int64_t opponent = 0;  // the record's other side: a player, or a guild
  std::string_view kind;
  int recordType = 0;
  int rules = 0;
  int requestType = 0;
  Json waves;                                   // what the battle keeps of where it was fought
  std::int64_t ownWinner = 0, enemyWinner = 0;  // the record's winner when either side wins
  std::optional<std::int64_t> at;               // the battle's date, when it is not now
};
struct Kept {
  std::int64_t record = 0;
  Fought fought;
};
// Nothing when either side has no heroes, a hero cannot be set up, or the fight cannot be fought.
std::optional<Kept> fightAndKeep(Exchange& exchange, const KeptFight& terms, const std::vector<HeroRow>& own,
                                 const std::vector<HeroRow>& enemy);

}  // namespace hm::server::scripts
