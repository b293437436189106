/*
 * Reads the product list out of the settings and links the device's store to the game. initProduct
 * installs the callbacks, and updateValidProduct asks for the lists that sells searches. The
 * callbacks handed to the store hold a bare `this`, so this object must live as long as the store
 * may call them.
 */
#include "core/store/store_info.h"

#include <algorithm>
#include <utility>

namespace hm {

std::vector<Product> productList(const Json& settings) {
  std::vector<Product> products;
  for (const Json& entry : settings["products"].items()) {
    Product product{.id = entry["id"].text(""), .title = entry["title"].text(""), .price = entry["price"].text("")};
    if (!product.id.empty()) products.push_back(std::move(product));
  }
  return products;
}

StoreInfo::StoreInfo(Store& store, StoreInfoOptions options) : store_(store), options_(std::move(options)) {}

void StoreInfo::initProduct() {
  store_.setConfirmation(options_.confirmation);
  store_.setOnTransaction([this](const Transaction& transaction) {
    // The listener is looked up at each transaction, so it may be set or replaced after
    // initProduct.
    if (onTransaction) onTransaction(transaction);
  });
}

void StoreInfo::updateValidProduct() {
  store_.loadProducts(options_.productIds,
                      [this](const std::vector<Product>& found, const std::vector<std::string>& unknown) {
                        // Each answer replaces both lists whole. Until the first one arrives,
                        // sells is false for every id.
                        valid_ = found;
                        invalid_ = unknown;
                      });
}

bool StoreInfo::sells(std::string_view productId) const {
  return std::any_of(valid_.begin(), valid_.end(), [&](const Product& product) { return product.id == productId; });
}

void StoreInfo::nameProduct(const std::string& productId, std::string shown) {
  shownNames_[productId] = std::move(shown);
}

std::string StoreInfo::shownName(const std::string& productId) const {
  const auto found = shownNames_.find(productId);
  return found == shownNames_.end() ? std::string() : found->second;
}

}  // namespace hm
