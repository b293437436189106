// What the home status carries to greet the player: the news to pop up, the banners, the tips and the review prompt.
#pragma once

#include "base/json.h"
#include "server/exchange.h"
#include "server/rules/player.h"

namespace hm::server::scripts {

// Sets `news`, `banner`, `tips` and, while the player has not answered it, `review` in the status.
void addArrival(Exchange& exchange, const Player& player, Json& status);

}  // namespace hm::server::scripts
