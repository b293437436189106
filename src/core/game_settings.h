// How a game is set up: the deployment settings and the language asked for on the command line.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/language.h"
#include "core/net/net_settings.h"

namespace hm {

// The deployment settings: the shipped file with a player's or a test's overrides laid over it.
struct GameSettings {
  Json values = Json::object();
  NetSettings net;
  // The folder that holds login.php and filedl.php.
  std::string urlLogin;
  // Traditional Chinese whatever the device says.
  bool autoTraditional = false;
  // Sent with the login and download requests: which set of servers and files this build belongs to.
  std::string serverLoad;

  static GameSettings fromJson(const Json& values);
};

struct GameSetup {
  Json settings = Json::object();
  // Nothing: the device's language, by the language table.
  std::optional<Language> language;
};

}  // namespace hm
