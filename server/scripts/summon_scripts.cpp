// The summon halls of gacha.php: each panel summons one hero or ten for gold or gems, and some offer a single
// summon free once their hours have passed since the last free one. Heroes are drawn by rank weights from the
// summon pool; one already owned comes as its soul stones.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <string>

#include "base/random.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::int64_t kHourSeconds = 3600;

// Time of the player's last free summon on this panel, in the same seconds as exchange.now. No row
// means he has never taken one, which freeIn reads as free now.
std::optional<std::int64_t> lastFree(Exchange& exchange, int mid, int panel) {
  SQLite::Statement query(exchange.db, "SELECT at FROM summon_free WHERE mid = ? AND panel = ?");
  query.bind(1, mid);
  query.bind(2, panel);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

// Seconds until the panel's single summon is free: 0 when it is free now, nothing when the panel has none.
std::optional<std::int64_t> freeIn(Exchange& exchange, int mid, const Json& panel) {
  // Hours that are missing, zero or negative all mean the panel offers no free summon.
  const std::int64_t hours = panel["freeHours"].int64(0);
  if (hours <= 0) return std::nullopt;
  const auto last = lastFree(exchange, mid, panel["id"].integer(0));
  if (!last) return 0;
  // With 24 hours, a last free summon at 1000000 and the clock at 1050000, 1000000 + 86400 -
  // 1050000 leaves 36400 seconds. Once the wait is over the difference turns negative, and max
  // holds it at 0.
  return std::max<std::int64_t>(0, *last + hours * kHourSeconds - exchange.now);
}

// An unknown id gives a null Json, which draw tests for. It is static because the function returns
// a reference, which must outlive the call.
const Json& panelNumbered(const World& world, int id) {
  static const Json none;
  for (const Json& panel : world.file("shop")["summons"].items()) {
    if (panel["id"].integer(0) == id) return panel;
  }
  return none;
}

Reply halls(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string_view hall = exchange.request["hall"].empty() ? "normal" : exchange.request["hall"];
  Json list = Json::array();
  for (const Json& panel : exchange.world.file("shop")["summons"].items()) {
    if (panel["hall"].text("") != hall) continue;
    const auto free = freeIn(exchange, player->mid, panel);
    // The two fields keep freeIn's three answers apart: free 1 with freeTime 0 is ready, free 0
    // with a positive freeTime is waiting, and freeTime -1 is a panel without free summons.
    list.push(Json::object({{"id", panel["id"].integer(0)},
                            {"currency", panel["currency"].text("gem")},
                            {"one", panel["one"].int64(0)},
                            {"ten", panel["ten"].int64(0)},
                            {"free", free && *free == 0 ? 1 : 0},
                            {"freeTime", free.value_or(-1)}}));
  }
  return Json::object({{"list", list}, {"gem", player->gem}, {"money", player->money}}).dump();
}

// Picks a rank by weight, then a hero evenly within that rank. Returns 0 when no rank that has
// heroes carries any weight.
int drawHero(Random& random, const World& world, const Json& weights) {
  const Json& pool = world.file("shop")["summonPool"];
  std::vector<const Json*> byRank[3];
  // Both ends of the pool's range are included; heroes ranked outside 1 to 3 are left out.
  for (int no = pool["first"].integer(0); no <= pool["last"].integer(0); ++no) {
    const Json& hero = world.hero(no);
    const int rank = hero["rank"].integer(0);
    if (rank >= 1 && rank <= 3) byRank[rank - 1].push_back(&hero);
  }
  int total = 0;
  for (std::size_t rank = 0; rank < 3; ++rank) {
    // weights index 0 belongs to rank 1. A rank without heroes adds nothing here and is skipped
    // again in the walk below; the two loops must agree, or a roll could run past the last rank.
    if (!byRank[rank].empty()) total += weights.at(rank).integer(0);
  }
  int roll = total > 0 ? random.between(0, total - 1) : 0;
  for (std::size_t rank = 0; rank < 3; ++rank) {
    if (byRank[rank].empty()) continue;
    // With weights 70, 25 and 5 and no hero of rank 3, total is 95. A roll of 80 becomes 10 after
    // rank 1 and -15 after rank 2, so rank 2 is drawn.
    roll -= weights.at(rank).integer(0);
    if (roll < 0) {
      const auto& heroes = byRank[rank];
      return (*heroes[static_cast<std::size_t>(random.between(0, static_cast<int>(heroes.size()) - 1))])["no"].integer(
          0);
    }
  }
  return 0;
}

Reply draw(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto id = exchange.request.number("id");
  const Json& panel = id ? panelNumbered(exchange.world, static_cast<int>(*id)) : Json();
  const auto count = exchange.request.number("cnt");
  if (panel.isNull() || !count || (*count != 1 && *count != 10)) return refused("no such summon");
  const auto free = freeIn(exchange, player->mid, panel);
  // Only a single summon can be free. A ten costs its full price even while the free one is ready,
  // and leaves that one unspent.
  const bool freeNow = *count == 1 && free && *free == 0;
  const std::int64_t price = freeNow ? 0 : panel[*count == 1 ? "one" : "ten"].int64(0);
  const bool gem = panel["currency"].text("gem") == "gem";
  // A reference into the player, so the subtraction below changes the very balance that savePlayer
  // stores and the answer reports.
  std::int64_t& purse = gem ? player->gem : player->money;
  // Checked before anything is written, so a short purse leaves the balance, the free summon and
  // the counters as they were.
  if (purse < price) return std::string("short");
  purse -= price;
  if (freeNow) {
    // Restarts the wait that freeIn measures. Paid summons never reach this, so they don't delay
    // the next free one.
    SQLite::Statement mark(exchange.db, "INSERT OR REPLACE INTO summon_free (mid, panel, at) VALUES (?, ?, ?)");
    mark.bind(1, player->mid);
    mark.bind(2, panel["id"].integer(0));
    mark.bind(3, exchange.now);
    mark.exec();
  }
  // Part of the seed, so that two summons by one player within the same second don't start from
  // the same one; countUse below moves it on.
  const int made = usesToday(exchange, player->mid, "summon");
  Random random(static_cast<std::uint64_t>(exchange.now) * 1'000'003u +
                static_cast<std::uint64_t>(player->mid) * 7919u + static_cast<std::uint64_t>(made));
  Json granted = Json::array();
  for (int i = 0; i < *count; ++i) {
    const int no = drawHero(random, exchange.world, panel["weights"]);
    if (no > 0) granted.push(grantHero(exchange, *player, no));
  }
  // A ten counts as one use here but as ten towards the mission.
  countUse(exchange, player->mid, "summon");
  countMission(exchange, player->mid, "gachaCnt", static_cast<int>(*count));
  savePlayer(exchange.db, *player);
  return Json::object({{"Hero", granted}, {"gem", player->gem}, {"money", player->money}}).dump();
}

}  // namespace

// Looks through the panels of every hall, unlike halls, and stops at the first one ready.
bool freeSummonWaiting(Exchange& exchange, int mid) {
  for (const Json& panel : exchange.world.file("shop")["summons"].items()) {
    const auto free = freeIn(exchange, mid, panel);
    if (free && *free == 0) return true;
  }
  return false;
}

Reply summon(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", halls}, Verb{"draw", draw}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
