// The campaign's stages before a fight: the stage record the stage screen shows, raids of stages cleared with three
// stars, and buying back an elite stage's chances with gems. Elite chances and retries start afresh each server day.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <optional>
#include <string>

#include "base/random.h"
#include "base/strings.h"
#include "server/clock.h"
#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// A player's standing on one stage. The stars last, while the chances left and the buybacks used
// count for a single server day.
struct StageRecord {
  int star = 0;
  int chance = 0;
  int resets = 0;
};

const Json& stageRules(const Exchange& exchange) { return exchange.world.file("stage_info"); }

int eliteChances(const Exchange& exchange) { return stageRules(exchange)["elite"]["chances"].integer(3); }

// Without a row the stage has no stars and full chances. A row of an earlier day keeps its stars
// alone: 3 stars, 0 chances and 2 resets saved yesterday read today as 3 stars, full chances and 0
// resets. Nothing is written here; the stored row stays old until the next saveRecord.
StageRecord loadRecord(Exchange& exchange, int mid, int no) {
  const std::int64_t today = serverDate(exchange.now).day;
  SQLite::Statement query(exchange.db, "SELECT star, chance, resets, day FROM stage_records WHERE mid = ? AND no = ?");
  query.bind(1, mid);
  query.bind(2, no);
  StageRecord record{.chance = eliteChances(exchange)};
  if (!query.executeStep()) return record;
  record.star = query.getColumn(0).getInt();
  if (query.getColumn(3).getInt64() == today) {
    record.chance = query.getColumn(1).getInt();
    record.resets = query.getColumn(2).getInt();
  }
  return record;
}

// Replaces the whole row and stamps it with today. Pass a record that came from loadRecord, since
// a newly made one would wipe the stars.
void saveRecord(Exchange& exchange, int mid, int no, const StageRecord& record) {
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO stage_records (mid, no, star, chance, resets, day)"
                          " VALUES (?, ?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, no);
  write.bind(3, record.star);
  write.bind(4, record.chance);
  write.bind(5, record.resets);
  write.bind(6, serverDate(exchange.now).day);
  write.exec();
}

// Levels outside the table use its nearest end: with retries 0, 1, 2, a VIP level of 5 gets 2 and
// a negative one gets 0. The empty table has to be caught first, because its size minus one would
// wrap around.
int retriesAllowed(const Exchange& exchange, int vipLevel) {
  const Json& byVip = stageRules(exchange)["elite"]["retriesByVip"];
  if (byVip.size() == 0) return 0;
  return byVip.at(std::min<std::size_t>(static_cast<std::size_t>(std::max(0, vipLevel)), byVip.size() - 1)).integer(0);
}

// The first VIP level above the player's that allows more retries a day than his own, when there is one. Only the
// levels a player can reach count, however far the table of retries runs.
std::optional<int> vipForMoreRetries(const Exchange& exchange, int vipLevel) {
  const int allowed = retriesAllowed(exchange, vipLevel);
  const int levels = static_cast<int>(exchange.world.file("levels")["vip"].size());
  // Levels that allow no more than the present one are passed over. With retries 0, 0, 1, 1, 2, a
  // player at VIP 2 has 1, so level 3 is skipped and 4 is returned.
  for (int vip = std::max(0, vipLevel) + 1; vip < levels; ++vip)
    if (retriesAllowed(exchange, vip) > allowed) return vip;
  return std::nullopt;
}

