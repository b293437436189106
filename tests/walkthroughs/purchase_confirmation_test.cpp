// The store's confirmation of a gem purchase names the product in the player's own words: it once showed the
// store's English title to every player.
#include <gtest/gtest.h>

#include <string>

#include "base/file_io.h"
#include "base/json.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class PurchaseConfirmationTest : public ::testing::Test, protected GameRun {
 protected:
  TemporaryFolder device_;
};

TEST_F(PurchaseConfirmationTest, TheConfirmationNamesTheGemsInThePlayersLanguage) {
  launch({.language = Language::zHt, .dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  ASSERT_TRUE(play({"tap 150 15", "until text 鑽石商店", "step 30", "tap 255 132", "until alert"}));
  const Json alert = run("state")["alert"];
  EXPECT_EQ(alert["title"].text(""), "60鑽石");
  EXPECT_EQ(alert["message"].text(""), "¥120");
}

}  // namespace
}  // namespace hm::drive
