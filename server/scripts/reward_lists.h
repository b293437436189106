// What the mission, quest, mail and login-bonus scripts share: reward lists as the game reads them, and granting a
// list with its heroes told the way the game reads a hero grant.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "server/exchange.h"

namespace hm::server {
struct Player;
}

namespace hm::server::scripts {

// A world reward list as a reply carries it: keyed "1", "2" ... in order, each entry's kind under `kindKey`.
Json rewardRows(const Json& rewards, std::string_view kindKey);

struct Granted {
  Json heroes = Json::array();  // the reply's `Hero` list: no, new, rank, color, power, sno, qty
  Json levelup;                 // the reply's `levelup`, when the player's level rose
};

// Grants a world reward list ({"t" or "type", "no", "qty"}) to the player and saves his record.
Granted grantList(Exchange& exchange, Player& player, const Json& rewards);

}  // namespace hm::server::scripts
