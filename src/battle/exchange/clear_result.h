// What the server answers a victory report: the wallet and stamina after the battle, the experience of the player
// and each hero, and everything the battle granted (souls, heroes, rank-ups, quests, the rare shop). Read once from
// the reply; the victory screen and the reward crediting work on this.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/grant_records.h"

namespace hm {

// One own hero's experience record, keyed by its dataIndex.
struct HeroExperience {
  int aLv = 0;
  double aexp = 0;
  std::optional<double> power;
  int bLv = 0;
  double bexp = 0, bmax = 0, amax = 0, getexp = 0;
  bool atMax = false;   // option "max": text 10020 stands where the experience won would.
  bool rookie = false;  // bonus present: marked "ROOKIE!"
};

struct BestRank {
  int brank = 0, arank = 0, up = 0, getGem = 0;
};

struct HeroRankUp {
  int hero = 0;
  Json useInfo;
  int rank = 0, color = 0;
  double bpower = 0;
  std::optional<double> apower;
  std::vector<std::pair<std::string, double>> params;  // Stat key and the amount gained.
};

struct ClearResult {
  // The wallet after the battle; a field the reply leaves out keeps the player's old value.
  std::optional<double> stamina, money;
  std::optional<LevelUp> levelup;
  std::optional<int> lv;
  double campexp = 0;
  std::map<std::string, HeroExperience> herolv;
  std::optional<BestRank> mybest;
  std::optional<std::string> next;  // Grand arena: "win", or the next team's number as text.
  std::vector<SoulChange> DSoul;
  bool firstDSoul = false, secondDSoul = false;
  std::vector<HeroGrant> Hero;
  std::optional<HeroRankUp> heroRankUp;
  std::vector<int> heroQuest;
  std::vector<std::pair<int, int>> newQuest;  // type and stage.
  bool rareShop = false;
};

// Nothing for a failed report: "MISS", "null", an empty reply, "error", or no JSON record.
std::optional<ClearResult> readClearResult(std::string_view reply);

}  // namespace hm
