// What the title decides once the player taps: whether this version may play, whether the game is open to this
// account, and which asset types to bring up to date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace hm {

enum class Gate { pass, update, closed };

struct GateAnswer {
  Gate gate = Gate::pass;
  // The settings row's own message for the alert; empty for the shipped text.
  std::string message;
  // update: the store page the alert opens; empty when there is none, and the next tap meets the gate again.
  std::string storeUrl;
};

// Versions are read as decimal numbers, so "1.10" is 1.1, older than 1.9: the settings row has always been written so.
GateAnswer passGate(const Json& settings, std::string_view flavour, std::string_view appVersion, int aid);

// A new player fetches only what the opening needs; a player past the first chapters fetches its pictures too.
std::vector<int> downloadTypes(bool newPlayer, int campState);

}  // namespace hm
