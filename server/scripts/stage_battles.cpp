// The stage battles beside the campaign: trials, time rifts and the guild's defence. Each starts a stage
// of its own list in battles.json and clears it as the campaign does; the defence pays for its damage. The trials
// and the rifts list their gates and start only through an open gate with a try left.
#include <array>

#include "server/scripts/battle_rooms.h"
#include "server/scripts/gate_scripts.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

// A verb's handler for one kind of stage: `handler` called with the kind.
template <Reply (*handler)(Exchange&, std::string_view), const std::string_view& kind>
Reply forKind(Exchange& exchange) {
  return handler(exchange, kind);
}

template <const std::string_view& kind>
Reply stageKind(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"start", forKind<startStage, kind>}, Verb{"clear", forKind<clearStage, kind>},
                                     Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

template <const std::string_view& kind>
Reply gateKind(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", forKind<gateList, kind>}, Verb{"prepare", forKind<gateStage, kind>},
                                     Verb{"start", forKind<startGateStage, kind>},
                                     Verb{"clear", forKind<clearStage, kind>}, Verb{"loseEV", scriptedLoss}};
  return dispatch(exchange, "t", kVerbs);
}

constexpr std::string_view kTrial = "trial", kTimeRift = "timeRift", kGuildDefense = "guildDefense";

}  // namespace

Reply trialBattle(Exchange& exchange) { return gateKind<kTrial>(exchange); }
Reply timeRiftBattle(Exchange& exchange) { return gateKind<kTimeRift>(exchange); }
Reply guildDefenseBattle(Exchange& exchange) { return stageKind<kGuildDefense>(exchange); }

}  // namespace hm::server::scripts
