// The fights the server runs itself, with no game watching, as when a rival attacks a player's defence: the same
// simulation the game runs, over the same characters' data and skill scripts, so that the record it keeps replays in
// the game to the same end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/sim/battle_setup.h"

namespace hm::server {

struct Fought {
  bool won = false;   // The own side of the setup won.
  std::string draws;  // The draw record, as a game's report sends it.
  // Whether each unit of the setup still stood at the end, in the setup's order: the own side, the first wave.
  std::vector<bool> ownStanding, enemyStanding;
};

class Fights {
 public:
  // `dataFolder` holds chara/, as the game's own data folder does.
  explicit Fights(std::string dataFolder);
  ~Fights();
  Fights(const Fights&) = delete;
  Fights& operator=(const Fights&) = delete;

  // Fights the setup out with every character's scripts. Nothing when a unit's character does not load, or when the
  // fight has not ended within far more than any time limit.
  std::optional<Fought> fight(BattleSetup setup);

 private:
  class Cast;
  std::unique_ptr<Cast> cast_;
};

}  // namespace hm::server
