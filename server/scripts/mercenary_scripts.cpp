// The guild's heroes for hire: each other member of the player's guild lends the strongest hero, for a price in gold
// by that hero's level. The hire is paid here; the battle then asks for the lent hero's numbers by its owner.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::array kHiringKinds{std::string_view("campaign"), std::string_view("trial"), std::string_view("timeRift"),
                                  std::string_view("crusade")};

struct Lender {
  int mid = 0;
  std::string name;
  HeroRow hero;
  int power = 0;
};

bool hiringKind(std::string_view kind) {
  for (const std::string_view known : kHiringKinds) {
    if (known == kind) return true;
  }
  return false;
}

// The guild's other members by level, each with the hero it lends.
std::vector<Lender> lenders(const Exchange& exchange, const Player& player) {
  std::vector<Lender> found;
  if (player.guildId == 0) return found;
  const Json& rules = exchange.world.settings()["mercenaries"];
  SQLite::Statement members(
      exchange.db, "SELECT mid, name FROM players WHERE guildId = ? AND mid != ? ORDER BY lv DESC, mid LIMIT ?");
  members.bind(1, player.guildId);
  members.bind(2, player.mid);
  members.bind(3, rules["offers"].integer(8));
  while (members.executeStep()) {
    Lender lender{.mid = members.getColumn(0).getInt(), .name = members.getColumn(1).getString()};
    for (const HeroRow& hero : loadHeroes(exchange.db, lender.mid)) {
      const int power = heroPower(exchange.world, hero);
      if (power > lender.power) {
        lender.hero = hero;
        lender.power = power;
      }
    }
    if (lender.hero.no > 0) found.push_back(std::move(lender));
  }
  return found;
}

std::int64_t priceOf(const Exchange& exchange, const HeroRow& hero) {
  return static_cast<std::int64_t>(hero.lv) * exchange.world.settings()["mercenaries"]["goldPerLevel"].integer(120);
}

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

Reply hire(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::string kind(exchange.request["mode"]);
  if (!hiringKind(kind)) return refused("no mercenaries for this kind");
  const auto lenderMid = exchange.request.number("eid");
  const auto heroNo = exchange.request.number("cno");
  if (!lenderMid || !heroNo) return refused("no such mercenary");
  std::optional<Lender> chosen;
  for (Lender& lender : lenders(exchange, *player)) {
    if (lender.mid == *lenderMid && lender.hero.no == *heroNo) chosen = std::move(lender);
  }
  if (!chosen) return refused("no such mercenary");
  if (kind == "crusade" &&
      crusadeHires(exchange, player->mid) >= exchange.world.settings()["mercenaries"]["crusadeHires"].integer(3))
    return Json::object({{"result", "limit"}}).dump();
  const std::int64_t price = priceOf(exchange, chosen->hero);
  if (player->money < price) return Json::object({{"result", "money"}}).dump();
  player->money -= price;
  savePlayer(exchange.db, *player);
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
