// What the hero window asks the server: an item equipped, a quality up, the rank-up quest and the hero's combat
// numbers, each read once from its reply.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/net/request.h"
#include "panels/hero_numbers.h"

namespace hm {

// Stat gains as the replies list them: [stat key, gain] in order, read up to the first entry that is not a pair.
using StatGains = std::vector<std::pair<std::string, double>>;

struct Equipped {
  bool levelShort = false;  // the hero's level is too low: nothing changed
  std::optional<std::int64_t> power;
  StatGains status;
};

std::optional<Equipped> readEquip(std::string_view reply);
struct EquipAsk : Request<"heropage.php", readEquip> {
  int aid = 0;
  int hero = 0;
  int color = 1;  // the hero's quality now
  int slot = 1;   // 1 to 6
  std::string payload() const {
    return hm::payload({{"proc", "equip"}, {"mid", aid}, {"cno", hero}, {"ccolor", color}, {"index", slot}});
  }
};

struct QualityUp {
  std::optional<std::int64_t> power;
  std::optional<int> skill2lv, skill3lv;
  std::vector<std::pair<int, std::int64_t>> dusts;  // items given back: number and count
  StatGains upparam;
};

std::optional<QualityUp> readQualityUp(std::string_view reply);
struct QualityUpAsk : Request<"heropage.php", readQualityUp> {
  int aid = 0;
  int hero = 0;
  std::string payload() const { return hm::payload({{"proc", "upgrade"}, {"mid", aid}, {"cno", hero}}); }
};

// The stage of the hero's rank-up quest, or the reason it cannot be fought now.
struct RankUpQuest {
  int stage = 0;
  std::optional<std::string> refusal;
};

std::optional<RankUpQuest> readRankUpCheck(std::string_view reply);
struct RankUpCheckAsk : Request<"evolution.php", readRankUpCheck> {
  int aid = 0;
  int hero = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}, {"hid", hero}}); }
};

}  // namespace hm
