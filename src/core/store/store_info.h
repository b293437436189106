// The purchase wrapper the scene manager makes once: it sets up the device's store with the game's products and keeps
// which of them the store can sell. The gem shop buys through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store.h"

namespace hm {

struct StoreInfoOptions {
  std::vector<std::string> productIds;
  StoreOptions store;
};

class StoreInfo {
 public:
  StoreInfo(Alerts& alerts, StoreInfoOptions options);

  // Opens the platform's store with the product list and the transaction callback.
  void initProduct();
  // Asks the store which products it sells; the answer fills the lists.
  void updateValidProduct();

  const std::vector<Product>& validProducts() const { return valid_; }
  const std::vector<std::string>& invalidProducts() const { return invalid_; }
  // Null before initProduct.
  Store* store() { return store_.get(); }

 private:
  Alerts& alerts_;
  StoreInfoOptions options_;
  std::unique_ptr<Store> store_;
  std::vector<Product> valid_;
  std::vector<std::string> invalid_;
};

}  // namespace hm
