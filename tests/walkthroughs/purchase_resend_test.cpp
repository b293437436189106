// A gem purchase the server could not record is not lost: the store keeps it past the end of the run, the next
// start sends it again after the title's login and the gems arrive once; a copy sent again later credits nothing
// more. Within a run, opening the gem shop sends it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "core/player_fields.h"
#include "core/store/store_info.h"
#include "core/wallet.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

constexpr int kMostFrames = 20000;
// The gem shop's first product.
constexpr std::int64_t kFirstProductGems = 60;

class PurchaseResendTest : public ::testing::Test, protected GameRun {
 protected:
  void launch() { GameRun::launch({.dataDir = device_.path(), .seed = 1}); }
  void play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  // From the game's first start through the title's login to the home screen.
  void home() {
    play({"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "step 300",
          "tap 160 300", "until alert", "answer 2", "until idle", "enter mode_home", "until scene mode_home",
          "until idle", "step 60"});
  }
  // The same on a later start, where the title logs the player in at once.
  void homeAgain() {
    play({"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "enter mode_home",
          "until scene mode_home", "until idle", "step 60"});
  }
  // The gem shop opened from the top bar, its first product bought and confirmed.
  void buyFirstProduct(const std::string& trouble) {
    play({"tap 150 15", "until text ダイヤショップ", "step 30", trouble, "tap 255 132", "until alert", "answer 2"});
  }
  Store& store() { return app_->platform().store; }
  std::int64_t gems() { return playerWallet(app_->game()).gem; }
  bool stepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
      if (done()) return true;
      app_->step();
    }
    return false;
  }
  // Nothing asked of the server is awaited any more.
  bool settled() { return app_->http().pending() == 0 && app_->game().store.sending.empty(); }
  std::string keptPending() {
    const Result<std::string> kept = app_->platform().files.read(Folder::documents, "store_pending");
    return kept ? *kept : "";
  }

  TemporaryFolder device_;
};

TEST_F(PurchaseResendTest, AFailedRecordIsCreditedOnceAtTheNextStart) {
  launch();
  home();
  const std::int64_t before = gems();
  buyFirstProduct("fail gemstore.php 50");
  ASSERT_TRUE(stepUntil([&] { return settled(); }));
  EXPECT_EQ(gems(), before);
  ASSERT_EQ(store().pending().size(), 1u);
  const std::string unrecorded = keptPending();
  ASSERT_FALSE(unrecorded.empty());

  // The game closed with the network alert still up, and started again.
  launch();
  ASSERT_EQ(store().pending().size(), 1u);
  homeAgain();
  ASSERT_TRUE(stepUntil([&] { return store().pending().empty() && settled(); }));
  EXPECT_EQ(gems(), before + kFirstProductGems);
  EXPECT_EQ(keptPending(), "[]");

  // A run that ended after the server credited it but before the store forgot it sends it once more: no gems come.
  ASSERT_TRUE(app_->platform().files.write(Folder::documents, "store_pending", unrecorded, Flush::toDisk));
  launch();
  homeAgain();
  ASSERT_TRUE(stepUntil([&] { return store().pending().empty() && settled(); }));
  EXPECT_EQ(gems(), before + kFirstProductGems);
}

TEST_F(PurchaseResendTest, ARefusedRecordIsSentAgainWhenTheGemShopOpens) {
  launch();
  home();
  const std::int64_t before = gems();
  buyFirstProduct("reply gemstore.php error");
  ASSERT_TRUE(stepUntil([&] { return settled(); }));
  EXPECT_EQ(gems(), before);
  ASSERT_EQ(store().pending().size(), 1u);

  // The shop closed, and opened again from the top bar.
  play({"step 120", "tap 160 398", "until idle", "step 30", "tap 150 15", "until text ダイヤショップ"});
  ASSERT_TRUE(stepUntil([&] { return store().pending().empty() && settled(); }));
  EXPECT_EQ(gems(), before + kFirstProductGems);
  play({"until scene mode_home", "until idle", "step 60", "tap 150 15", "until text ダイヤショップ"});
  ASSERT_TRUE(stepUntil([&] { return settled(); }));
  EXPECT_EQ(gems(), before + kFirstProductGems);
}

}  // namespace
}  // namespace hm::drive
