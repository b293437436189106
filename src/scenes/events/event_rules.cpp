/*
 * Reads the arena's and the cave's replies into plain values and answers questions about them. The
 * readers first ask replyObject for the reply's object and give nullopt without one, except
 * readBattleLog, which gives an empty log. Missing fields take defaults, and opponents, log rows
 * and heroes without a positive number are dropped. The functions after the readers work on their
 * arguments alone, apart from logTime, which also needs the device's time zone.
 */
#include "scenes/events/event_rules.h"

#include <ctime>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/reply_object.h"

namespace hm {
namespace {

HeroSummary teamHero(const Json& entry) {
  return HeroSummary{.no = entry["no"].integer(0),
                     .lv = entry["lv"].integer(1),
                     .rank = entry["rank"].integer(1),
                     .color = entry["color"].integer(1)};
}

// A team as a list, or as a map keyed by hero number in the reply's order; entries without a number are left out.
std::vector<HeroSummary> team(const Json& list) {
  std::vector<HeroSummary> heroes;
  const auto add = [&heroes](const Json& entry, std::optional<int> key) {
    HeroSummary hero = teamHero(entry);
    // The entry's own number wins, and the key steps in only when that is missing or not positive.
    // A map {"10031": {"lv": 5}} gives hero 10031 at level 5 with rank and color 1.
    if (hero.no <= 0 && key) hero.no = *key;
    if (hero.no > 0) heroes.push_back(hero);
  };
  if (list.isArray()) {
    for (const Json& entry : list.items()) add(entry, std::nullopt);
  } else if (list.isObject()) {
    for (const Json::Member& member : list.members()) add(member.value, Json(member.key).integer());
  }
  return heroes;
}

}  // namespace

// Keeps order and duplicates: "10031, 0,10032" is trimmed piece by piece, loses the 0 and gives
// 10031 and 10032.
std::vector<int> partyHeroes(std::string_view text) {
  std::vector<int> heroes;
  for (const std::string& piece : split(text, ",")) {
    const std::optional<int> no = toInt(trim(piece));
    if (no && *no > 0) heroes.push_back(*no);
  }
  return heroes;
}

std::optional<ArenaFront> readArenaFront(std::string_view reply) {
  const std::optional<Json> json = replyObject(reply);
  if (!json) return std::nullopt;
  ArenaFront front{.rank = (*json)["myrank"].integer(0),
                   .arenaWin = (*json)["arenaWin"].int64(0),
                   .power = (*json)["power"].integer(0),
                   .attack = partyHeroes((*json)["arena"].text("")),
                   .defence = partyHeroes((*json)["arenaDefense"].text(""))};
  for (const Json& entry : (*json)["list"].items()) {
    // wins is read without a default, so a reply that leaves it out stays distinct from 0 wins.
    ArenaOpponent opponent{.mid = entry["mid"].int64(0),
                           .name = entry["name"].text(""),
                           .lv = entry["lv"].integer(1),
                           .avatar = entry["avatar"].integer(0),
                           .rank = entry["rank"].integer(0),
                           .power = entry["power"].integer(0),
                           .heroes = team(entry["heros"]),
                           .vip = entry["vip"].integer(0) == 1,
                           .wins = entry["win"].int64()};
    if (opponent.mid > 0) front.opponents.push_back(std::move(opponent));
  }
  return front;
}

std::optional<std::vector<LogEntry>> readBattleLog(std::string_view reply) {
  std::vector<LogEntry> log;
  const std::optional<Json> json = replyObject(reply);
  if (!json) return log;
  for (const Json& entry : (*json)["list"].items()) {
    // A row without the attack key counts as the player's own attack, one without win as lost.
    LogEntry row{.id = entry["id"].int64(0),
                 .attacked = entry["attack"].integer(1) != 0,
                 .eid = entry["eid"].int64(0),
                 .name = entry["name"].text(""),
                 .lv = entry["lv"].integer(1),
                 .avatar = entry["avatar"].integer(0),
                 .won = entry["win"].integer(0) != 0,
                 .at = entry["at"].int64(0)};
    if (row.id > 0) log.push_back(std::move(row));
  }
  return log;
}

std::optional<CaveFront> readCaveFront(std::string_view reply) {
  const std::optional<Json> json = replyObject(reply);
  if (!json) return std::nullopt;
  // A missing state reads as collected, so caveStage answers idle rather than offering products to
  // collect.
  CaveFront front{.defenseParty = (*json)["defenseParty"].text(""),
                  .end = (*json)["end"].int64(0),
                  .collected = (*json)["state"].integer(1) != 0,
                  .perHour = readRewards((*json)["perHour"]),
                  .raids = (*json)["raids"].integer(0)};
  for (const Json& hours : (*json)["hours"].items()) {
    if (const std::optional<int> h = hours.integer(); h && *h > 0) front.hours.push_back(*h);
  }
  return front;
}

std::optional<std::int64_t> readCaveWork(std::string_view reply) {
  const std::optional<Json> json = replyObject(reply);
  if (!json) return std::nullopt;
  const std::optional<std::int64_t> end = (*json)["end"].int64();
  // An end of 0 stands for no period in CaveFront, so it cannot be the answer to one just started.
  if (!end || *end <= 0) return std::nullopt;
  return end;
}

std::optional<CaveHarvest> readCaveHarvest(std::string_view reply) {
  const std::optional<Json> json = replyObject(reply);
  if (!json) return std::nullopt;
  return CaveHarvest{.rewards = readRewards((*json)["reward"]), .money = (*json)["money"].int64()};
}

// With "end" a reply without an eid is still accepted. Any other state, a missing one included,
// needs a positive eid.
std::optional<RaidTarget> readRaidTarget(std::string_view reply) {
  const std::optional<Json> json = replyObject(reply);
  if (!json) return std::nullopt;
  RaidTarget target{.eid = (*json)["eid"].int64(0),
                    .name = (*json)["name"].text(""),
                    .lv = (*json)["lv"].integer(1),
                    .heroes = team((*json)["heroes"]),
                    .state = (*json)["state"].text(""),
                    .raids = (*json)["raids"].integer(0)};
  // A target to fight names its cave.
  if (target.state != "end" && target.eid <= 0) return std::nullopt;
  return target;
}

// Collected outranks the end, whatever its time. The end itself already counts as over: for end
// 1000, now 999 is working and now 1000 is ready.
CaveStage caveStage(const CaveFront& front, std::int64_t now) {
  if (front.collected || front.end <= 0) return CaveStage::idle;
  return front.end > now ? CaveStage::working : CaveStage::ready;
}

// An end of 1000 gives "1000,0" before collecting and "1000,1" after.
std::string caveEndText(std::int64_t end, bool collected) { return std::to_string(end) + (collected ? ",1" : ",0"); }

// A word not listed here plays "idle", just as the empty one does.
std::optional<std::string_view> raidMotion(std::string_view state) {
  if (state == "end") return std::nullopt;
  if (state == "win") return "die";
  if (state == "lose") return "victory";
  return "idle";
}

double raidHolderX(std::size_t k, std::size_t n) {
  constexpr double kSpacing = 60;
  // Half the row's width lies left of 160: three heroes stand at 100, 160 and 220, two at 130 and
  // 190. n becomes a double before the subtraction, so an n of 0 does not wrap round.
  const double first = 160 - kSpacing * (static_cast<double>(n) - 1) / 2;
  return first + kSpacing * static_cast<double>(k);
}

// Takes seconds since the epoch. The text needs 11 characters and its end mark, which fit the 16
// bytes; a longer format needs a larger buffer.
std::string logTime(std::int64_t at) {
  const std::time_t moment = static_cast<std::time_t>(at);
  std::tm local{};
  localtime_r(&moment, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m/%d %H:%M", &local);
  return text;
}

}  // namespace hm
