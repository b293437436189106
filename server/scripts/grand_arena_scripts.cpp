// The grand arena's front: the player's place and teams, the matches left today and the pause between them, gems
// for more matches or for ending the pause, the coins a place brings, three opponents from above on the ladder,
// the log of matches fought and the defence teams' save. The matches themselves are in opponent_battles.cpp.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "server/clock.h"
#include "server/rules/grand_ladder.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/battle_rooms.h"
#include "server/scripts/language.h"
#include "server/scripts/rival_attacks.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::string_view kCoin = "grandCoin";
// The names of three daily counts: matches begun, purchases of more matches and refreshes of the
// opponents. usesToday reads them and countUse raises them, so both must be given the same name.
constexpr std::string_view kMatchUse = "grandMatch";
constexpr std::string_view kPurchaseUse = "grandMatchPurchase";
constexpr std::string_view kRefreshUse = "grandRefresh";
constexpr int kOpponents = 3;
// Opponents are drawn from this many places above the player.
constexpr int kReach = 10;
// The type battle_records keeps these matches under; replay asks for it.
constexpr int kRecordType = 1;

const Json& terms(const Exchange& exchange) { return exchange.world.file("grand_arena"); }

std::string offerText(const Exchange& exchange, const Player& player, std::string_view offer, int vip) {
  // The world writes each offer as [ja, zHs, zHt].
  const std::string text = terms(exchange)["offers"][offer].at(languageIndex(languageOf(exchange, player))).text("");
  return replaceAll(text, "{lv}", std::to_string(vip));
}

// How many purchases of more matches the player's VIP level allows a day, and the next level that allows more.
int purchasesAllowed(const Exchange& exchange, int vip) {
  // Takes the best tier reached, whatever their order. With tiers of VIP 0 for 1 and VIP 5 for 3,
  // VIP 4 gets 1 and VIP 6 gets 3; below every tier it is 0.
  int allowed = 0;
  for (const Json& tier : terms(exchange)["purchasesByVip"].items())
    if (vip >= tier["vip"].integer(0)) allowed = std::max(allowed, tier["count"].integer(0));
  return allowed;
}
std::optional<int> nextPurchaseVip(const Exchange& exchange, int vip) {
  const int allowed = purchasesAllowed(exchange, vip);
  // Returns the first tier that fits, so purchasesByVip has to be listed by rising level for this
  // to be the nearest one. Tiers that allow no more than now are passed over.
  for (const Json& tier : terms(exchange)["purchasesByVip"].items())
    if (tier["vip"].integer(0) > vip && tier["count"].integer(0) > allowed) return tier["vip"].integer(0);
  return std::nullopt;
}

