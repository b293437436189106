/*
 * Hands out what a player gains. Items, soul pieces and heroes are written to the database at
 * once, while money, gems, stamina, experience and VIP change only the `Player` in memory, so the
 * caller must save that record for a reward list to take full effect. Nothing here checks for
 * repeats except `claimOnce`, which the caller asks before granting.
 */
#include "server/rules/grants.h"

#include <SQLiteCpp/Statement.h>

#include "server/rules/experience.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/world.h"

namespace hm::server {
namespace {

constexpr int kFirstSoul = 30000;
constexpr int kLastSoul = 39999;

// Decides which table holds a number, for reading and writing alike, so both must ask it. Both
// ends belong to the range: 39999 is a soul and 40000 an ordinary item.
bool isDragonSoul(int no) { return no >= kFirstSoul && no <= kLastSoul; }

}  // namespace

bool claimOnce(Exchange& exchange, int mid, std::string_view kind, std::string_view ref) {
  SQLite::Statement claim(exchange.db, "INSERT OR IGNORE INTO claims (mid, kind, ref, at) VALUES (?, ?, ?, ?)");
  claim.bind(1, mid);
  claim.bind(2, std::string(kind));
  claim.bind(3, std::string(ref));
  claim.bind(4, exchange.now);
  // An insert ignored because of a conflict changes 0 rows, a new claim changes 1. Checking and
  // marking are thus one statement, with no gap between a lookup and a write.
  return claim.exec() == 1;
}

std::int64_t itemQuantity(SQLite::Database& db, int mid, int no) {
  SQLite::Statement query(db, isDragonSoul(no) ? "SELECT qty FROM dragon_souls WHERE mid = ? AND no = ?"
                                               : "SELECT qty FROM items WHERE mid = ? AND no = ?");
  query.bind(1, mid);
  query.bind(2, no);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

// A negative `delta` takes away, and the quantity stops at 0 without an error: 3 held and -5 added
// leaves 0. Callers that spend must therefore check `itemQuantity` first. The result is read back
// because the stop can make it differ from a plain sum.
std::int64_t addItem(SQLite::Database& db, int mid, int no, std::int64_t delta) {
  SQLite::Statement add(db, isDragonSoul(no) ? "INSERT INTO dragon_souls (mid, no, qty) VALUES (?1, ?2, MAX(0, ?3))"
                                               " ON CONFLICT (mid, no) DO UPDATE SET qty = MAX(0, qty + ?3)"
                                             : "INSERT INTO items (mid, no, qty) VALUES (?1, ?2, MAX(0, ?3))"
                                               " ON CONFLICT (mid, no) DO UPDATE SET qty = MAX(0, qty + ?3)");
  add.bind(1, mid);
  add.bind(2, no);
  add.bind(3, delta);
  add.exec();
  return itemQuantity(db, mid, no);
}

Json grantHero(Exchange& exchange, const Player& player, int no) {
  const Json& master = exchange.world.hero(no);
  if (master.isNull()) return Json();
  if (auto owned = loadHero(exchange.db, player.mid, no)) {
    // Ranks count from 1 and the table from 0, so rank 3 reads the entry at index 2. The number of
    // stones falls back to 10.
    const int stones = exchange.world.settings()["duplicateStones"]
                           .at(static_cast<std::size_t>(master["rank"].integer(1) - 1))
                           .integer(10);
    const std::int64_t after = addItem(exchange.db, player.mid, no + kSoulStoneOffset, stones);
    return Json::object({{"no", no}, {"new", 0}, {"sno", no + kSoulStoneOffset}, {"qty", stones}, {"aqty", after}});
  }
  HeroRow hero{.no = no, .rank = master["rank"].integer(1)};
  saveHero(exchange.db, player.mid, hero);
  Json entry = heroJson(exchange.world, player.mid, hero);
  entry.set("new", 1);
  return entry;
}

// Applies the entries in order, each seeing what earlier ones did: a hero listed twice is new the
// first time and becomes soul stones the second. The type is read from "type", or from "t" when
// that is absent.
Json grantRewards(Exchange& exchange, Player& player, const Json& rewards) {
  Json granted = Json::array();
  for (const Json& reward : rewards.items()) {
    const std::string type = reward.has("type") ? reward["type"].text("") : reward["t"].text("");
    const int no = reward["no"].integer(0);
    const std::int64_t qty = reward["qty"].int64(0);
    Json entry = Json::object({{"type", type}, {"no", no}, {"qty", qty}});
    if (type == "money" || type == "gold") {
      player.money += qty;
      entry.set("after", player.money);
    } else if (type == "gem") {
      player.gem += qty;
      entry.set("after", player.gem);
    } else if (type == "stamina") {
      player.stamina += static_cast<int>(qty);
      entry.set("after", player.stamina);
    } else if (type == "exp") {
      const LevelChange change = addPlayerExp(exchange.world, player, qty);
      entry.set("blv", change.before).set("alv", change.after);
    } else if (type == "vip") {
      player.vipExp += qty;
      // The level is worked out anew from the whole total, so one grant can pass several steps.
      player.vipLevel = vipLevelFor(exchange.world, player.vipExp);
      entry.set("after", player.vipLevel);
    } else if (type == "item" || type == "info") {
      entry.set("aqty", addItem(exchange.db, player.mid, no, qty));
    } else if (type == "hero") {
      // One hero per entry, whatever `qty` says; the inner entry tells whether it was new or
      // turned into stones.
      entry.set("hero", grantHero(exchange, player, no));
    } else {
      // Skips the push below, so a kind that is not handled leaves no trace in the reply.
      continue;
    }
    granted.push(std::move(entry));
  }
  return granted;
}

}  // namespace hm::server
