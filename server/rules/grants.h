// Granting: heroes, items, dragon souls and the reward lists of stages, quests and mails. Every grant the game may
// ask for twice goes through `claimOnce`, so a resent request grants nothing more.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string_view>

#include "base/json.h"
#include "server/exchange.h"

namespace hm::server {

struct Player;

// True the first time an account claims this (kind, ref); false ever after.
bool claimOnce(Exchange& exchange, int mid, std::string_view kind, std::string_view ref);

// Adds to an item (or a dragon soul's pieces, for 30000 to 39999) and gives the new quantity.
std::int64_t addItem(SQLite::Database& db, int mid, int no, std::int64_t delta);
std::int64_t itemQuantity(SQLite::Database& db, int mid, int no);

// A new hero at its master's first rank; one already owned comes as the soul stones its rank is worth. Gives the
// entry of a reply's `Hero` list.
Json grantHero(Exchange& exchange, const Player& player, int no);

// Applies a list of rewards ({"type" or "t", "no", "qty"}: exp, stamina, gem, money or gold, vip, item or info (soul
// stones), hero) to the player, whose record the caller saves. Gives what was granted, with the values after; other
// kinds (the shops' coins) are passed over.
Json grantRewards(Exchange& exchange, Player& player, const Json& rewards);

}  // namespace hm::server
