// The purchase wrapper over the device's store: the settings' product list, what the store can sell of it, and a
// purchase that reaches whoever listens.
#include "core/store/store_info.h"

#include <gtest/gtest.h>

#include "core/ui/ui_fixture.h"
#include "platform/alert.h"

namespace hm::test {
namespace {

class StoreInfoTest : public UiTest {
 protected:
  Alerts alerts{display, display.stage()};
  Store device{alerts, {.catalogue = {{"gems.60", "60 gems", "¥120"}, {"gems.320", "320 gems", "¥600"}}}};
};

TEST_F(StoreInfoTest, TheSettingsListIsWhatTheStoreIsAskedFor) {
  const Json settings = *Json::parse(R"({"products": [{"id": "gems.320", "title": "320 gems", "price": "¥600"},
      {"title": "no id"}, {"id": "gems.old", "title": "gone", "price": "¥1"}, {"id": "gems.60"}]})");
  const std::vector<Product> listed = productList(settings);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].price, "¥600");
  EXPECT_TRUE(productList(Json::object()).empty());

  StoreInfo info(device, {.productIds = {"gems.320", "gems.old", "gems.60"}});
  info.initProduct();
  info.updateValidProduct();
  ASSERT_EQ(info.validProducts().size(), 2u);
  EXPECT_EQ(info.validProducts()[0].id, "gems.320");
  EXPECT_EQ(info.validProducts()[1].id, "gems.60");
  EXPECT_EQ(info.invalidProducts(), std::vector<std::string>{"gems.old"});
  EXPECT_TRUE(info.sells("gems.60"));
  EXPECT_FALSE(info.sells("gems.old"));
}

TEST_F(StoreInfoTest, APurchaseAsksInTheGamesWordsAndReachesTheListener) {
  StoreInfo info(device, {.productIds = {"gems.60"}, .confirmation = [](const Product& product) {
                            return PurchaseConfirmation{
                                .title = product.title, .message = product.price, .confirm = "yes", .decline = "no"};
                          }});
  std::vector<Transaction> heard;
  info.onTransaction = [&](const Transaction& transaction) { heard.push_back(transaction); };
  // Before the wrapper is set up the store has no words to ask with, so a purchase fails at once.
  info.store().purchase("gems.60");
  EXPECT_TRUE(heard.empty());
  info.initProduct();
  info.store().purchase("gems.60");
  ASSERT_EQ(alerts.openCount(), 1);
  alerts.answer(2);  // the second button confirms
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].productId, "gems.60");
  EXPECT_EQ(heard[0].state, PurchaseState::purchased);
}

}  // namespace
}  // namespace hm::test
