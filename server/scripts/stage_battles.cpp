// The stage battles beside the campaign: trials, time rifts and the guild's defence. Each starts a stage
// of its own list in battles.json and clears it as the campaign does; the defence pays for its damage. The trials
// and the rifts list their gates and start only through an open gate with a try left.
#include <array>

#include "server/scripts/battle_rooms.h"
#include "server/scripts/gate_scripts.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

template <const std::string_view& kind>
Reply start(Exchange& exchange) {
  return startStage(exchange, kind);
}
template <const std::string_view& kind>
Reply clear(Exchange& exchange) {
  return clearStage(exchange, kind);
}

template <const std::string_view& kind>
Reply stageKind(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"start", start<kind>}, Verb{"clear", clear<kind>},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

template <const std::string_view& kind>
Reply gates(Exchange& exchange) {
  return gateList(exchange, kind);
}
template <const std::string_view& kind>
Reply gatePrepare(Exchange& exchange) {
  return gateStage(exchange, kind);
}
template <const std::string_view& kind>
Reply gateStart(Exchange& exchange) {
  return startGateStage(exchange, kind);
}

template <const std::string_view& kind>
Reply gateKind(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", gates<kind>}, Verb{"prepare", gatePrepare<kind>},
                                     Verb{"start", gateStart<kind>}, Verb{"clear", clear<kind>},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

constexpr std::string_view kTrial = "trial", kTimeRift = "timeRift", kGuildDefense = "guildDefense";

}  // namespace

Reply trialBattle(Exchange& exchange) { return gateKind<kTrial>(exchange); }
Reply timeRiftBattle(Exchange& exchange) { return gateKind<kTimeRift>(exchange); }
Reply guildDefenseBattle(Exchange& exchange) { return stageKind<kGuildDefense>(exchange); }

}  // namespace hm::server::scripts
