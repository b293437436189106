// The quests and daily missions, as far as the footer's badges ask: which finished ones wait for their reward.
#include <array>

#include "server/rules/player.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

// The footer badges a tab when some entry of this list has `flag` 1. No mission is offered yet, so none waits; the
// list is still the account's own, so a device asks only for the account bound to it.
Reply waitingRewards(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return std::string("[]");
}

}  // namespace

Reply dailyEvent(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", waitingRewards}};
  return dispatch(exchange, "t", kVerbs);
}

Reply quest(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", waitingRewards}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
