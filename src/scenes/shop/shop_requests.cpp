/*
 * Builds what the shop sends to a counter's script and turns the replies into stock and purchases.
 * All requests share one payload builder, so a counter differs only by its table entry. Readers
 * give none for a reply they cannot use, while a refused purchase is a proper result with its
 * reason in `says`.
 */
#include "scenes/shop/shop_requests.h"

#include <array>

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"

namespace hm {
namespace {

constexpr std::array<std::string_view, 4> kCoins{"exchangeCoin", "grandCoin", "crusadeCoin", "guildCoin"};

// Type and slot are added only when there is one: buying slot 3 at the rare counter sends t, mid,
// type and no, while listing the guild shop sends just t and mid.
std::string counterPayload(const ShopCounter& counter, int aid, std::string_view verb, std::optional<int> slot) {
  std::string text = hm::payload({{"t", verb}, {"mid", std::to_string(aid)}});
  if (!counter.type.empty()) text += "&" + hm::payload({{"type", counter.type}});
  if (slot) text += "&" + hm::payload({{"no", std::to_string(*slot)}});
  return text;
}

}  // namespace

std::optional<ShopStock> readShopStock(std::string_view reply) {
  const auto json = replyObject(reply);
  // The list must be present but may be empty, which gives a stock without goods.
  if (!json || !json->has("list")) return std::nullopt;
  const Json& r = *json;
  ShopStock stock{.currency = r["currency"].text("money"),
                  .refreshPrice = r["refreshPrice"].int64(0),
                  .refreshCurrency = r["refreshCurrency"].text("gem"),
                  .gem = r["gem"].int64(0),
                  .money = r["money"].int64(0)};
  // The currency's word is itself the key of its balance, so the currency has to be read first:
  // "guildCoin" takes the reply's `guildCoin` field.
  stock.balance = r[stock.currency].int64(0);
  const Json list = r["list"].decoded();
  for (const Json& good : list.items()) {
    const int item = good["item"].integer(0);
    // Entries without an item are dropped, yet the others keep the server's slot number, which a
    // purchase sends back; a position in `goods` cannot replace it.
    if (item <= 0) continue;
    stock.goods.push_back({.slot = good["no"].integer(0),
                           .item = item,
                           .qty = good["qty"].integer(1),
                           .price = good["price"].int64(0),
                           .sold = good["sold"].integer(0) == 1});
  }
  return stock;
}

std::string ShopStockAsk::payload() const {
  return counterPayload(*counter, aid, verb == ShopVerb::list ? "shop" : "srefresh", std::nullopt);
}

std::optional<std::int64_t> ShopPurchase::balance(std::string_view currency) const {
  if (currency == "money") return money;
  if (currency == "gem") return gem;
  // None means the reply did not carry this coin, which differs from a balance of 0.
  if (const auto held = coins.find(currency); held != coins.end()) return held->second;
  return std::nullopt;
}

std::optional<ShopPurchase> readShopPurchase(std::string_view reply) {
  // The two refusals are bare words, not objects, so they are compared before any parsing.
  if (reply == "sold") return ShopPurchase{.says = ShopPurchase::Says::soldOut};
  if (reply == "short") return ShopPurchase{.says = ShopPurchase::Says::tooPoor};
  const auto json = replyObject(reply);
  if (!json || (*json)["item"].integer(0) <= 0) return std::nullopt;
  const Json& r = *json;
  ShopPurchase bought{.item = r["item"].integer(0),
                      .qty = r["qty"].integer(0),
                      .heldAfter = r["aqty"].int64(0),
                      .gem = r["gem"].int64(0),
                      .money = r["money"].int64(0)};
  for (std::string_view coin : kCoins) {
    if (const auto held = r[coin].int64()) bought.coins.emplace(std::string(coin), *held);
  }
  return bought;
}

std::string ShopBuyAsk::payload() const { return counterPayload(*counter, aid, "buy", slot); }

}  // namespace hm
