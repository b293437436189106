// The language the server words its texts in for one player: every script that writes words for him asks here.
#pragma once

#include <string>

#include "server/exchange.h"

namespace hm::server {
struct Player;
}

namespace hm::server::scripts {

// "ja", "zHs" or "zHt": the one the request names, which is kept for the requests that name none; else the one the
// player's game named last; else the account's country's (Japanese for Japan, simplified Chinese elsewhere).
std::string languageOf(const Exchange& exchange, const Player& player);

}  // namespace hm::server::scripts
