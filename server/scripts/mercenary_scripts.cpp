// The guild's heroes for hire: the heroes the other members of the player's guild lend, for a price in gold by the
// hero's level, which the hero earns for its owner. The hire is paid here; the battle then asks for the lent hero's
// numbers by its owner.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/guild_mercenaries.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::array kHiringKinds{std::string_view("campaign"), std::string_view("trial"), std::string_view("timeRift"),
                                  std::string_view("crusade")};

// One offer as listed and hired. lending is the id of the lending entry, which creditHire needs to
// pay the owner.
struct Lender {
  int mid = 0;
  std::string name;
  HeroRow hero;
  int power = 0;
  std::int64_t lending = 0;
};

bool hiringKind(std::string_view kind) {
  for (const std::string_view known : kHiringKinds) {
    if (known == kind) return true;
  }
  return false;
}

// The heroes the guild's other members lend, by their owners' level; those of players come before the rivals', so
// that the offers, which are few, always hold them.
std::vector<Lender> lenders(Exchange& exchange, const Player& player) {
  std::vector<Lender> found;
  const auto offers = static_cast<std::size_t>(exchange.world.settings()["mercenaries"]["offers"].integer(8));
  std::vector<LentHero> heroes = guildMercenaries(exchange, player.guildId);
  // The stable form keeps the incoming order within each of the two groups; a plain partition
  // could lose the order by level.
  std::stable_partition(heroes.begin(), heroes.end(), [](const LentHero& hero) { return !hero.rival; });
  for (LentHero& lent : heroes) {
    // The player's own heroes are passed over before the limit is tested, so they use up none of
    // the places. With 8 offers and 10 heroes of others, the first 8 are kept.
    if (lent.mid == player.mid) continue;
    if (found.size() == offers) break;
    const int power = heroPower(exchange.world, lent.hero);
    found.push_back(
        {.mid = lent.mid, .name = std::move(lent.name), .hero = lent.hero, .power = power, .lending = lent.id});
  }
  return found;
}

// Level 50 at the default 120 gold a level costs 6000. The list and the hire both price through
// here, so the player pays what he was shown as long as the hero's level and the setting stay the
// same.
std::int64_t priceOf(const Exchange& exchange, const HeroRow& hero) {
  return static_cast<std::int64_t>(hero.lv) * exchange.world.settings()["mercenaries"]["goldPerLevel"].integer(120);
}

// Counts the log rows that hire writes; the text must stay equal to its "hire:" + kind, or the
// limit would no longer see any hires. The query has no bound in time. COUNT(*) yields a row even
// when nothing matches, so the step's result needs no test.
int crusadeHires(const Exchange& exchange, int mid) {
  SQLite::Statement count(exchange.db, "SELECT COUNT(*) FROM logs WHERE mid = ? AND kind = ?");
  count.bind(1, mid);
  count.bind(2, std::string("hire:crusade"));
  count.executeStep();
  return count.getColumn(0).getInt();
}

Reply listOffers(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string kind(exchange.request["mode"]);
  if (!hiringKind(kind)) return refused("no mercenaries for this kind");
  const int hireMax = exchange.world.settings()["mercenaries"]["crusadeHires"].integer(3);
  // The count is queried only for the crusade, the one kind with a limit; the other kinds get
  // neither "merMax" nor "merCnt".
  const int hired = kind == "crusade" ? crusadeHires(exchange, player->mid) : 0;
  Json offers = Json::array();
  for (const Lender& lender : lenders(exchange, *player)) {
    Json offer = Json::object({{"mid", lender.mid},
                               {"no", lender.hero.no},
                               {"lv", lender.hero.lv},
                               {"rank", lender.hero.rank},
                               {"color", lender.hero.color},
                               {"name", lender.name},
                               {"cost", priceOf(exchange, lender.hero)},
                               {"power", lender.power}});
    if (kind == "crusade") offer.set("merMax", hireMax).set("merCnt", hired);
    offers.push(std::move(offer));
  }
  return offers.dump();
}

// Checks everything before anything is written: the kind, the mercenary, the crusade limit, then
// the gold. The limit and a lack of gold are answered as a "result" the game can show, not as a
// refusal.
Reply hire(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string kind(exchange.request["mode"]);
  if (!hiringKind(kind)) return refused("no mercenaries for this kind");
  const auto lenderMid = exchange.request.number("eid");
  const auto heroNo = exchange.request.number("cno");
  if (!lenderMid || !heroNo) return refused("no such mercenary");
  std::optional<Lender> chosen;
  // Searches the same list that listOffers shows, so a hero beyond the offers, or one of the
  // player's own, cannot be hired by naming it. The price too comes from this entry and not from
  // the request.
  for (Lender& lender : lenders(exchange, *player)) {
    if (lender.mid == *lenderMid && lender.hero.no == *heroNo) chosen = std::move(lender);
  }
  if (!chosen) return refused("no such mercenary");
  // With the default limit of 3, the third hire passes because two are logged, and the fourth
  // answers "limit".
  if (kind == "crusade" &&
      crusadeHires(exchange, player->mid) >= exchange.world.settings()["mercenaries"]["crusadeHires"].integer(3))
    return Json::object({{"result", "limit"}}).dump();
  const std::int64_t price = priceOf(exchange, chosen->hero);
  if (player->money < price) return Json::object({{"result", "money"}}).dump();
  player->money -= price;
  savePlayer(exchange.db, *player);
  // The owner is credited the same amount the player has just paid.
  creditHire(exchange, chosen->lending, price);
  // More than a record: for the crusade this row is what crusadeHires counts, so each hire must
  // write one.
  SQLite::Statement log(exchange.db, "INSERT INTO logs (mid, kind, data, at) VALUES (?, ?, ?, ?)");
  log.bind(1, player->mid);
  log.bind(2, "hire:" + kind);
  log.bind(3, Json::object({{"eid", chosen->mid}, {"cno", chosen->hero.no}, {"cost", price}}).dump());
  log.bind(4, exchange.now);
  log.exec();
  return Json::object({{"result", "ok"}, {"money", player->money}}).dump();
}

}  // namespace

Reply mercenary(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", listOffers}, Verb{"hire", hire}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
