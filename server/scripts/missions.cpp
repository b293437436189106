// The daily missions and the quests: what each asks, how far the player has come and whether its reward waits; and
// the claim, which grants the reward once. Daily missions count the server day and start afresh when it turns;
// quests last, each shown once the one before it is collected.
#include <array>
#include <string>

#include "server/clock.h"
#include "server/rules/campaign_progress.h"
#include "server/rules/grants.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/reward_lists.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

const Json& missionWorld(const Exchange& exchange) { return exchange.world.file("missions"); }

// On day 812 the key "arena" gives "812:arena". The day is part of the reference, so yesterday's
// claim no longer matches once the day turns, and nothing has to be cleared.
std::string dayRef(const Exchange& exchange, std::string_view key) {
  return std::to_string(serverDate(exchange.now).day) + ":" + std::string(key);
}

// Only looks, and records nothing. It must be asked with the same kind and reference that
// claimOnce is given, or a collected reward would be offered again.
bool claimed(Exchange& exchange, int mid, std::string_view kind, const std::string& ref) {
  SQLite::Statement query(exchange.db, "SELECT 1 FROM claims WHERE mid = ? AND kind = ? AND ref = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  query.bind(3, ref);
  return query.executeStep();
}

// now and max are empty for a mission that goes by hours, and dailyList then leaves them out.
// questProgress fills both, and questList relies on that when it reads them unchecked.
struct Progress {
  std::optional<std::int64_t> now, max;
  bool ready = false;
};

// A daily mission: counted missions are ready at their count; a stamina mission within its hours.
Progress dailyProgress(Exchange& exchange, const Player& player, const Json& mission) {
  const Json& hours = mission["hours"];
  if (hours.isArray()) {
    const int hour = serverDate(exchange.now).hour;
    // The first hour counts and the last does not: [12, 14] is ready from 12:00 to 13:59. The span
    // must lie within one day, since a start above the end is never met.
    return {.ready = hour >= hours.at(0).integer(0) && hour < hours.at(1).integer(0)};
  }
  const std::int64_t max = mission["max"].int64(1);
  const std::int64_t done = missionCount(exchange, player.mid, mission["key"].text("")).today;
  // The count shown stops at the goal: 7 done of 5 reads 5 of 5. Readiness is judged on the full
  // count.
  return {.now = std::min(done, max), .max = max, .ready = done >= max};
}

// The missions offered at the player's level and not yet claimed today.
Json dailyList(Exchange& exchange, const Player& player) {
  const std::string language = languageOf(exchange, player);
  Json list = Json::object();
  for (const Json& mission : missionWorld(exchange)["daily"].items()) {
    const std::string key = mission["key"].text("");
    // The level is tested first, which spares the claims query for missions not yet offered.
    if (player.lv < mission["lv"].integer(1) || claimed(exchange, player.mid, "daily", dayRef(exchange, key))) continue;
    const Progress progress = dailyProgress(exchange, player, mission);
    Json entry = Json::object({{"name", inLanguage(mission["name"], language)},
                               {"info", inLanguage(mission["info"], language)},
                               {"flag", progress.ready ? 1 : 0},
                               {"reward", rewardRows(mission["reward"], "t")}});
    if (progress.now) entry.set("now", *progress.now).set("max", *progress.max);
    list.set(key, std::move(entry));
  }
  return list;
}

Reply checkDaily(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return dailyList(exchange, *player).dump();
}

// The answer to a claim: the rewards as granted, the heroes, the level-up and the mission's name.
Json claimReply(const Json& rewards, const Granted& granted, const std::string& name) {
  Json reply = Json::object({{"reward", rewardRows(rewards, "t")}, {"name", name}});
  if (granted.heroes.size() > 0) reply.set("Hero", granted.heroes);
  if (!granted.levelup.isNull()) reply.set("levelup", granted.levelup);
  return reply;
}

Reply claimDaily(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string key(exchange.request["p"]);
  // Building the list afresh repeats every condition at the moment of the claim: the level, the
  // day's earlier claim and the progress. A key that is unknown, too high or already claimed is
  // missing from it and is refused.
  const Json list = dailyList(exchange, *player);
  const Json& entry = list[key];
  if (entry.isNull() || entry["flag"].integer(0) != 1) return refused("no mission ready");
  // The claim is recorded before the reward is granted, so a repeated request for the same day
  // stops here.
  if (!claimOnce(exchange, player->mid, "daily", dayRef(exchange, key))) return refused("claimed already");
  // The list entry carries the reward only as rows shaped for the game, so the mission is looked
  // up again for the reward that grantList takes.
  for (const Json& mission : missionWorld(exchange)["daily"].items()) {
    if (mission["key"].text("") != key) continue;
    const Granted granted = grantList(exchange, *player, mission["reward"]);
    return claimReply(mission["reward"], granted, entry["name"].text("")).dump();
  }
  return refused("no such mission");
}

// A quest's progress: stages by their clear, the level by the player's, other kinds by their count in all.
Progress questProgress(Exchange& exchange, const Player& player, const Json& quest, const CampaignProgress& campaign) {
  const std::string type = quest["type"].text("");
  const std::int64_t max = quest["max"].int64(1);
  std::int64_t now = 0;
  // A stage is either cleared or not, so now is 1 or 0, and such a quest is ready on its clear
  // with the default max of 1.
  if (type == "chapter" || type == "eliteGem" || type == "eliteHero") {
    now = campaign.cleared.contains(quest["campno"].integer(0)) ? 1 : 0;
  } else if (type == "level") {
    now = player.lv;
  } else {
    // The quest's type is itself the key of the counter. The total is used here, where daily
    // missions use today's count.
    now = missionCount(exchange, player.mid, type).total;
  }
  // A level quest with max 30 shows 30 of 30 to a player at level 37, and is ready.
  return {.now = std::min(now, max), .max = max, .ready = now >= max};
}

// The text under which a quest's claim is kept. collectQuest builds the same text from the
// requested number, and a follower's "after" must match it too.
std::string questRef(const Json& quest) { return std::to_string(quest["no"].integer(0)); }

Json questList(Exchange& exchange, const Player& player) {
  const std::string language = languageOf(exchange, player);
  // Loaded once before the loop and shared by all the quests, instead of once for each.
  const CampaignProgress campaign = loadProgress(exchange.db, exchange.world, player.mid);
  Json list = Json::array();
  for (const Json& quest : missionWorld(exchange)["quests"].items()) {
    if (claimed(exchange, player.mid, "quest", questRef(quest))) continue;
    // A quest with "after" set to "2" stays hidden until quest 2 is collected; being done is not
    // enough. One without "after" is shown from the start.
    if (quest.has("after") && !claimed(exchange, player.mid, "quest", quest["after"].text("0"))) continue;
    const Progress progress = questProgress(exchange, player, quest, campaign);
    Json entry = Json::object({{"no", quest["no"].integer(0)},
                               {"name", inLanguage(quest["name"], language)},
                               {"info", inLanguage(quest["info"], language)},
                               {"type", quest["type"].text("")},
                               {"target", quest["target"].text("")},
                               {"now", *progress.now},
                               {"max", *progress.max},
                               {"flag", progress.ready ? 1 : 0},
                               {"campno", quest["campno"].integer(0)},
                               {"reward", rewardRows(quest["reward"], "t")}});
    list.push(std::move(entry));
  }
  return list;
}

Reply checkQuests(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return questList(exchange, *player).dump();
}

// The number is sought in the player's current list, so a quest already collected, or whose
// predecessor is not, is answered as no such quest. Only a listed quest with its flag set goes on
// to the claim.
Reply collectQuest(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number("no");
  if (!no) return refused("no such quest");
  const Json list = questList(exchange, *player);
  for (const Json& entry : list.items()) {
    if (entry["no"].integer(0) != *no) continue;
    if (entry["flag"].integer(0) != 1) return refused("quest not done");
    // Recorded before the grant, as for the daily missions, but without a day in the reference, so
    // it holds for good.
    if (!claimOnce(exchange, player->mid, "quest", std::to_string(*no))) return refused("collected already");
    for (const Json& quest : missionWorld(exchange)["quests"].items()) {
      if (quest["no"].integer(0) != *no) continue;
      const Granted granted = grantList(exchange, *player, quest["reward"]);
      return claimReply(quest["reward"], granted, entry["name"].text("")).dump();
    }
  }
  return refused("no such quest");
}

}  // namespace

Reply dailyEvent(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", checkDaily}, Verb{"get", claimDaily}};
  return dispatch(exchange, "t", kVerbs);
}

Reply quest(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", checkQuests}, Verb{"get", collectQuest}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