// Builds the stage screen from the stage, the shared rules and the player's record, without saving
// anything.
Json stageRecordJson(Exchange& exchange, const Player& player, const Json& stage) {
  const int no = stage["no"].integer(0);
  const StageRecord record = loadRecord(exchange, player.mid, no);
  const std::string language = languageOf(exchange, player);
  const Json& chapter = stageRules(exchange)["chapters"][std::to_string(stage["chapter"].integer(1))];
  const Json& raid = stageRules(exchange)["raid"];
  const int type = stage["type"].integer(0);
  const Json enemies = stageEnemyRow(stage);
  Json drops = Json::object();
  int position = 0;
  // The drops go out as an object keyed by position from 1, not as an array: two drops get the
  // keys 1 and 2, each holding an item number.
  for (const Json& drop : stage["drops"].items()) drops.set(std::to_string(++position), drop["no"].integer(0));
  Json reply = Json::object({{"stageno", std::to_string(no)},
                             {"name", inLanguage(stage["name"], language)},
                             {"type", type},
                             {"star", record.star},
                             {"info", inLanguage(chapter["info"], language)},
                             {"level", stage["playerLevel"].integer(1)},
                             {"enemy", enemies},
                             {"drop", drops},
                             {"stamina", stage["stamina"].integer(0)},
                             {"raidcnt", itemQuantity(exchange.db, player.mid, raid["ticket"].integer(0))},
                             {"raid", raid["allowance"].integer(0)},
                             {"raidlv1", raid["onceVip"].integer(0)},
                             {"raidlv10", raid["tenVip"].integer(0)}});
  // Type 1 marks an elite stage. Other stages have no daily chances, so these fields are left out
  // for them.
  if (type == 1) {
    const int allowed = retriesAllowed(exchange, player.vipLevel);
    reply.set("chance", std::to_string(record.chance));
    // Becomes 1 when the chances are used up and a retry is still allowed, the same two conditions
    // that vipChance asks for on a purchase. With one chance left it stays 0.
    reply.set("eliteReset", std::to_string(record.chance <= 0 && record.resets < allowed ? 1 : 0));
    if (const auto vip = vipForMoreRetries(exchange, player.vipLevel)) {
      const std::string text = inLanguage(stageRules(exchange)["elite"]["vipText"], language);
      reply.set("eliteRe", *vip).set("eliteReTxt", replaceAll(text, "{1}", std::to_string(*vip)));
    }
  }
  return reply;
}

// Serves both stage screens, which differ just in the request key that carries the stage number.
Reply stageReply(Exchange& exchange, std::string_view key) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number(key);
  if (!no) return refused("no stage named");
  const Json& stage = exchange.world.stage(static_cast<int>(*no));
  if (stage.isNull()) return refused("no such stage");
  return stageRecordJson(exchange, *player, stage).dump();
}

// One run's drops, each by its rate in a hundred.
Json rollDrops(Random& random, const Json& stage) {
  Json drop = Json::object();
  for (const Json& entry : stage["drops"].items()) {
    // The roll runs from 1 to 100, so a rate of 25 hits on 1 to 25, a rate of 0 misses on all
    // rolls and 100 hits on all. Entries are rolled independently, so a run may drop several items
    // or none.
    if (random.between(1, 100) <= entry["rate"].integer(0)) drop.set(std::to_string(entry["no"].integer(0)), 1);
  }
  return drop;
}

}  // namespace

Reply stagePrepare(Exchange& exchange) { return stageReply(exchange, "cid"); }
Reply stageNode(Exchange& exchange) { return stageReply(exchange, "no"); }

