// Which game server the player is on, under which device id, and the server's clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/tween.h"

namespace hm {

struct Session {
  // The chosen server; none before server choice.
  std::optional<int> serverNo;
  std::string serverMainName;  // its script host, "" until chosen
  std::string serverSqlName;   // its statement host
  std::string udid;            // the device id bound to the account on this server; "" until the title has it
  // The server's clock in Unix seconds: read at server choice and on resume, advanced every second.
  std::int64_t timeMaster = 0;
  // The one-second timer that advances it; it outlives the screens and runs until server choice starts a new one.
  TweenId tmObj;
  // Row 1 of the server's settings table, as it came; none until the title loads it.
  std::optional<Json> appMasters;
  // The stamina reminders the title scheduled, by "stamina<hour>", so the options can cancel those of one hour.
  std::map<std::string, std::vector<std::int64_t>> staminaReminders;
};

}  // namespace hm
