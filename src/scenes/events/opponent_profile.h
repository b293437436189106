// The profile of an arena opponent, as both arenas open it from his icon: the icon, name, level, place, wins and
// power, and the heroes of his defence, one row a team (a label before each when he defends with several).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/events/grand_rules.h"

namespace hm {

struct Game;

struct OpponentProfile {
  std::string name;
  int avatar = 0;
  int lv = 0;
  bool vip = false;
  std::string rank;
  std::optional<std::string> wins, power;
  std::vector<std::vector<HeroFaceValues>> teams;
};

// Empties `layer` and opens the profile in it, over a dim between the bars; it closes with its button or the dim.
void openOpponentProfile(Game& game, Node layer, const OpponentProfile& profile, LifetimeId lifetime);

}  // namespace hm
