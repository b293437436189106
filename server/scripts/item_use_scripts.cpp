// What the inventory asks of the server: items sold for gold, soul stones exchanged for exchange coins, and
// experience potions given to a hero. Each takes at most what the player holds and answers how many it took.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/purse.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr int kFirstSoul = 30000, kLastSoul = 39999;
constexpr int kFirstStone = 70000, kLastStone = 79999;
constexpr std::int64_t kCoinsPerStone = 100;
constexpr int kExchangeRank = 5;

// A count the request names: a whole number from 1.
std::optional<std::int64_t> countOf(const Exchange& exchange, std::string_view key) {
  const auto value = exchange.request.number(key);
  if (!value || *value < 1 || *value > 1'000'000) return std::nullopt;
  return *value;
}

std::optional<int> numberOf(const Exchange& exchange, std::string_view key) {
  const auto value = exchange.request.number(key);
  if (!value || *value < 1 || *value > 1'000'000) return std::nullopt;
  return static_cast<int>(*value);
}

// What one item fetches at the shop: half its price, rounded down. Soul stones are priced together.
std::optional<std::int64_t> salePrice(const World& world, int no) {
  if (no >= kFirstStone && no <= kLastStone) {
    if (world.hero(no - kSoulStoneOffset).isNull()) return std::nullopt;
    return world.file("items")["soulStones"]["price"].int64(0) / 2;
  }
  const Json& item = world.item(no);
  if (item.isNull()) return std::nullopt;
  return item["price"].int64(0) / 2;
}

}  // namespace

Reply sellItems(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = numberOf(exchange, "no");
  const auto count = countOf(exchange, "q");
  if (!no || !count || (*no >= kFirstSoul && *no <= kLastSoul)) return refused("not for sale");
  const auto price = salePrice(exchange.world, *no);
  if (!price) return refused("no such item");
  const std::int64_t taken = std::min(*count, itemQuantity(exchange.db, player->mid, *no));
  if (taken <= 0) return refused("none held");
  addItem(exchange.db, player->mid, *no, -taken);
  player->money += taken * *price;
  savePlayer(exchange.db, *player);
  return Json::object({{"qty", taken}, {"money", player->money}}).dump();
}

Reply exchangeStones(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = numberOf(exchange, "no");
  const auto count = countOf(exchange, "qty");
  if (!no || !count || *no < kFirstStone || *no > kLastStone) return refused("only soul stones are exchanged");
  const auto hero = loadHero(exchange.db, player->mid, *no - kSoulStoneOffset);
  if (!hero || hero->rank < kExchangeRank) return refused("the hero has stars to gain");
  const std::int64_t taken = std::min(*count, itemQuantity(exchange.db, player->mid, *no));
  if (taken <= 0) return refused("none held");
  addItem(exchange.db, player->mid, *no, -taken);
  const std::int64_t coins = addCoins(exchange.db, player->mid, "exchangeCoin", taken * kCoinsPerStone);
  return Json::object({{"qty", taken}, {"exchangeCoin", coins}}).dump();
}

// Potions go in one at a time until the count is used or the hero reaches the player's hero level cap; only those
// are taken.
Reply usePotion(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto heroNo = numberOf(exchange, "cno");
  const auto potion = numberOf(exchange, "ino");
  const auto count = countOf(exchange, "qty");
  if (!heroNo || !potion || !count) return refused("no such potion");
  const Json& item = exchange.world.item(*potion);
  const int type = item["type"].integer(0);
  if (type != kItemTypeExperiencePotion && type != kItemTypeOwnPotion) return refused("not a potion");
  if (type == kItemTypeOwnPotion && *potion - kOwnPotionOffset != *heroNo) return refused("another hero's potion");
  auto hero = loadHero(exchange.db, player->mid, *heroNo);
  if (!hero) return refused("no such hero");
  const int cap = heroLevelCap(exchange.world, player->lv);
  if (hero->lv >= cap) return refused("the hero is at the cap");
  const std::int64_t held = itemQuantity(exchange.db, player->mid, *potion);
  const std::int64_t each = item["soul"].int64(0);
  const int before = hero->lv;
  std::int64_t used = 0;
  while (used < std::min(*count, held) && hero->lv < cap) {
    addHeroExp(exchange.world, *hero, each, player->lv);
    ++used;
  }
  if (used == 0) return refused("none held");
  addItem(exchange.db, player->mid, *potion, -used);
  saveHero(exchange.db, player->mid, *hero);
  Json levels = Json::object();
  levels.set(
      std::to_string(hero->no),
      Json::object(
          {{"bLv", before}, {"aLv", hero->lv}, {"aexp", hero->exp}, {"power", heroPower(exchange.world, *hero)}}));
  return Json::object({{"herolv", levels}, {"item", Json::object({{"no", *potion}, {"qty", used}})}}).dump();
}

}  // namespace hm::server::scripts
