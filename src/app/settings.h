// The deployment settings: those shipped in setting.json, with a player's or a test's overrides laid over them.
#pragma once

#include <string>

#include "base/json.h"
#include "base/result.h"

namespace hm {

struct Settings {
  // The folder that holds login.php. Empty: the local server answers, on a free loopback port.
  std::string urlLogin;
  // Every field, as the game reads them.
  Json values = Json::object();
};

// Reads the shipped settings and lays the fields of `overridesPath` (when not empty) over them. An override may only
// set a field the shipped file has, so that a misspelt name is caught and not silently ignored.
Result<Settings> loadSettings(const std::string& shippedPath, const std::string& overridesPath);

}  // namespace hm
