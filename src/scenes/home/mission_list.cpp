/*
 * Reads the server's replies for missions and quests and decides how their rows behave, in free
 * functions that keep no state. Quests share the missions' record, so one reader and one sort
 * serve both, and a flag of 1 drives the order, the badge test and the tap alike. Taps and corners
 * have separate rules for each kind.
 */
#include "scenes/home/mission_list.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"
#include "core/routes/heroes.h"
#include "core/routes/shop.h"

namespace hm {
namespace {

// Fields that later decisions test for presence (now, max, lastday, store) stay unset when the
// record lacks them; the others fall back to empty or 0.
DailyMission readEntry(std::string key, const Json& record) {
  DailyMission entry;
  entry.no = record["no"].integer(0);
  // A record from a plain list has no key, so number 12 gets the key "12".
  entry.key = key.empty() ? std::to_string(entry.no) : std::move(key);
  entry.name = record["name"].text("");
  entry.info = record["info"].text("");
  entry.flag = record["flag"].integer(0);
  // Taken only as a pair, so a count never has just one half.
  if (record.has("now") && record.has("max")) {
    entry.now = record["now"].int64(0);
    entry.max = record["max"].int64(0);
  }
  if (record.has("lastday")) entry.lastday = record["lastday"].text("");
  if (record.has("store")) entry.store = record["store"].integer(0);
  entry.type = record["type"].text("");
  entry.target = record["target"].text("");
  entry.campno = record["campno"].integer(0);
  entry.rewards = readRewards(record["reward"].decoded());
  return entry;
}

bool isTicket(std::string_view key) {
  static constexpr std::array kTickets{"yearTicket", "monthlyTicket", "monthlyTicketiOS", "raidTicket"};
  return std::find(kTickets.begin(), kTickets.end(), key) != kTickets.end();
}

}  // namespace

std::vector<DailyMission> readMissionList(std::string_view reply) {
  std::vector<DailyMission> entries;
  const Result<Json> json = Json::parse(reply);
  if (!json) return entries;
  if (json->isArray()) {
    for (const Json& record : json->items()) {
      if (record.isObject()) entries.push_back(readEntry("", record));
    }
  } else {
    for (const Json::Member& member : json->members()) {
      if (member.value.isObject()) entries.push_back(readEntry(member.key, member.value));
    }
  }
  return entries;
}

std::vector<DailyMission> readyFirst(std::vector<DailyMission> entries) {
  std::stable_partition(entries.begin(), entries.end(), [](const DailyMission& e) { return e.ready(); });
  return entries;
}

bool anyReady(const std::vector<DailyMission>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const DailyMission& e) { return e.ready(); });
}

double missionScrollExtent(std::size_t rows) {
  // Five rows scroll by 70 - 30 = 40 points, six by 110.
  return rows <= 4 ? 0 : static_cast<double>(rows - 4) * kMissionRowSpacing - 30;
}

DailyTap dailyTap(const DailyMission& mission) {
  if (mission.ready()) return DailyTap::claim;
  // A store field of whatever value rules out a jump. So store 1 with flag -1 leads to the gem
  // shop, while store 1 with flag 0 does nothing.
  if (mission.key.find("stamina") == std::string::npos && !mission.store && !isTicket(mission.key))
    return DailyTap::jump;
  if (mission.store == 1 && mission.flag <= -1) return DailyTap::gemShop;
  return DailyTap::none;
}

std::optional<Route> dailyJump(std::string_view key) {
  struct Jump {
    std::string_view key;
    Route route;
  };
  static constexpr std::array kJumps{
      Jump{"gachaCnt", routes::mode_gacha},     Jump{"trialCnt", routes::mode_trial},
      Jump{"timeriftCnt", routes::mode_exgate}, Jump{"arenaCnt", routes::mode_arena},
      Jump{"crusadeCnt", routes::mode_crusade}, Jump{"challengeCnt", routes::mode_challenge},
      Jump{"campClear", routes::mode_map},      Jump{"eliteClear", routes::mode_map},
      Jump{"skillCnt", routes::mode_hero},      Jump{"improveCnt", routes::mode_eqimp},
      Jump{"mercenaryCnt", routes::mode_guild}, Jump{"gvgCnt", routes::mode_guild},
  };
  for (const Jump& jump : kJumps) {
    if (jump.key == key) return jump.route;
  }
  return std::nullopt;
}

QuestTap questTap(const QuestEntry& quest) {
  // Checked first, so a finished quest is collected even when it has a stage to jump to.
  if (quest.ready()) return QuestTap::collect;
  return quest.campno != 0 ? QuestTap::stageJump : QuestTap::none;
}

bool questShowsProgress(const QuestEntry& quest) {
  if (!quest.now || !quest.max) return false;
  // A "chapter" quest with a max of 1 hides its count; with a max of 3 it shows one.
  const bool stageKind = quest.type == "chapter" || quest.type == "eliteGem" || quest.type == "eliteHero";
  return !(stageKind && *quest.max == 1);
}

// The first match wins, so one part at most is filled: flag -1 with 2 of 5 done shows "2/5" and no
// purchase note.
MissionCorner dailyCorner(const DailyMission& mission) {
  if (mission.now && mission.max)
    return {.progress = std::to_string(*mission.now) + "/" + std::to_string(*mission.max)};
  if (mission.lastday) return {.lastday = mission.lastday};
  return {.purchaseNote = mission.flag == -1};
}

// Fails only when the reply is not a JSON object; absent fields leave their parts empty.
std::optional<MissionClaim> readMissionClaim(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  MissionClaim claim;
  claim.name = (*json)["name"].text("");
  claim.rewards = readRewards((*json)["reward"].decoded());
  claim.heroes = readHeroGrants((*json)["Hero"]);
  const Json stages = (*json)["heroQuest"].decoded();
  for (const Json& stage : stages.items()) {
    // Stages without a number, or with one of 0 or less, are dropped.
    if (const auto no = stage["no"].integer(); no && *no > 0) claim.heroQuests.push_back(*no);
  }
  if (json->has("levelup")) claim.levelup = readLevelUp((*json)["levelup"]);
  return claim;
}

}  // namespace hm
