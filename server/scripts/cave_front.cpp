// The potion cave: a work period of a few hours whose products are collected once it is over, the party that
// defends the cave, and the raids on other players' caves, a few each server day. A raid's target stays until the
// player asks for the next one after fighting it.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/clock.h"
#include "server/rules/grants.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/event_fronts.h"
#include "server/scripts/scripts.h"
#include "server/scripts/standings.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Keeps one work row and one raid row per player and answers the cave's requests from them. A work
// row goes from running to due to collected, and a new period can start only from the last state.
// A raid row holds the current target, its result and the day's count; caveRaid draws the target,
// settleRaid writes the result, and the next draw carries the count forward. Functions that read
// or write these two tables run makeTables first, so the tables exist before the first query.
// Quantities, hours and limits come from the world's cave file.
void makeTables(SQLite::Database& db) {
  db.exec(
      "CREATE TABLE IF NOT EXISTS cave_work (mid INTEGER PRIMARY KEY, until INTEGER NOT NULL, hours INTEGER NOT NULL, "
      "collected INTEGER NOT NULL DEFAULT 0)");
  db.exec(
      "CREATE TABLE IF NOT EXISTS cave_raids (mid INTEGER PRIMARY KEY, eid INTEGER NOT NULL, state TEXT NOT NULL, "
      "day INTEGER NOT NULL, done INTEGER NOT NULL DEFAULT 0)");
}

const Json& cave(const Exchange& exchange) { return exchange.world.file("cave"); }

// The defaults describe a cave that was never put to work: collected is true, so caveFront can
// show a player without a row as idle.
struct Work {
  std::int64_t until = 0;
  int hours = 0;
  bool collected = true;
};

std::optional<Work> workOf(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT until, hours, collected FROM cave_work WHERE mid = ?");
  query.bind(1, mid);
  if (!query.executeStep()) return std::nullopt;
  return Work{query.getColumn(0).getInt64(), query.getColumn(1).getInt(), query.getColumn(2).getInt() != 0};
}

// `done` counts the raids fought on `day`, not in total, so it means nothing without comparing the
// day first; raidsToday does that.
struct Raid {
  std::int64_t eid = 0;
  std::string state;  // "" until fought, then "win" or "lose"
  std::int64_t day = 0;
  int done = 0;
};

std::optional<Raid> raidOf(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, "SELECT eid, state, day, done FROM cave_raids WHERE mid = ?");
  query.bind(1, mid);
  if (!query.executeStep()) return std::nullopt;
  return Raid{query.getColumn(0).getInt64(), query.getColumn(1).getString(), query.getColumn(2).getInt64(),
              query.getColumn(3).getInt()};
}

// The whole row is replaced, so the caller must pass on `day` and `done` as well; leaving them at
// their defaults would reset the day's count.
void saveRaid(Exchange& exchange, int mid, const Raid& raid) {
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO cave_raids (mid, eid, state, day, done) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, raid.eid);
  write.bind(3, raid.state);
  write.bind(4, raid.day);
  write.bind(5, raid.done);
  write.exec();
}

// The raids fought on the server day of `now`.
int raidsToday(const std::optional<Raid>& raid, std::int64_t today) {
  // The count needs no nightly reset: a row with 2 raids from yesterday reads as 0 today, because
  // its day differs. No row reads as 0 too.
  return raid && raid->day == today ? raid->done : 0;
}

// A cave to raid: another player near the raider's level with a team, drawn afresh for each raid of the day.
std::optional<std::int64_t> drawTarget(Exchange& exchange, const Player& player, std::int64_t today, int done,
                                       std::int64_t previous) {
  // With a reach of 10, a raider of level 30 can draw caves up to level 40.
  const int reach = cave(exchange)["raidLevelReach"].integer(10);
  refreshStandings(exchange);
  // The arena's ranked players in its order, read by the index rather than one by one.
  const std::string pool =
      " FROM standings WHERE arena_ranked = 1 AND mid != :mid AND mid != :previous AND lv <= :reach";
  SQLite::Statement count(exchange.db, "SELECT COUNT(*)" + pool);
  count.bind(":mid", player.mid);
  count.bind(":previous", previous);
  count.bind(":reach", player.lv + reach);
  count.executeStep();
  const std::int64_t size = count.getColumn(0).getInt64();
  // Leaving here on an empty pool also keeps the remainder below from dividing by zero.
  if (size == 0) return std::nullopt;
  // The pick is computed rather than random, so the same day, player, count and pool size give the
  // same place. For day 20000, player 5, one raid done and 10 caves: 620000 + 85 + 7 = 620092, and
  // the remainder 2 takes the third row.
  const std::int64_t pick = (today * 31 + player.mid * 17 + done * 7) % size;
  // The account number breaks ties in power; without it the order of equals, and so the row at the
  // offset, would not be fixed.
  SQLite::Statement at(exchange.db, "SELECT mid" + pool + " ORDER BY arena_power DESC, mid LIMIT 1 OFFSET :pick");
  at.bind(":mid", player.mid);
  at.bind(":previous", previous);
  at.bind(":reach", player.lv + reach);
  at.bind(":pick", pick);
  if (!at.executeStep()) return std::nullopt;
  return at.getColumn(0).getInt64();
}

}  // namespace

