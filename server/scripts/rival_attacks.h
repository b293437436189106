// The rivals attack the players' defences on the server's clock. Each attack is a real fight that the server runs
// with the game's simulation and keeps as a record, so that the defender's log lists it as won or lost and its replay
// plays as it was fought, from the attacker's side. In the grand arena a match is fought team against team, and a
// challenger who wins it takes the defender's place on the ladder.
#pragma once

#include <optional>
#include <string>

#include "battle/sim/unit_entry.h"
#include "server/exchange.h"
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

}  // namespace hm::server::scripts
