// The campaign's scripted events: the server records which the player has seen, and grants what the first seeing
// of one brings.
#include <array>

#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The game sends this when an event starts and again while it waits, so only the first send grants; a resend
// answers an empty list, which the game reads as nothing granted.
Reply eventSeen(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto event = exchange.request.number("adv");
  if (!event || *event <= 0) return refused("no such event");
  Json granted = Json::array();
  if (claimOnce(exchange, player->mid, "event", std::to_string(*event))) {
    for (const Json& entry : exchange.world.file("campaign")["events"].items()) {
      if (entry["no"].int64(0) != *event) continue;
      for (const Json& hero : entry["heroes"].items()) granted.push(grantHero(exchange, *player, hero.integer(0)));
    }
  }
  return Json::object({{"Hero", granted}}).dump();
}

}  // namespace

Reply newCampaign(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"advend", eventSeen}, Verb{"prepare", stagePrepare}, Verb{"info", stageNode}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