// Writes the result of a fight into the raid row. It counts only for the stored target and only
// while that target has no result, so a repeated report neither changes the outcome nor uses up
// another raid.
void settleRaid(Exchange& exchange, int mid, std::int64_t eid, bool won) {
  makeTables(exchange.db);
  std::optional<Raid> raid = raidOf(exchange, mid);
  if (!raid || raid->eid != eid || !raid->state.empty()) return;
  const std::int64_t today = serverDate(exchange.now).day;
  // The raid counts for the day it is settled, not the day it was drawn. A target drawn yesterday
  // with 2 raids done and fought today gives 0 + 1 = 1. The count has to be taken before `day` is
  // overwritten on the next line.
  raid->done = raidsToday(raid, today) + 1;
  raid->day = today;
  raid->state = won ? "win" : "lose";
  saveRaid(exchange, mid, *raid);
}

Reply caveFront(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  makeTables(exchange.db);
  // Without a row this gives end 0, hours 0 and state 1, the same state as a cave whose products
  // were collected.
  const Work work = workOf(exchange, player->mid).value_or(Work{});
  SQLite::Statement party(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = 'caveDefense'");
  party.bind(1, player->mid);
  const std::string defence = party.executeStep() ? party.getColumn(0).getString() : std::string();
  const int limit = cave(exchange)["raidsPerDay"].integer(3);
  const int done = raidsToday(raidOf(exchange, player->mid), serverDate(exchange.now).day);
  return Json::object({{"defenseParty", defence},
                       {"end", work.until},
                       {"state", work.collected ? 1 : 0},
                       {"hours", cave(exchange)["hours"]},
                       {"perHour", cave(exchange)["perHour"]},
                       {"raids", std::max(0, limit - done)}})
      .dump();
}

Reply caveWork(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  makeTables(exchange.db);
  const auto hours = exchange.request.number("hours");
  const Json& offered = cave(exchange)["hours"];
  // The request must match one of the offered periods. A missing number matches none, so past the
  // refusal below `hours` is known to hold a value.
  const auto listed = std::find_if(offered.items().begin(), offered.items().end(),
                                   [&](const Json& h) { return hours && h.int64(0) == *hours; });
  if (listed == offered.items().end()) return refused("no such work period");
  // The write below replaces the row, so a period still running or not yet collected must be
  // refused here or its products would be lost.
  if (const std::optional<Work> work = workOf(exchange, player->mid); work && !work->collected) {
    return refused("the cave is at work or its products wait");
  }
  // Times are in seconds: a period of 8 hours ends 28800 after now.
  const std::int64_t until = exchange.now + 3600 * *hours;
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO cave_work (mid, until, hours, collected) VALUES (?, ?, ?, 0)");
  write.bind(1, player->mid);
  write.bind(2, until);
  write.bind(3, static_cast<int>(*hours));
  write.exec();
  return Json::object({{"end", until}, {"hours", *hours}}).dump();
}

Reply caveCollect(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  makeTables(exchange.db);
  const std::optional<Work> work = workOf(exchange, player->mid);
  if (!work || work->collected) return refused("nothing to collect");
  if (work->until > exchange.now) return refused("the cave is still at work");
  Json products = Json::array();
  for (const Json& product : cave(exchange)["perHour"].items()) {
    Json entry = product;
    // The pay follows the hours chosen at the start, however late the player collects: 5 an hour
    // over 8 hours gives 40.
    entry.set("qty", product["qty"].int64(0) * work->hours);
    products.push(entry);
  }
  const Json granted = grantRewards(exchange, *player, products);
  savePlayer(exchange.db, *player);
  // The row stays and is only marked. The mark refuses a second collection and lets caveWork start
  // the next period.
  SQLite::Statement mark(exchange.db, "UPDATE cave_work SET collected = 1 WHERE mid = ?");
  mark.bind(1, player->mid);
  mark.exec();
  return Json::object({{"reward", granted}, {"end", work->until}, {"money", player->money}}).dump();
}

Reply caveRaid(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  makeTables(exchange.db);
  const std::int64_t today = serverDate(exchange.now).day;
  const int limit = cave(exchange)["raidsPerDay"].integer(3);
  std::optional<Raid> raid = raidOf(exchange, player->mid);
  // Taken before the row may be replaced, since the new target must inherit today's count.
  const int done = raidsToday(raid, today);
  const bool fought = raid && !raid->state.empty();
  // A fought target gives way to the next when the player asks, or by itself once its day is over.
  if (!raid || (fought && (exchange.request["next"] == "1" || raid->day != today))) {
    // This one answer serves both a day whose raids are used up and a pool with no cave to draw;
    // in the second case the raids left may still be above 0.
    Json reply = Json::object({{"state", "end"}, {"heroes", Json::object()}, {"raids", std::max(0, limit - done)}});
    if (done >= limit) return reply.dump();
    const std::optional<std::int64_t> target = drawTarget(exchange, *player, today, done, raid ? raid->eid : 0);
    if (!target) return reply.dump();
    // The empty state marks the target as unfought, which is what settleRaid looks for.
    raid = Raid{.eid = *target, .state = "", .day = today, .done = done};
    saveRaid(exchange, player->mid, *raid);
  }
  const std::optional<Player> owner = loadPlayer(exchange.db, static_cast<int>(raid->eid));
  if (!owner) return refused("no such cave");
  Json heroes = Json::object();
  for (const HeroRow& hero : defendingTeam(exchange, owner->mid, 0, "caveDefense")) {
    heroes.set(std::to_string(hero.no), heroSummary(hero));
  }
  return Json::object({{"eid", owner->mid},
                       {"name", owner->name},
                       {"lv", owner->lv},
                       {"avatar", owner->avatar},
                       {"heroes", heroes},
                       {"state", raid->state},
                       {"raids", std::max(0, limit - done)}})
      .dump();
}

Reply caveLog(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return Json::object({{"list", battleLog(exchange, *player, 3)}}).dump();
}

}  // namespace hm::server::scripts
