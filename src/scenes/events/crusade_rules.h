// The crusade as the map reads it, and what the map decides: how a place looks against the current one, where the
// map stands for it, how far the fog lets it be dragged, and the drag with its glide, as plain state and steps.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/posts.h"
#include "core/reward.h"
#include "rules/grant_records.h"

namespace hm {

inline constexpr int kCrusadeAllTaken = 99;

struct CrusadeNode {
  int no = 0;
  double x = 0, y = 0;  // x from the map's left edge, y on the screen
  std::string img;      // "chest" or a downloaded picture's stem
  bool enemy = false;   // else a treasure
  std::string state;    // "yet", "end"
  // Enemy places: the player, the party as the server words it, and the condition his heroes carry.
  std::int64_t mid = 0;
  std::string party;
  std::map<int, CrusadeHeroState> heroes;
};

struct CrusadeMap {
  std::vector<CrusadeNode> nodes;  // by number
  int current = 1;
  int chance = 0;  // resets left
  std::map<int, CrusadeHeroState> heroes;
};
std::optional<CrusadeMap> readCrusadeMap(std::string_view reply);

struct CrusadeEnemyHero {
  int no = 0, lv = 1, rank = 1, color = 1;
};
struct CrusadeEnemy {
  std::string name;
  int avatar = 0, lv = 1;
  bool vip = false;
  std::string guild;
  std::vector<CrusadeEnemyHero> heroes;
};
std::optional<CrusadeEnemy> readCrusadeEnemy(std::string_view reply);

struct CrusadeTreasure {
  std::optional<std::int64_t> gold;
  std::int64_t crusadeCoin = 0;
  std::vector<RewardEntry> items;  // the items, then those of heroInfo (its `bqty` as the amount)
  std::vector<SoulChange> souls;
  std::vector<std::int64_t> soulGains;  // beside `souls`: the pieces each gained
  std::size_t rows() const { return items.size() + souls.size(); }
};
std::optional<CrusadeTreasure> readCrusadeTreasure(std::string_view reply);

enum class PlaceLook { passed, current, ahead };
PlaceLook placeLook(int no, int current);

// The map's x offset that puts the current place at screen x 160, never past the left edge.
double offsetFor(double x);

inline constexpr double kFogWidth = 256;  // the fog picture at half scale
struct FogPlan {
  bool drawn = false;
  double left = 0;        // its left edge on the map
  double lowerBound = 0;  // the smallest x offset
};
// For the current place's x; 99 (all taken) draws none and opens all three screens.
FogPlan fogPlan(int current, double x);

// The drag of the map: touches on the surface move it at three quarters of the finger's pace, a lift lets it
// glide on with its last step, shrinking each frame, and the bounds hold it hard.
struct MapDrag {
  bool touching = false;
  double lastX = 0, lastY = 0;
  double scl_delta = 0;
  double scl_disable_x_top = 0, scl_disable_x_down = -950;  // the largest and smallest x offsets
  double offset = 0;

  void began(double x, double y);
  void moved(double x, double y);
  void released(double x, double y);
  // One frame: the glide, then the bounds.
  void frame();
};

}  // namespace hm
