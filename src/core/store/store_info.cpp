#include "core/store/store_info.h"

namespace hm {

StoreInfo::StoreInfo(Alerts& alerts, StoreInfoOptions options) : alerts_(alerts), options_(std::move(options)) {}

void StoreInfo::initProduct() {
  if (!store_) store_ = std::make_unique<Store>(alerts_, options_.store);
}

void StoreInfo::updateValidProduct() {
  if (!store_) return;
  store_->loadProducts(options_.productIds,
                       [this](const std::vector<Product>& found, const std::vector<std::string>& unknown) {
                         valid_ = found;
                         invalid_ = unknown;
                       });
}

}  // namespace hm
