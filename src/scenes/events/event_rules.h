// What the arena and the potion cave read from their replies and decide: the front of each, the battle log, the
// cave's work period and the key file that tells the home screen of it, and how a raided cave's heroes stand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reward.h"

namespace hm {

// A hero as another player's team shows it.
struct HeroSummary {
  int no = 0;
  int lv = 1;
  int rank = 1;
  int color = 1;
  bool operator==(const HeroSummary&) const = default;
};

struct ArenaOpponent {
  std::int64_t mid = 0;
  std::string name;
  int lv = 1;
  int avatar = 0;
  int rank = 0;
  int power = 0;
  std::vector<HeroSummary> heroes;
  bool vip = false;
  std::optional<std::int64_t> wins;  // the fights he won, when the reply tells
};

struct ArenaFront {
  int rank = 0;  // 0: not ranked yet, for want of a defence
  std::int64_t arenaWin = 0;
  int power = 0;
  std::vector<int> attack;  // the saved parties' heroes
  std::vector<int> defence;
  std::vector<ArenaOpponent> opponents;
};
std::optional<ArenaFront> readArenaFront(std::string_view reply);

// One settled fight: the record to replay, who the other side was and how it went for the player.
struct LogEntry {
  std::int64_t id = 0;
  bool attacked = true;  // the player fought; false when his defence was fought
  std::int64_t eid = 0;
  std::string name;
  int lv = 1;
  int avatar = 0;
  bool won = false;
  std::int64_t at = 0;
};
// A list that decodes to nothing is an empty log.
std::optional<std::vector<LogEntry>> readBattleLog(std::string_view reply);

struct CaveFront {
  std::string defenseParty;  // hero numbers joined by ","
  std::int64_t end = 0;      // the work period's end, 0 when none was started
  bool collected = true;
  std::vector<int> hours;            // the periods offered
  std::vector<RewardEntry> perHour;  // what one hour makes
  int raids = 0;                     // left today
};
std::optional<CaveFront> readCaveFront(std::string_view reply);

// The end of a period that has just started.
std::optional<std::int64_t> readCaveWork(std::string_view reply);

struct CaveHarvest {
  std::vector<RewardEntry> rewards;
  std::optional<std::int64_t> money;  // the gold after
};
std::optional<CaveHarvest> readCaveHarvest(std::string_view reply);

struct RaidTarget {
  std::int64_t eid = 0;
  std::string name;
  int lv = 1;
  std::vector<HeroSummary> heroes;
  std::string state;  // "" to fight, "win" or "lose" once fought, "end" when no raid is left today
  int raids = 0;
};
std::optional<RaidTarget> readRaidTarget(std::string_view reply);

// "10031,10032" as numbers; pieces that are no hero number are left out.
std::vector<int> partyHeroes(std::string_view text);

enum class CaveStage {
  idle,     // no period runs: the player may start one
  working,  // until its end
  ready,    // over and not yet collected
};
CaveStage caveStage(const CaveFront& front, std::int64_t now);

// The key file `caveEnd`: the end, then 0 while the products wait or 1 once collected.
std::string caveEndText(std::int64_t end, bool collected);

// A raided cave's hero plays "die" once the raid is won, "victory" once it is lost, "idle" before; none stands once
// the day's raids are over.
std::optional<std::string_view> raidMotion(std::string_view state);
// The k-th of n heroes (from 0), 60 points apart in a row centred on the canvas.
double raidHolderX(std::size_t k, std::size_t n);

// The log's date: "12/31 23:59" in the device's time zone.
std::string logTime(std::int64_t at);

}  // namespace hm
