// Crafting: an item made from the ingredients its recipe lists and the recipe's gold, all taken in one step.
#include <cstdint>
#include <vector>

#include "base/json.h"
#include "base/numbers.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {

// Checks everything before it takes anything: the loop over the recipe only reads, and the first
// write comes after the last possible refusal, so a refused craft costs nothing.
Reply craftItem(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const std::optional<std::int64_t> no = toInt64(exchange.request["cno"]);
  if (!no) return refused("no item named");
  const Json& item = exchange.world.item(static_cast<int>(*no));
  const Json& recipe = item["recipe"];
  // An empty ingredient list is refused too, or an item could be made for gold alone.
  if (item.isNull() || !recipe.isObject() || recipe["recipe"].size() == 0) return refused("nothing to craft");
  const std::int64_t cost = recipe["cost"].int64(0);
  if (player->money < cost) return refused("too little gold");

  struct Need {
    int no;
    std::int64_t qty;
  };
  std::vector<Need> needs;
  for (const Json& ingredient : recipe["recipe"].items()) {
    const int ingredientNo = ingredient["no"].integer(0);
    const std::int64_t qty = ingredient["qty"].int64(0);
    // A negative quantity would turn the taking below, which adds -qty, into a gift.
    if (ingredientNo == *no || qty <= 0) return refused("a recipe that makes no sense");
    // The same ingredient listed twice needs both counts at once.
    std::int64_t needed = qty;
    // With ingredient 5 listed for 2 and again for 3, the second pass needs 3 + 2 = 5, so a player
    // holding 4 is refused here although 4 covers either entry alone.
    for (const Need& earlier : needs) {
      if (earlier.no == ingredientNo) needed += earlier.qty;
    }
    if (itemQuantity(exchange.db, player->mid, ingredientNo) < needed) return refused("too few ingredients");
    needs.push_back({ingredientNo, qty});
  }

  Json material = Json::array();
  for (const Need& need : needs) {
    addItem(exchange.db, player->mid, need.no, -need.qty);
    material.push(Json::object({{"no", need.no}, {"qty", need.qty}}));
  }
  constexpr std::int64_t kMade = 1;
  addItem(exchange.db, player->mid, static_cast<int>(*no), kMade);
  player->money -= cost;
  savePlayer(exchange.db, *player);
  // The reply gives the gold left as text, while the item numbers and quantities stay numbers.
  return Json::object(
             {{"composition", Json::object({{"money", std::to_string(player->money)}, {"no", *no}, {"qty", kMade}})},
              {"material", material}})
      .dump();
}

}  // namespace hm::server::scripts
