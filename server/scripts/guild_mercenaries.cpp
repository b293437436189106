// guild.php t@mercenary: a member's lending slots, the heroes he may lend, lending and recalling with the payout of
// what the hero earned, the guild's lent heroes and one of them in full. Only members of a guild lend or look, only
// the owner recalls, and never before the world's wait since the lending has passed.
#include "server/scripts/guild_mercenaries.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <optional>

#include "server/rules/player.h"
#include "server/scripts/guild_records.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

const Json& lendingRules(const Exchange& exchange) { return guildWorld(exchange)["mercenaries"]; }

// The column numbers follow the SELECT in kLendingColumns, so the two must change together. If the
// hero cannot be loaded, lent.hero keeps its default value; callers test hero.no > 0 to drop such
// a lending.
LentHero readLending(SQLite::Statement& row, Exchange& exchange) {
  LentHero lent{.id = row.getColumn(0).getInt64(),
                .mid = row.getColumn(1).getInt(),
                .name = row.getColumn(5).getString(),
                .at = row.getColumn(3).getInt64(),
                .money = row.getColumn(4).getInt64(),
                .rival = row.getColumn(6).getInt() != 0};
  if (std::optional<HeroRow> hero = loadHero(exchange.db, lent.mid, row.getColumn(2).getInt())) lent.hero = *hero;
  return lent;
}

// The text ends after the join so that each caller can append its own WHERE and ORDER BY. The
// inner join leaves out lendings whose owner has no player row.
constexpr const char* kLendingColumns =
    "SELECT m.id, m.mid, m.no, m.at, m.money, p.name, p.rival FROM guild_mercenaries m"
    " JOIN players p ON p.mid = m.mid";

// The guild is not part of the condition, so lendings made to a guild the player has since left
// are found too. Both the slot count and the recall rely on this.
std::vector<LentHero> ownLendings(Exchange& exchange, int mid) {
  SQLite::Statement query(exchange.db, std::string(kLendingColumns) + " WHERE m.mid = ? ORDER BY m.id");
  query.bind(1, mid);
  std::vector<LentHero> found;
  while (query.executeStep()) {
    LentHero lent = readLending(query, exchange);
    if (lent.hero.no > 0) found.push_back(std::move(lent));
  }
  return found;
}

// A lent hero is recorded twice, by a row in guild_mercenaries and by this mark on the hero. A
// guild and time of 0 mean the hero is free again.
void markHero(Exchange& exchange, int mid, int no, int gid, std::int64_t at) {
  SQLite::Statement mark(exchange.db, "UPDATE heroes SET merGuild = ?, merTime = ? WHERE mid = ? AND no = ?");
  mark.bind(1, gid);
  mark.bind(2, static_cast<std::int64_t>(at));
  mark.bind(3, mid);
  mark.bind(4, no);
  mark.exec();
}

// Writes both records with the same guild, and nothing is checked here: callers must make sure the
// hero exists and is not lent already. If the mark were missing, the owner's next visit would find
// merGuild different from gid and settle the lending as released.
void lend(Exchange& exchange, int mid, int no, int gid) {
  SQLite::Statement write(exchange.db,
                          "INSERT INTO guild_mercenaries (mid, no, gid, at, money) VALUES (?, ?, ?, ?, 0)");
  write.bind(1, mid);
  write.bind(2, no);
  write.bind(3, gid);
  write.bind(4, exchange.now);
  write.exec();
  markHero(exchange, mid, no, gid, exchange.now);
}

// The rivals of a guild who lend nothing yet lend their strongest hero.
void rivalsLend(Exchange& exchange, int gid) {
  // A missing setting counts as yes; only a value that reads as false turns this off.
  const Json& lends = lendingRules(exchange)["rivalsLend"];
  if (!lends.isNull() && !lends.flag()) return;
  // A lending to whichever guild rules a rival out, so repeated calls add nothing for one who
  // already lends.
  SQLite::Statement idle(exchange.db,
                         "SELECT p.mid FROM players p WHERE p.guildId = ? AND p.rival = 1 AND NOT EXISTS"
                         " (SELECT 1 FROM guild_mercenaries m WHERE m.mid = p.mid)");
  idle.bind(1, gid);
  std::vector<int> rivals;
  while (idle.executeStep()) rivals.push_back(idle.getColumn(0).getInt());
  for (const int mid : rivals) {
    std::optional<HeroRow> best;
    // Starting at -1 lets a hero of power 0 be chosen. The strict comparison keeps the first of
    // equals: with powers 120, 300 and 300 the second hero is lent. A rival without heroes lends
    // nothing.
    int bestPower = -1;
    for (const HeroRow& hero : loadHeroes(exchange.db, mid)) {
      const int power = heroPower(exchange.world, hero);
      if (power > bestPower) {
        best = hero;
        bestPower = power;
      }
    }
    if (best) lend(exchange, mid, best->no, gid);
  }
}

