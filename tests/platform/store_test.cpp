/*
 * Drives a store through whole purchases by answering the question it opens in the alerts, then
 * checks the transactions handed to its callback and those still pending. Every test starts with a
 * store built without files. The last two tests build stores over a temporary folder instead, and
 * building another over the same folder stands for the next run of the game. The list of reported
 * transactions belongs to the fixture, so it goes on growing when one store replaces another.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/json.h"
#include "native_ui_fixture.h"

namespace hm {
namespace {

struct StoreTest : test::NativeUiFixture, ::testing::Test {
  Alerts alerts{display, layer};
  std::vector<Transaction> reported;
  // Declared last, so it is initialised after the alerts and the list its callback appends to, and
  // destroyed before them.
  std::unique_ptr<Store> store = makeStore();

  // Without files the numbering starts at 41, so the first purchase is "local.41". With files, a
  // later store goes on from the number kept there.
  std::unique_ptr<Store> makeStore(Files* files = nullptr) {
    return std::make_unique<Store>(
        alerts, StoreOptions{.catalogue = {{"gem_60", "60 gems", "¥120"}, {"gem_300", "300 gems", "¥600"}},
                             .confirmation =
                                 [](const Product& product) {
                                   return PurchaseConfirmation{.title = product.title,
                                                               .message = product.price + " (nothing is charged)",
                                                               .confirm = "Buy",
                                                               .decline = "Cancel"};
                                 },
                             .onTransaction = [this](const Transaction& t) { reported.push_back(t); },
                             .firstTransaction = 41,
                             .files = files});
  }
};

TEST_F(StoreTest, LoadingKeepsTheOrderAskedAndNamesTheUnknownIds) {
  std::vector<std::string> titles;
  std::vector<std::string> unknown;
  // Asked in the opposite order to the catalogue, so a result in catalogue order would fail. The
  // callback has to run before the call returns, since the lists are compared right after it.
  store->loadProducts({"gem_300", "gem_9999", "gem_60"},
                      [&](const std::vector<Product>& found, const std::vector<std::string>& missing) {
                        for (const Product& product : found) titles.push_back(product.title);
                        unknown = missing;
                      });
  EXPECT_EQ(titles, (std::vector<std::string>{"300 gems", "60 gems"}));
  EXPECT_EQ(unknown, (std::vector<std::string>{"gem_9999"}));
}

TEST_F(StoreTest, AConfirmedPurchaseIsPendingWithAReceiptUntilFinished) {
  store->purchase("gem_300");
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->message, "¥600 (nothing is charged)");
  EXPECT_TRUE(reported.empty());
  tap("Buy");
  ASSERT_EQ(reported.size(), 1u);
  const Transaction& bought = reported[0];
  EXPECT_EQ(bought.state, PurchaseState::purchased);
  EXPECT_EQ(bought.productId, "gem_300");
  EXPECT_EQ(bought.id, "local.41");
  const Result<Json> receipt = Json::parse(bought.receipt);
  ASSERT_TRUE(receipt);
  EXPECT_EQ((*receipt)["product"].text(""), "gem_300");
  EXPECT_EQ((*receipt)["transaction"].text(""), "local.41");
  ASSERT_EQ(store->pending().size(), 1u);

  store->purchase("gem_60");
  // Confirms as tapping "Buy" does: the purchase is reported under the next number, 42.
  alerts.answer(2);
  EXPECT_EQ(reported.back().id, "local.42");
  // Finishing takes away only the transaction named; the other purchase stays pending.
  store->finish("local.41");
  ASSERT_EQ(store->pending().size(), 1u);
  EXPECT_EQ(store->pending()[0].id, "local.42");
}

TEST_F(StoreTest, ADeclinedPurchaseIsCancelledAndLeavesNothingPending) {
  store->purchase("gem_60");
  tap("Cancel");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].state, PurchaseState::cancelled);
  EXPECT_EQ(reported[0].productId, "gem_60");
  EXPECT_TRUE(reported[0].receipt.empty());
  EXPECT_TRUE(store->pending().empty());
  EXPECT_EQ(alerts.openCount(), 0);
}

TEST_F(StoreTest, AnUnknownProductFailsWithoutAsking) {
  store->purchase("gem_free");
  EXPECT_EQ(alerts.openCount(), 0);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].state, PurchaseState::failed);
}

TEST_F(StoreTest, RestoringFindsNothingAndAGoneStoreLeavesNoQuestionOpen) {
  // Starts false, so a callback that never runs fails the test just as a found transaction would.
  bool restored = false;
  store->purchase("gem_60");
  store->restore([&](const std::vector<Transaction>& found) { restored = found.empty(); });
  EXPECT_TRUE(restored);
  // The question from the purchase above is still unanswered here. Destroying the store closes it
  // without reporting anything, not even a cancellation.
  store.reset();
  EXPECT_EQ(alerts.openCount(), 0);
  EXPECT_TRUE(reported.empty());
}

// The server credits each transaction number once: a run that numbered its purchases from the start again would
// have the player's next purchases taken for ones already credited.
TEST_F(StoreTest, TransactionNumbersGoOnWhereTheLastRunLeftThem) {
  TemporaryFolder folder;
  Result<Files> files = Files::open({.dataDir = folder.path()});
  ASSERT_TRUE(files) << files.error();
  store = makeStore(&*files);
  store->purchase("gem_60");
  alerts.answer(2);
  store->purchase("gem_60");
  alerts.answer(2);
  // The new store is built before the assignment destroys the old one, so a number written only on
  // destruction would come too late for a constructor that reads it.
  store = makeStore(&*files);
  store->purchase("gem_300");
  alerts.answer(2);
  // Two from the first store, 41 and 42, and one from the second, which was also given 41 as its
  // first number but goes on with 43.
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[1].id, "local.42");
  EXPECT_EQ(reported[2].id, "local.43");
}

// A platform's store keeps what the game has not finished; a kept list that does not read keeps nothing.
TEST_F(StoreTest, PendingPurchasesOutliveTheRunUntilFinished) {
  TemporaryFolder folder;
  Result<Files> files = Files::open({.dataDir = folder.path()});
  ASSERT_TRUE(files) << files.error();
  store = makeStore(&*files);
  for (int bought = 0; bought < 2; ++bought) {
    store->purchase("gem_60");
    alerts.answer(2);
  }
  store->finish("local.41");
  store = makeStore(&*files);
  ASSERT_EQ(store->pending().size(), 1u);
  EXPECT_EQ(store->pending()[0].id, "local.42");
  EXPECT_EQ(store->pending()[0].productId, "gem_60");
  // The second purchase reported, "local.42", is the one left unfinished; its receipt comes back
  // unchanged.
  EXPECT_EQ(store->pending()[0].receipt, reported[1].receipt);
  EXPECT_EQ(store->pending()[0].state, PurchaseState::purchased);

  // Text that is not JSON, an object where a list belongs, and a list whose entry has only a
  // product.
  for (const std::string_view kept : {"not a list", "{\"id\": 1}", "[{\"product\": \"gem_60\"}]"}) {
    ASSERT_TRUE(files->write(Folder::documents, "store_pending", kept));
    store = makeStore(&*files);
    EXPECT_TRUE(store->pending().empty()) << kept;
  }
}

}  // namespace
}  // namespace hm
