// The trial and time-rift gates, shared by trial.php and timeRift.php ("trial" or "timeRift" as the kind).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/json.h"
#include "server/exchange.h"

namespace hm::server::scripts {

// A gate as one player finds it now: open on this weekday, the tries left today and the seconds of its wait.
struct GateState {
  bool open = false;
  int tries = 0;
  std::int64_t wait = 0;
};
GateState gateState(Exchange& exchange, int mid, std::string_view kind, const Json& gate);

Reply gateList(Exchange& exchange, std::string_view kind);        // t@check: every gate with its state
Reply gateStage(Exchange& exchange, std::string_view kind);       // t@prepare: a difficulty's stage record
Reply startGateStage(Exchange& exchange, std::string_view kind);  // t@start: refused when shut, spent or waiting

}  // namespace hm::server::scripts
