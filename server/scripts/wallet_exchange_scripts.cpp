// Gems traded for gold or stamina at vipchance.php. The VIP level sets how many trades a server day allows; each
// trade of the day costs more. A level that allows none is told the lowest level that allows one.
#include <algorithm>
#include <optional>
#include <string>

#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

struct Trade {
  std::string_view kind;  // "gold" or "stamina", also the name of its daily count
  const Json& rules;
};

int tradesAllowed(const Json& rules, int vipLevel) {
  const Json& allowed = rules["perVipLevel"];
  if (allowed.size() == 0) return 0;
  const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, vipLevel)), allowed.size() - 1);
  return allowed.at(at).integer(0);
}

// The lowest VIP level that allows a trade at all, or nothing when none does.
std::optional<int> firstAllowingLevel(const Json& rules) {
  int level = 0;
  for (const Json& count : rules["perVipLevel"].items()) {
    if (count.integer(0) > 0) return level;
    ++level;
  }
  return std::nullopt;
}

std::int64_t goldFor(const Json& rules, int lv) {
  return rules["goldBase"].int64(0) + rules["goldPerLevel"].int64(0) * lv;
}

Reply trade(Exchange& exchange, const Trade& trade) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const int allowed = tradesAllowed(trade.rules, player->vipLevel);
  if (allowed <= 0) {
    const auto needed = firstAllowingLevel(trade.rules);
    if (!needed) return refused("no trade at any level");
    return Json::object({{"result", "lv error"}, {"vip", *needed}}).dump();
  }
  const std::string count = std::string(trade.kind) + "Trade";
  const int used = usesToday(exchange, player->mid, count);
  const int left = allowed - used;
  const std::int64_t price = risingPrice(trade.rules["prices"], used);
  const bool gold = trade.kind == "gold";
  const std::int64_t gain = gold ? goldFor(trade.rules, player->lv) : trade.rules["stamina"].int64(0);
  const std::string_view step = exchange.request["p"];
  if (step == "check") {
    if (left <= 0) return std::string("noData");
    return Json::object(
               {{"useGem", price}, {gold ? "getGold" : "getStamina", gain}, {"lastCnt", left}, {"maxCnt", allowed}})
        .dump();
  }
  if (step != "buy") return refused("no such step");
  if (left <= 0) return std::string("noData");
  if (player->gem < price) return refused("too few gems");
  player->gem -= price;
  Json reply = Json::object({{"gem", player->gem}, {"lastCnt", left - 1}});
  if (gold) {
    player->money += gain;
    reply.set("money", player->money);
    countMission(exchange, player->mid, "goldCnt");
  } else {
    player->stamina += static_cast<int>(gain);
    reply.set("stamina", player->stamina).set("staminaTime", player->staminaTime);
  }
  countUse(exchange, player->mid, count);
  savePlayer(exchange.db, *player);
  return reply.dump();
}

}  // namespace

Reply walletTrade(Exchange& exchange) {
  const Json& shop = exchange.world.file("shop");
  const std::string_view kind = exchange.request["t"];
  if (kind == "gold") return trade(exchange, {"gold", shop["goldExchange"]});
  if (kind == "stamina") return trade(exchange, {"stamina", shop["staminaExchange"]});
  return refused("no such trade");
}

}  // namespace hm::server::scripts
