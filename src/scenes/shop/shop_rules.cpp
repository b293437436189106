/*
 * Works out on plain data, with no drawing or asking, how a good stands, what is held and what a
 * purchase changes, so the scene can use the same answers before a request and after its reply.
 */
#include "scenes/shop/shop_rules.h"

namespace hm {

GoodState goodState(const ShopGood& good, std::int64_t balance) {
  if (good.sold) return GoodState::sold;
  // Holding exactly the price is enough: 100 against 100 is onSale, 99 is tooDear.
  return balance < good.price ? GoodState::tooDear : GoodState::onSale;
}

std::int64_t heldOf(std::string_view currency, const Wallet& wallet, const ShopStock& stock) {
  if (currency == "money") return wallet.money;
  if (currency == "gem") return wallet.gem;
  return currency == stock.currency ? stock.balance : 0;
}

bool canRefresh(const ShopStock& stock, const Wallet& wallet) {
  return heldOf(stock.refreshCurrency, wallet, stock) >= stock.refreshPrice;
}

void applyPurchase(ShopStock& stock, Wallet& wallet, int slot, const ShopPurchase& purchase) {
  if (purchase.says == ShopPurchase::Says::tooPoor) return;
  for (ShopGood& good : stock.goods) {
    if (good.slot == slot) good.sold = true;
  }
  if (purchase.says != ShopPurchase::Says::bought) return;
  wallet.money = purchase.money;
  wallet.gem = purchase.gem;
  stock.money = purchase.money;
  stock.gem = purchase.gem;
  // A reply silent on this currency keeps the old balance.
  if (const auto balance = purchase.balance(stock.currency)) stock.balance = *balance;
}

}  // namespace hm
