// What the shop decides, apart from the screen: how a good stands for the player, whether a restock can be paid,
// and what a purchase changes in the stock and the wallet.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/wallet.h"
#include "scenes/shop/shop_requests.h"

namespace hm {

enum class GoodState {
  onSale,
  sold,     // bought already today
  tooDear,  // the player holds too little of the counter's currency
};
GoodState goodState(const ShopGood& good, std::int64_t balance);

// What the player holds of a currency: the wallet's gold and gems, else the counter's own coins as the stock gave them.
std::int64_t heldOf(std::string_view currency, const Wallet& wallet, const ShopStock& stock);

bool canRefresh(const ShopStock& stock, const Wallet& wallet);

// Marks the slot sold and takes the reply's balances into the stock and the wallet; a refusal changes nothing but a
// slot the server says is sold.
void applyPurchase(ShopStock& stock, Wallet& wallet, int slot, const ShopPurchase& purchase);

}  // namespace hm
