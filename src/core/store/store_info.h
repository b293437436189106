// The purchase wrapper the game makes once: it hands the device's store the game's product list, the wording of a
// purchase's confirmation and where transactions go, and keeps which products the store can sell. The gem shop buys
// through it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/store.h"

namespace hm {

// The settings' `products`: each {"id", "title", "price"}; entries without an id are left out.
std::vector<Product> productList(const Json& settings);

struct StoreInfoOptions {
  std::vector<std::string> productIds;
  std::function<PurchaseConfirmation(const Product&)> confirmation;
};

class StoreInfo {
 public:
  StoreInfo(Store& store, StoreInfoOptions options);
  StoreInfo(const StoreInfo&) = delete;
  StoreInfo& operator=(const StoreInfo&) = delete;

  // Gives the device's store the confirmation's wording and the transaction callback; until then a purchase fails.
  void initProduct();
  // Asks the store which of the products it sells; the answer fills the lists.
  void updateValidProduct();

  const std::vector<Product>& validProducts() const { return valid_; }
  const std::vector<std::string>& invalidProducts() const { return invalid_; }
  bool sells(std::string_view productId) const;
  // What the player reads as a product's name when asked to confirm its purchase, in the player's language: the gem
  // shop names each product it lists. The store's own title is the store's and may be in any language.
  void nameProduct(const std::string& productId, std::string shown);
  std::string shownName(const std::string& productId) const;
  Store& store() { return store_; }

  // Where each transaction goes once the player has answered: the gem shop records it with its server and finishes
  // it. One that comes while nothing listens stays pending in the store.
  std::function<void(const Transaction&)> onTransaction;
  // The transactions sent to the server and not answered yet: one is never sent again while its answer is awaited.
  std::set<std::string> sending;

 private:
  Store& store_;
  StoreInfoOptions options_;
  std::vector<Product> valid_;
  std::vector<std::string> invalid_;
  std::map<std::string, std::string> shownNames_;
};

}  // namespace hm
