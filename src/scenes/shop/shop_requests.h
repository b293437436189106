// What a shop counter asks: its stock of the day, a paid restock, and one slot bought. Every counter answers the
// same three verbs on its own script; each reply is read once here, numbers may come as text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/shop/shop_counters.h"

namespace hm {

struct ShopGood {
  int slot = 0;
  int item = 0;
  int qty = 0;
  std::int64_t price = 0;
  bool sold = false;
};

struct ShopStock {
  std::vector<ShopGood> goods;
  std::string currency = "money";
  std::int64_t balance = 0;  // what the player holds of the currency
  std::int64_t refreshPrice = 0;
  std::string refreshCurrency = "gem";
  std::int64_t gem = 0;
  std::int64_t money = 0;
};
std::optional<ShopStock> readShopStock(std::string_view reply);

enum class ShopVerb { list, refresh };

struct ShopStockAsk {
  using Reply = ShopStock;
  const ShopCounter* counter = nullptr;
  int aid = 0;
  ShopVerb verb = ShopVerb::list;
  std::string_view scriptName() const { return counter->script; }
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readShopStock(reply); }
};

struct ShopPurchase {
  enum class Says { bought, soldOut, tooPoor };
  Says says = Says::bought;
  int item = 0;
  int qty = 0;
  std::int64_t heldAfter = 0;  // of the item
  std::int64_t gem = 0;
  std::int64_t money = 0;
  // What the reply tells of the counters' coins, by currency word.
  std::map<std::string, std::int64_t, std::less<>> coins;
  // The balance of a counter's currency after the purchase, when the reply tells it.
  std::optional<std::int64_t> balance(std::string_view currency) const;
};
// Nothing for a reply that is neither a purchase nor one of its two refusals.
std::optional<ShopPurchase> readShopPurchase(std::string_view reply);

struct ShopBuyAsk {
  using Reply = ShopPurchase;
  const ShopCounter* counter = nullptr;
  int aid = 0;
  int slot = 0;
  std::string_view scriptName() const { return counter->script; }
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readShopPurchase(reply); }
};

}  // namespace hm