// The stored team text as partySave or saveGrandAttack wrote it, kind "garena" for defence and
// "garenaAttack" for attack; empty when none was saved. A column name cannot be bound, hence the
// two statements.
std::string partyText(Exchange& exchange, int mid, std::string_view kind, bool souls) {
  SQLite::Statement query(exchange.db, souls ? "SELECT souls FROM parties WHERE mid = ? AND kind = ?"
                                             : "SELECT heroes FROM parties WHERE mid = ? AND kind = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

int matchesToday(Exchange& exchange, int mid) { return usesToday(exchange, mid, kMatchUse); }
// With the defaults, two purchases today make 5 + 2 * 5 = 15. Purchases count for the day they
// were made, so the extra matches end with it.
int matchesAllowed(Exchange& exchange, int mid) {
  const Json& t = terms(exchange);
  return t["matches"].integer(5) + usesToday(exchange, mid, kPurchaseUse) * t["extraMatches"].integer(5);
}

Reply check(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // Comes before the place and the keep are read, so that the reply already shows what it changes.
  rivalsAttack(exchange, *player, AttackedFront::grandArena);
  const Json& t = terms(exchange);
  const GrandKeep keep = grandKeep(exchange, player->mid);
  const int bought = usesToday(exchange, player->mid, kPurchaseUse);
  Json reply = Json::object(
      {{"gmyrank", ladderPlace(exchange, player->mid)},
       {"replayLog", keep.replayNew ? 1 : 0},
       {"garenaParty", partyText(exchange, player->mid, "garena", false)},
       {"garenaPartyDS", partyText(exchange, player->mid, "garena", true)},
       {"btCnt", matchesToday(exchange, player->mid)},
       {"btCntMax", matchesAllowed(exchange, player->mid)},
       {"resetCnt", std::max(0, purchasesAllowed(exchange, player->vipLevel) - bought)},
       {"coolReset", player->vipLevel >= t["coolVip"].integer(0) ? 1 : 0},
       {"fee", t["coinsPerHour"].integer(0)},
       {"coin", accruedCoins(keep.coinFrom, exchange.now, t["coinsPerHour"].integer(0), t["coinHours"].integer(24))}});
  // vipReset and its text go out only when a higher level would allow more purchases; vipResetF
  // tells which case it is.
  if (const std::optional<int> vip = nextPurchaseVip(exchange, player->vipLevel)) {
    reply.set("vipResetF", 1).set("vipReset", *vip).set("vipResetTxt", offerText(exchange, *player, "matches", *vip));
  } else {
    reply.set("vipResetF", 0);
  }
  if (keep.coolUntil > exchange.now) reply.set("cool", keep.coolUntil - exchange.now);
  if (player->vipLevel < t["coolVip"].integer(0)) {
    const int vip = t["coolVip"].integer(0);
    reply.set("vipCool", vip).set("vipCoolTxt", offerText(exchange, *player, "cool", vip));
  }
  return reply.dump();
}

// Asked twice: p=check quotes the price and p=buy pays it. The plain text "chanceover" answers
// either step when the day's purchases are used up.
Reply buyMatches(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& t = terms(exchange);
  const int bought = usesToday(exchange, player->mid, kPurchaseUse);
  if (bought >= purchasesAllowed(exchange, player->vipLevel)) return std::string("chanceover");
  // The price depends on how many were bought today and is worked out in both steps, so a buy pays
  // what holds at that moment, not what was quoted.
  const std::int64_t price = risingPrice(t["matchPrices"], bought);
  if (exchange.request["p"] == "check")
    return Json::object({{"useGem", price}, {"maxCnt", t["extraMatches"].integer(5)}}).dump();
  if (exchange.request["p"] != "buy") return refused("no such step");
  if (player->gem < price) return refused("not enough gems");
  player->gem -= price;
  savePlayer(exchange.db, *player);
  countUse(exchange, player->mid, kPurchaseUse);
  return Json::object({{"gem", player->gem}}).dump();
}

Reply buyCool(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& t = terms(exchange);
  GrandKeep keep = grandKeep(exchange, player->mid);
  // Nothing to sell without the VIP level, or when no pause is running; answered in plain text
  // before the step is looked at.
  if (player->vipLevel < t["coolVip"].integer(0) || keep.coolUntil <= exchange.now) return std::string("chanceover");
  const std::int64_t price = t["coolPrice"].int64(0);
  if (exchange.request["p"] == "check") return Json::object({{"useGem", price}}).dump();
  if (exchange.request["p"] != "buy") return refused("no such step");
  if (player->gem < price) return refused("not enough gems");
  player->gem -= price;
  savePlayer(exchange.db, *player);
  // 0 lies before any now, so the pause no longer holds back beginGrandMatch.
  keep.coolUntil = 0;
  saveGrandKeep(exchange, player->mid, keep);
  return Json::object({{"gem", player->gem}}).dump();
}

Reply collect(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& t = terms(exchange);
  GrandKeep keep = grandKeep(exchange, player->mid);
  const std::int64_t perHour = t["coinsPerHour"].integer(0);
  // Worked out with the same terms as the coin that check shows, so the player is paid what he
  // saw, plus anything earned since.
  const std::int64_t coins = accruedCoins(keep.coinFrom, exchange.now, perHour, t["coinHours"].integer(24));
  addCoins(exchange.db, player->mid, kCoin, coins);
  // The part of a coin not yet earned stays earning.
  keep.coinFrom = coins > 0 && exchange.now - keep.coinFrom <= t["coinHours"].int64(24) * 3600
                      ? keep.coinFrom + coins * 3600 / perHour
                      : exchange.now;
  saveGrandKeep(exchange, player->mid, keep);
  return Json::object({{"coin", coins}}).dump();
}

Json heroSummary(const HeroRow& hero) {
  return Json::object({{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
}

Json opponentCard(Exchange& exchange, int mid) {
  const std::optional<Player> rival = loadPlayer(exchange.db, mid);
  if (!rival) return Json();
  Json party = Json::object();
  int power = 0;
  for (int team = 1; team <= 3; ++team) {
    const std::vector<HeroRow> heroes = defendingTeam(exchange, mid, team);
    for (const HeroRow& hero : heroes) power += heroPower(exchange.world, hero);
    party.set("team" + std::to_string(team), Json::arrayOf(heroes, heroSummary));
  }
  return Json::object({{"mid", mid},
                       {"name", rival->name},
                       {"avatar", rival->avatar},
                       {"lv", rival->lv},
                       {"vip", rival->vipLevel > 0 ? 1 : 0},
                       {"gmyrank", ladderPlace(exchange, mid)},
                       {"gpower", power},
                       {"garenaWin", grandKeep(exchange, mid).wins},
                       {"party", party}});
}

// Three players from the places just above, drawn afresh at each refresh; those at the top draw from below.
Json opponents(Exchange& exchange, const Player& player) {
  const int place = ladderPlace(exchange, player.mid);
  std::vector<int> pool;
  // Place 1 is the top. From place 25 this asks for 21 places from 15 on, which is ten above, the
  // player and ten below; from place 4 it starts at 1.
  for (const int mid : ladderFrom(exchange, std::max(1, place - kReach), kReach * 2 + 1)) {
    // The player himself is left out, and so is anyone whose first team is empty.
    if (mid != player.mid && !defendingTeam(exchange, mid, 1).empty()) pool.push_back(mid);
  }
  // Puts those above first, so that the cut to kOpponents takes from below only when too few stand
  // above: with 2 above and 5 below, both above and one below are drawn.
  std::stable_partition(pool.begin(), pool.end(), [&](int mid) { return ladderPlace(exchange, mid) < place; });
  const auto above = static_cast<std::size_t>(
      std::count_if(pool.begin(), pool.end(), [&](int mid) { return ladderPlace(exchange, mid) < place; }));
  // Seeded by player, refreshes today and day, so asking again gives the same draw while the
  // ladder stands still; only a refresh or a new day changes the seed.
  Random random(static_cast<std::uint64_t>(player.mid) * 7919u +
                static_cast<std::uint64_t>(usesToday(exchange, player.mid, kRefreshUse)) * 104729u +
                static_cast<std::uint64_t>(serverDate(exchange.now).day));
  // Shuffle the players above among themselves, then those below, so the nearer rung comes first.
  const auto shuffle = [&random](auto first, auto last) {
    // Shuffles from the back: each step swaps the last of the first n with one picked from them,
    // then leaves it.
    for (auto n = last - first; n > 1; --n)
      std::iter_swap(first + (n - 1), first + random.between(0, static_cast<int>(n) - 1));
  };
  shuffle(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(above));
  shuffle(pool.begin() + static_cast<std::ptrdiff_t>(above), pool.end());
  pool.resize(std::min<std::size_t>(pool.size(), kOpponents));
  // The cut has to come before this, or the best placed would be chosen each time instead of a
  // random three.
  std::sort(pool.begin(), pool.end(),
            [&](int a, int b) { return ladderPlace(exchange, a) < ladderPlace(exchange, b); });
  Json list = Json::array();
  for (const int mid : pool) list.push(opponentCard(exchange, mid));
  return Json::object({{"list", list}});
}

Reply select(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return opponents(exchange, *player).dump();
}

Reply refresh(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  // Counted before drawing, since the count is part of the seed; the other way round would show
  // the old three once more.
  countUse(exchange, player->mid, kRefreshUse);
  return opponents(exchange, *player).dump();
}

// The prefix, "m" for the attacker and "e" for the defender, lets both sides share one row: mname
// beside ename.
Json side(const Player& player, std::string_view prefix) {
  const std::string p(prefix);
  return Json::object({{p + "name", player.name},
                       {p + "lv", player.lv},
                       {p + "vip", player.vipLevel > 0 ? 1 : 0},
                       {p + "avatar", player.avatar}});
}

Reply replay(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  rivalsAttack(exchange, *player, AttackedFront::grandArena);
  GrandKeep keep = grandKeep(exchange, player->mid);
  // Reading the log clears the mark that settleGrandWave sets on the defender. This comes after
  // rivalsAttack, so a mark set there is cleared too, as the rows are read later still.
  keep.replayNew = false;
  saveGrandKeep(exchange, player->mid, keep);
  Json rows = Json::array();
  // The table may not exist yet, and preparing a query on a missing table throws; the log is then
  // empty.
  SQLite::Statement exists(exchange.db, "SELECT 1 FROM sqlite_master WHERE name = 'battle_records'");
  if (exists.executeStep()) {
    // The bare ? is parameter 1 and ?2 the second, so the player's mid is bound once for both
    // columns. A match without a winner is left out.
    SQLite::Statement query(exchange.db,
                            "SELECT r.id, r.mid, r.opponent, r.winner, b.waves, b.at FROM battle_records r "
                            "JOIN battles b ON b.id = r.id WHERE r.type = ? AND r.winner IS NOT NULL "
                            "AND (r.mid = ?2 OR r.opponent = ?2) ORDER BY r.id DESC LIMIT 60");
    query.bind(1, kRecordType);
    query.bind(2, player->mid);
    while (query.executeStep()) {
      const int attacker = query.getColumn(1).getInt();
      const int defender = query.getColumn(2).getInt();
      const std::optional<Player> a = loadPlayer(exchange.db, attacker);
      const std::optional<Player> d = loadPlayer(exchange.db, defender);
      // Skipped rows are not made up for, so the log can hold fewer than 60.
      if (!a || !d) continue;
      const Result<Json> waves = Json::parse(query.getColumn(4).getString());
      const std::int64_t id = query.getColumn(0).getInt64();
      Json row = Json::object({{"id", id},
                               {"mid", attacker},
                               {"eid", defender},
                               {"wave", waves ? (*waves)["team"].integer(1) : 1},
                               {"winid", query.getColumn(3).getInt64()},
                               {"rankUp", rankChangeOf(exchange, id)},
                               {"battleTime", query.getColumn(5).getInt64()}});
      row.merge(side(*a, "m")).merge(side(*d, "e"));
      rows.push(row);
    }
  }
  return Json::object({{"replay", rows}}).dump();
}

// Three teams joined by "/", each of owned heroes joined by "," (souls: any numbers), no number twice.
bool teamText(Exchange& exchange, int mid, std::string_view text, bool heroes) {
  const std::vector<std::string> parts = split(text, "/");
  if (parts.size() != 3) return false;
  // Spans all three teams: "1,2/3/4" passes if the heroes are owned, while "1,2/2/4" is refused
  // because 2 stands in two teams.
  std::vector<int> seen;
  for (const std::string& part : parts) {
    if (trim(part).empty()) continue;
    for (const std::string& piece : split(part, ",")) {
      const std::optional<int> no = toInt(trim(piece));
      if (!no || *no <= 0) return false;
      if (heroes && !loadHero(exchange.db, mid, *no)) return false;
      if (std::find(seen.begin(), seen.end(), *no) != seen.end()) return false;
      seen.push_back(*no);
    }
  }
  return true;
}

Reply partySave(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string_view party = exchange.request["party"];
  const std::string_view souls = exchange.request["ds"];
  // Both texts are checked before the write, which replaces heroes and souls together.
  if (!teamText(exchange, player->mid, party, true) || !teamText(exchange, player->mid, souls, false))
    return refused("not three teams");
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO parties (mid, kind, heroes, souls) VALUES (?, 'garena', ?, ?)");
  write.bind(1, player->mid);
  write.bind(2, std::string(party));
  write.bind(3, std::string(souls));
  write.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace

// Counts the match when it begins, so one that is never finished is spent all the same. Both
// refusals come first and change nothing.
bool beginGrandMatch(Exchange& exchange, const Player& player, int opponent) {
  if (matchesToday(exchange, player.mid) >= matchesAllowed(exchange, player.mid)) return false;
  if (grandKeep(exchange, player.mid).coolUntil > exchange.now) return false;
  countUse(exchange, player.mid, kMatchUse);
  openMatch(exchange, player.mid, opponent);
  return true;
}

// Called once for each wave. scoreWave gives the score so far, and until the last wave the answer
// is empty and neither keep is touched.
std::string settleGrandWave(Exchange& exchange, int mid, int opponent, bool won, bool last, std::int64_t record) {
  const MatchScore score = scoreWave(exchange, mid, opponent, won);
  if (!last) return {};
  // 2 to 1 is a win; an even score is not.
  const bool match = score.won > score.lost;
  GrandKeep keep = grandKeep(exchange, mid);
  // The pause starts after a loss as well. With coolSeconds 600, a match settled at 1000 keeps
  // beginGrandMatch shut until 1600.
  keep.coolUntil = exchange.now + terms(exchange)["coolSeconds"].int64(0);
  if (match) {
    ++keep.wins;
    // The change of place is stored with the record, where replay reads it back through
    // rankChangeOf as rankUp.
    markRankChange(exchange, record, climb(exchange, mid, opponent));
  } else {
    ladderPlace(exchange, mid);
  }
  saveGrandKeep(exchange, mid, keep);
  // The defender finds the match in his log.
  GrandKeep theirs = grandKeep(exchange, opponent);
  theirs.replayNew = true;
  saveGrandKeep(exchange, opponent, theirs);
  return match ? "win" : "lose";
}

// Only looks the verb up and leaves the running to the caller; none when it is not one of these.
std::optional<Script> grandArenaFrontVerb(std::string_view verb) {
  static constexpr std::array kVerbs{Verb{"check", check},   Verb{"cnt", buyMatches},     Verb{"cool", buyCool},
                                     Verb{"coin", collect},  Verb{"select", select},      Verb{"refresh", refresh},
                                     Verb{"replay", replay}, Verb{"partySave", partySave}};
  for (const Verb& v : kVerbs)
    if (v.name == verb) return v.run;
  return std::nullopt;
}

// Stored under its own kind, so the attack teams do not overwrite the defence that partySave keeps
// and check shows.
Reply saveGrandAttack(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string_view party = exchange.request["data"];
  const std::string_view souls = exchange.request["dsdata"];
  if (!teamText(exchange, player->mid, party, true) || !teamText(exchange, player->mid, souls, false))
    return refused("not three teams");
  SQLite::Statement write(exchange.db,
                          "INSERT OR REPLACE INTO parties (mid, kind, heroes, souls) VALUES (?, 'garenaAttack', ?, ?)");
  write.bind(1, player->mid);
  write.bind(2, std::string(party));
  write.bind(3, std::string(souls));
  write.exec();
  return Json::object({{"result", "ok"}}).dump();
}

}  // namespace hm::server::scripts