// Lendings whose hero the guild let go (its owner was exiled, or the guild disbanded) end with their earnings paid.
void settleReleased(Exchange& exchange, Player& player) {
  // Released means that the hero's mark no longer names the lending's guild: with gid 7 on the
  // lending and merGuild 0 on the hero, the row is deleted and its money goes to the owner. The
  // rows are collected first, so nothing is deleted while the query is still being stepped.
  SQLite::Statement query(exchange.db,
                          "SELECT m.id, m.money FROM guild_mercenaries m JOIN heroes h ON h.mid = m.mid AND h.no = m.no"
                          " WHERE m.mid = ? AND h.merGuild != m.gid");
  query.bind(1, player.mid);
  std::vector<std::pair<std::int64_t, std::int64_t>> released;
  while (query.executeStep()) released.emplace_back(query.getColumn(0).getInt64(), query.getColumn(1).getInt64());
  if (released.empty()) return;
  for (const auto& [id, money] : released) {
    SQLite::Statement drop(exchange.db, "DELETE FROM guild_mercenaries WHERE id = ?");
    drop.bind(1, id);
    drop.exec();
    player.money += money;
  }
  // One save after the loop covers the sum of the payouts.
  savePlayer(exchange.db, player);
}

Json heroCard(const HeroRow& hero) {
  return Json::object({{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
}

Reply slots(Exchange& exchange, const Player& player) {
  const int slotCount = lendingRules(exchange)["slots"].integer(3);
  const std::vector<LentHero> own = ownLendings(exchange, player.mid);
  Json list = Json::array();
  for (const LentHero& lent : own) {
    Json entry = heroCard(lent.hero);
    entry.set("id", std::to_string(lent.id))
        .set("money", lent.money)
        .set("pasttime", std::max<std::int64_t>(0, exchange.now - lent.at));
    list.push(std::move(entry));
  }
  return Json::object({{"merNow", static_cast<int>(own.size())}, {"merMax", slotCount}, {"list", list}}).dump();
}

// The id sent here is the hero's number, which start expects back. In the other replies of this
// window id is the lending's own id, which recall and view expect.
Reply candidates(Exchange& exchange, const Player& player) {
  Json list = Json::array();
  for (const HeroRow& hero : loadHeroes(exchange.db, player.mid)) {
    if (hero.merGuild != 0) continue;
    Json entry = heroCard(hero);
    entry.set("id", std::to_string(hero.no));
    list.push(std::move(entry));
  }
  return list.dump();
}

// The range is tested before the number is narrowed to int, so a huge value cannot wrap round to a
// hero the player owns.
Reply start(Exchange& exchange, const Player& player) {
  const auto no = exchange.request.number("id");
  if (!no || *no <= 0 || *no > 1'000'000) return refused("no such hero");
  const std::optional<HeroRow> hero = loadHero(exchange.db, player.mid, static_cast<int>(*no));
  if (!hero || hero->merGuild != 0) return refused("not a hero to lend");
  // With 3 slots, a player who has lent 2 heroes may lend another, and one who has lent 3 gets
  // "countover".
  const auto count = static_cast<int>(ownLendings(exchange, player.mid).size());
  if (count >= lendingRules(exchange)["slots"].integer(3)) return std::string("countover");
  lend(exchange, player.mid, hero->no, player.guildId);
  return Json::object({{"result", "ok"}}).dump();
}

Reply recall(Exchange& exchange, Player& player) {
  const auto id = exchange.request.number("id");
  if (!id) return refused("no such mercenary");
  std::optional<LentHero> found;
  // Searching only the player's own lendings is what keeps him from recalling another member's
  // hero: a foreign id is simply not found.
  for (LentHero& lent : ownLendings(exchange, player.mid)) {
    if (lent.id == *id) found = std::move(lent);
  }
  if (!found) return refused("no such mercenary");
  const std::int64_t past = std::max<std::int64_t>(0, exchange.now - found->at);
  // The seconds still to wait follow the word: lent at 1000 and asked at 2200, past is 1200 and
  // the answer is "time30minutes 600". At exactly 1800 the recall goes through. The word stays the
  // same whatever wait the world sets.
  const std::int64_t wait = lendingRules(exchange)["recallAfter"].int64(1800);
  if (past < wait) return "time30minutes " + std::to_string(wait - past);
  SQLite::Statement drop(exchange.db, "DELETE FROM guild_mercenaries WHERE id = ?");
  drop.bind(1, found->id);
  drop.exec();
  // Freeing the hero goes with deleting the row; if the mark stayed, the hero could not be lent
  // again and withdraw would still refuse its owner.
  markHero(exchange, player.mid, found->hero.no, 0, 0);
  player.money += found->money;
  savePlayer(exchange.db, player);
  return Json::object({{"money", player.money}, {"pasttime", past}}).dump();
}

// The player's own lent heroes are in this list as well, since guildMercenaries filters by guild
// and not by owner.
Reply others(Exchange& exchange, const Player& player) {
  Json list = Json::array();
  for (const LentHero& lent : guildMercenaries(exchange, player.guildId)) {
    Json entry = heroCard(lent.hero);
    entry.set("id", std::to_string(lent.id)).set("name", lent.name);
    list.push(std::move(entry));
  }
  return Json::object({{"list", list}}).dump();
}

// The lookup goes through the guild's current list, so an id from another guild or an ended
// lending is refused.
Reply view(Exchange& exchange, const Player& player) {
  const auto id = exchange.request.number("id");
  if (!id) return refused("no such mercenary");
  for (const LentHero& lent : guildMercenaries(exchange, player.guildId)) {
    if (lent.id == *id) return heroJson(exchange.world, lent.mid, lent.hero).dump();
  }
  return refused("no such mercenary");
}

}  // namespace

// Guild 0 returns before rivalsLend; otherwise rivals without a guild would lend their heroes to
// guild 0. For other guilds this read may also write, as rivals can lend during the call.
std::vector<LentHero> guildMercenaries(Exchange& exchange, int gid) {
  std::vector<LentHero> found;
  if (gid == 0) return found;
  rivalsLend(exchange, gid);
  SQLite::Statement query(
      exchange.db, std::string(kLendingColumns) + " WHERE m.gid = ? AND p.guildId = m.gid ORDER BY p.lv DESC, m.id");
  query.bind(1, gid);
  while (query.executeStep()) {
    LentHero lent = readLending(query, exchange);
    // The query checks the lending and the owner's guild, this line the hero's mark. A released
    // hero therefore disappears at once, though its row stays until the owner next opens the
    // window and is paid.
    if (lent.hero.no > 0 && lent.hero.merGuild == gid) found.push_back(std::move(lent));
  }
  return found;
}

// The price is added to the lending row, not to the owner's purse, and the addition happens inside
// the UPDATE. An id without a row changes nothing.
void creditHire(Exchange& exchange, std::int64_t lending, std::int64_t price) {
  SQLite::Statement credit(exchange.db, "UPDATE guild_mercenaries SET money = money + ? WHERE id = ?");
  credit.bind(1, price);
  credit.bind(2, lending);
  credit.exec();
}

Reply guildMercenaryWindow(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // Settled before the verb is read, so that slots no longer shows released heroes and start does
  // not count them. The payout is already in the same player object when recall adds to it and
  // saves.
  settleReleased(exchange, *player);
  const std::string_view verb = exchange.request["m"];
  // What a player lends stays his to see and take back, also once he is out of the guild.
  if (verb.empty()) return slots(exchange, *player);
  if (verb == "end") return recall(exchange, *player);
  // Besides guildId 0, this refuses a player whose guildId names a guild that has no row.
  if (player->guildId == 0 || !loadGuild(exchange, player->guildId, "ja")) return refused("in no guild");
  if (verb == "select") return candidates(exchange, *player);
  if (verb == "start") return start(exchange, *player);
  if (verb == "other") return others(exchange, *player);
  if (verb == "view") return view(exchange, *player);
  return refused("no such verb");
}

}  // namespace hm::server::scripts