// Each run costs the stage's stamina and one ticket, and on an elite stage one chance; its experience and gold go to
// the player at once and its drops to the bag.
Reply campaignRaid(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number("cid");
  const auto count = exchange.request.number("ctime");
  const Json& raid = stageRules(exchange)["raid"];
  // The upper limit, 30 unless the rules say otherwise, bounds the reward loop and the stamina
  // total as well as the request.
  if (!no || !count || *count < 1 || *count > raid["maxCount"].integer(30)) return refused("no such raid");
  const Json& stage = exchange.world.stage(static_cast<int>(*no));
  // Stages of type -1 cannot be raided and are refused as if they did not exist.
  if (stage.isNull() || stage["type"].integer(0) == -1) return refused("no such stage");
  const int runs = static_cast<int>(*count);
  StageRecord record = loadRecord(exchange, player->mid, static_cast<int>(*no));
  const int ticket = raid["ticket"].integer(0);
  // The stamina for all runs together: 5 runs at 6 stamina need 30 at once.
  const int cost = stage["stamina"].integer(0) * runs;
  const bool elite = stage["type"].integer(0) == 1;
  // The checks cover the whole raid before anything is taken, so it runs in full or not at all.
  // Tickets for 4 runs do not buy 4 out of 5.
  if (record.star < 3) return refused("not cleared with three stars");
  if (itemQuantity(exchange.db, player->mid, ticket) < runs) return refused("too few tickets");
  if (player->stamina < cost) return refused("too little stamina");
  if (elite && record.chance < runs) return refused("no chances left");

  player->stamina -= cost;
  addItem(exchange.db, player->mid, ticket, -runs);
  // A raid runs the stage again without the fight; each run counts as a clear.
  countFight(exchange, player->mid, "campaign", elite, runs);
  // Just elite stages use up chances, so other records need no save. The record loaded above
  // carries the stars through the rewrite.
  if (elite) {
    record.chance -= runs;
    saveRecord(exchange, player->mid, static_cast<int>(*no), record);
  }
  // These values are taken after the stamina is paid and before experience is added, so the
  // level-up report compares the player right before and right after the rewards.
  const int levelBefore = player->lv;
  const int staminaBefore = player->stamina;
  const int capBefore = staminaCap(exchange.world, player->lv);
  const int unitBefore = heroLevelCap(exchange.world, player->lv);
  // Made once for the whole raid. Seeded inside the loop it would give identical drops for each
  // run, since the time and the player do not change.
  Random random(static_cast<std::uint64_t>(exchange.now) * 1'000'003u + static_cast<std::uint64_t>(player->mid));
  Json list = Json::array();
  for (int run = 0; run < runs; ++run) {
    const Json& reward = stage["reward"];
    Json drop = rollDrops(random, stage);
    // The keys are item numbers written as text by rollDrops, so they are turned back into
    // numbers. Items go to the bag here, while gold and experience gather in the Player until
    // savePlayer below.
    for (const Json::Member& item : drop.members())
      addItem(exchange.db, player->mid, std::stoi(item.key), item.value.int64(1));
    player->money += reward["money"].int64(0);
    addPlayerExp(exchange.world, *player, reward["exp"].int64(0));
    list.push(Json::object({{"exp", reward["exp"].int64(0)}, {"gold", reward["money"].int64(0)}, {"drop", drop}}));
  }
  savePlayer(exchange.db, *player);
  Json reply = Json::object({{"list", list}});
  // Compares the levels before and after all runs, so a raid that lifts a player from 10 to 12
  // reports one rise with 10 and 12.
  if (player->lv > levelBefore) {
    reply.set("levelup", Json::object({{"bLv", levelBefore},
                                       {"aLv", player->lv},
                                       {"bStamina", staminaBefore},
                                       {"aStamina", player->stamina},
                                       {"bStaminaMax", capBefore},
                                       {"aStaminaMax", staminaCap(exchange.world, player->lv)},
                                       {"bUnitLv", unitBefore},
                                       {"aUnitLv", heroLevelCap(exchange.world, player->lv)}}));
  }
  return reply.dump();
}

// The chances of a spent elite stage, bought back whole; each retry of the day costs more.
Reply vipChance(Exchange& exchange) {
  // The script also handles wallet trades; t@elite alone belongs to the stage chances.
  if (exchange.request["t"] != "elite") return walletTrade(exchange);
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number("cid");
  // Without a stage number an empty value stands in and the next line refuses it, so the number is
  // not read while missing. The reference keeps the temporary alive to the end of the function.
  const Json& stage = no ? exchange.world.stage(static_cast<int>(*no)) : Json();
  if (stage.isNull() || stage["type"].integer(0) != 1) return refused("no elite stage");
  StageRecord record = loadRecord(exchange, player->mid, static_cast<int>(*no));
  const int allowed = retriesAllowed(exchange, player->vipLevel);
  const Json& prices = stageRules(exchange)["elite"]["prices"];
  // The buybacks already made today choose the price, and the last price holds from then on. With
  // prices 50, 100 and 200 the first costs 50, the third 200 and the fifth 200 again.
  const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(record.resets), prices.size() - 1);
  const std::int64_t price = prices.at(step).int64(0);
  const int left = std::max(0, allowed - record.resets);
  // Shows the price and the retries left, and changes nothing.
  if (exchange.request["p"] == "check") return Json::object({{"useGem", price}, {"lastRtChance", left}}).dump();
  if (exchange.request["p"] != "buy") return refused("no such step");
  // Chances can be bought back when the last one is spent, not before. This answer is a plain
  // word, unlike the refusal for missing gems.
  if (left <= 0 || record.chance > 0) return std::string("short");
  if (player->gem < price) return refused("too few gems");
  player->gem -= price;
  // Set to the full number, not added to. Raising the reset count in the same save uses up a retry
  // and moves the next purchase one price further.
  record.chance = eliteChances(exchange);
  ++record.resets;
  saveRecord(exchange, player->mid, static_cast<int>(*no), record);
  savePlayer(exchange.db, *player);
  return Json::object({{"gem", player->gem}}).dump();
}

}  // namespace hm::server::scripts
