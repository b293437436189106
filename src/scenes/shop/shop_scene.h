// `mode_shop`: one counter of the shop, named by the post (the ordinary shop, the rare shop, the exchange, and the
// coin shops of the grand arena, the crusade and the guild). It lists the day's goods, each with its price and
// whether it is sold; a tap asks before buying, and the restock button asks before paying for new goods.
#pragma once

#include <optional>

#include "core/scene.h"
#include "core/ui/popup.h"
#include "scenes/shop/shop_counters.h"
#include "scenes/shop/shop_requests.h"

namespace hm {

class ShopScene : public Scene {
 public:
  explicit ShopScene(Game& game);

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const ShopCounter& counter() const { return *counter_; }
  const std::optional<ShopStock>& stock() const { return stock_; }

 private:
  void showStock(ShopStock stock);
  void drawHeader();
  void drawGood(const ShopGood& good, double x, double y, double nameSize);
  void drawPrice(Node parent, std::string_view currency, std::int64_t price, double x, double y, bool dear);
  void askBuy(const ShopGood& good);
  void buy(int slot, Popup popup);
  void askRefresh();
  void refresh(Popup popup);

  const ShopCounter* counter_ = nullptr;
  std::optional<ShopStock> stock_;
  Node root_;
  Node goods_;
};

}  // namespace hm
