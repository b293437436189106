// What the daily missions and the quests read from the server and decide: the entries of a list, ready ones first,
// what a tap on a row does, what its corner says, how far the list scrolls, and the claim's reply. The daily list
// comes keyed by mission and the quest list as a list; both are read either way, and a missing list is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reward.h"
#include "core/route.h"
#include "rules/grant_records.h"

namespace hm {

struct DailyMission {
  std::string key;  // a daily mission's key ("campClear"); a quest's number as text
  int no = 0;       // a quest's number
  std::string name;
  std::string info;
  int flag = 0;  // 1: its reward waits
  std::optional<std::int64_t> now, max;
  std::optional<std::string> lastday;  // a bought period's last day
  std::optional<int> store;            // rests on a purchase; 1 in the gem shop
  std::string type;                    // a quest's kind: "chapter", "eliteGem", "eliteHero" ...
  std::string target;                  // an "eliteHero" quest's icon item; empty for none
  int campno = 0;                      // a quest's stage; 0 for none
  std::vector<RewardEntry> rewards;

  bool ready() const { return flag == 1; }
};

// The entries in the order the reply gives them; entries that are no record are left out.
std::vector<DailyMission> readMissionList(std::string_view reply);
// Ready entries first, each group in its own order.
std::vector<DailyMission> readyFirst(std::vector<DailyMission> entries);
bool anyReady(const std::vector<DailyMission>& entries);

// Rows stand this far apart; four fit the window.
inline constexpr double kMissionRowSpacing = 70;
double missionScrollExtent(std::size_t rows);

// The daily missions whose key is one of these rest on a purchase and never jump.
enum class DailyTap { claim, jump, gemShop, none };
DailyTap dailyTap(const DailyMission& mission);
// Where a mission's jump leads; nothing for "goldCnt" (the gold window) and for keys that lead nowhere.
std::optional<Route> dailyJump(std::string_view key);
inline constexpr std::string_view kGoldMission = "goldCnt";

// A quest is read and listed as a daily mission is; only what a tap does and its count differ.
using QuestEntry = DailyMission;
enum class QuestTap { collect, stageJump, none };
QuestTap questTap(const QuestEntry& quest);
// A stage quest done once shows no count.
bool questShowsProgress(const QuestEntry& quest);

// The corner of a row: "now/max", the bought period's end, or the purchase note with its button.
struct MissionCorner {
  std::optional<std::string> progress;
  std::optional<std::string> lastday;
  bool purchaseNote = false;
};
MissionCorner dailyCorner(const DailyMission& mission);

// The reply of a claim or a collect.
struct MissionClaim {
  std::string name;
  std::vector<RewardEntry> rewards;
  std::vector<HeroGrant> heroes;
  std::vector<int> heroQuests;  // campaign stages the grant opened
  std::optional<LevelUp> levelup;
};
std::optional<MissionClaim> readMissionClaim(std::string_view reply);

}  // namespace hm
