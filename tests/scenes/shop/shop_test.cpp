// The shop's counters, its stock and purchases as the server words them, and what a purchase changes.
#include <gtest/gtest.h>

#include "core/routes/events.h"
#include "core/routes/guild.h"
#include "scenes/shop/shop_counters.h"
#include "scenes/shop/shop_requests.h"
#include "scenes/shop/shop_rules.h"

namespace hm {
namespace {

// Each case pairs a post word with the script, the fallback route and the exact stock payload it
// has to produce. The word "bazaar" belongs to no counter and expects the same three values as the
// empty post.
TEST(ShopCounters, EachPostSpeaksToItsScriptAndAnUnknownOneOpensTheOrdinaryShop) {
  struct Case {
    std::string_view post, script, payload;
    Route fallback;
  };
  // The rare counter shares shop.php with the ordinary shop, so its type field is what tells the
  // two apart. The counters with a script of their own send no type.
  for (const Case& c : {Case{"", "shop.php", "t@shop&mid@7", routes::mode_home},
                        Case{"rare", "shop.php", "t@shop&mid@7&type@rare", routes::mode_home},
                        Case{"exchange", "exchange.php", "t@shop&mid@7", routes::mode_home},
                        Case{"grandArena", "grandArena.php", "t@shop&mid@7", routes::mode_grandArena},
                        Case{"crusade", "crusade_more.php", "t@shop&mid@7", routes::mode_crusade},
                        Case{"guild", "guild.php", "t@shop&mid@7", routes::mode_guild},
                        Case{"bazaar", "shop.php", "t@shop&mid@7", routes::mode_home}}) {
    const ShopCounter& counter = counterFor(c.post);
    EXPECT_EQ(counter.script, c.script) << c.post;
    EXPECT_EQ(counter.fallback, c.fallback) << c.post;
    // The extra parentheses keep the commas of the braced initializer from being read as macro
    // argument separators.
    EXPECT_EQ((ShopStockAsk{.counter = &counter, .aid = 7}.payload()), c.payload) << c.post;
  }
  // The ask holds a pointer to its counter, so counterFor has to return a reference to something
  // that outlives the ask, not a temporary.
  EXPECT_EQ((ShopBuyAsk{.counter = &counterFor("rare"), .aid = 7, .slot = 3}.payload()), "t@buy&mid@7&type@rare&no@3");
  EXPECT_EQ((ShopStockAsk{.counter = &counterFor("guild"), .aid = 7, .verb = ShopVerb::refresh}.payload()),
            "t@srefresh&mid@7");
}

TEST(ShopStock, IsReadLenientlyWithTheCounterCurrencysBalance) {
  const auto stock = readShopStock(
      R"({"list":[{"no":"1","item":"4001","qty":5,"price":"2000","sold":0},{"no":2,"item":0},)"
      R"({"no":3,"item":1101,"qty":1,"price":1600,"sold":"1"}],"currency":"grandCoin","grandCoin":"2400",)"
      R"("refreshPrice":20,"refreshCurrency":"gem","gem":"35","money":900})");
  ASSERT_TRUE(stock);
  // Three entries go in and two come out: the one with item 0 is dropped, so goods[1] is the entry
  // numbered 3. Numbers may arrive quoted or bare.
  ASSERT_EQ(stock->goods.size(), 2U);
  EXPECT_EQ(stock->goods[0].price, 2000);
  EXPECT_TRUE(stock->goods[1].sold);
  // The balance is read from the field that currency names: "grandCoin" leads to "2400", not to
  // the money of 900.
  EXPECT_EQ(stock->balance, 2400);
  EXPECT_EQ(stock->gem, 35);
  for (std::string_view broken : {"", "error", "{}", "[1]"}) EXPECT_FALSE(readShopStock(broken)) << broken;
}

TEST(ShopPurchase, MarksTheSlotAndTakesTheServersBalances) {
  ShopStock stock{.goods = {{.slot = 1, .item = 4001, .qty = 5, .price = 300}, {.slot = 2, .item = 5001, .price = 900}},
                  .currency = "grandCoin",
                  .balance = 1000};
  Wallet wallet{.money = 50, .gem = 10};

  EXPECT_EQ(goodState(stock.goods[0], stock.balance), GoodState::onSale);
  // The price is 900, so a balance of 899 is one coin short.
  EXPECT_EQ(goodState(stock.goods[1], 899), GoodState::tooDear);

  const auto bought = readShopPurchase(R"({"item":4001,"qty":5,"aqty":"12","gem":10,"money":50,"grandCoin":"700"})");
  ASSERT_TRUE(bought);
  // The third argument is a slot number, not an index: slot 1 is goods[0].
  applyPurchase(stock, wallet, 1, *bought);
  EXPECT_EQ(goodState(stock.goods[0], stock.balance), GoodState::sold);
  EXPECT_EQ(stock.balance, 700);
  // The 900 item was within reach of the old balance of 1000 and is too dear only once the reply's
  // 700 has replaced it.
  EXPECT_EQ(goodState(stock.goods[1], stock.balance), GoodState::tooDear);

  // The server knows the slot is gone; too little to pay changes nothing.
  applyPurchase(stock, wallet, 2, *readShopPurchase("short"));
  // The words "short" and "sold" still parse to a purchase that can be applied, which is why the
  // results are dereferenced unchecked; "error" yields no value at all.
  EXPECT_FALSE(stock.goods[1].sold);
  applyPurchase(stock, wallet, 2, *readShopPurchase("sold"));
  EXPECT_TRUE(stock.goods[1].sold);
  EXPECT_EQ(wallet.money, 50);
  EXPECT_FALSE(readShopPurchase("error"));
}

TEST(ShopRefresh, IsPaidFromTheWalletOrTheCountersOwnCoins) {
  const Wallet wallet{.money = 100, .gem = 19};
  // One gem short of the price refuses the refresh, while the next check shows that holding
  // exactly the price is enough.
  EXPECT_FALSE(canRefresh({.refreshPrice = 20, .refreshCurrency = "gem"}, wallet));
  EXPECT_TRUE(canRefresh({.refreshPrice = 100, .refreshCurrency = "money"}, wallet));
  // The refresh currency is the counter's own, so the stock's balance of 30 pays, not the wallet's
  // money or gems.
  EXPECT_TRUE(
      canRefresh({.currency = "guildCoin", .balance = 30, .refreshPrice = 30, .refreshCurrency = "guildCoin"}, wallet));
}

}  // namespace
}  // namespace hm
