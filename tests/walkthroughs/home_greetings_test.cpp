// The home screen's greetings one at a time: a facility hint waiting while the store-review prompt is offered would
// stand over the prompt and take its taps, leaving the player no way on; the top bar's offers wait while the prompt
// asks; the login bonus opens from its button only, and each of their buttons clicks once. The driver's way home
// answers the prompt in every language.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "base/file_io.h"
#include "core/game.h"
#include "core/store/table_calls.h"
#include "core/ui/toolkit_base.h"
#include "tools/drive/state.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class HomeGreetings : public ::testing::Test, protected GameRun {
 protected:
  // The home status of the last visit, as the server sent it.
  Result<Json> homeStatus() {
    std::string status;
    const Json home = run("requests");
    for (const Json& request : home["requests"].items()) {
      if (request["script"].text("") == "home.php") status = request["reply"].text("");
    }
    return Json::parse(status);
  }

  TemporaryFolder device_;
};

TEST_F(HomeGreetings, TheReviewPromptTakesItsAnswersWhileAHintWaits) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  Result<Json> sent = homeStatus();
  ASSERT_TRUE(sent && sent->has("review"));
  // The shop's hint is pending again, and the prompt comes back with the next status, its login bonus claimed.
  sent->set("login", Json::object({{"flag", 0}}));
  ASSERT_TRUE(
      app_->game().db.execute("tutoChecks", "INSERT OR REPLACE INTO tutoChecks (no, flag) VALUES (100, 0)", {}));
  run("step 3700");
  run("reply home.php " + sent->dump());
  run("enter mode_home");
  run("until idle");
  run("step 60");
  ASSERT_TRUE(run("tap image button_no.png")["ok"].flag());
  run("step 60");
  ASSERT_TRUE(run("tap image button_no.png")["ok"].flag());
  run("step 60");
  run("until idle");
  bool answered = false;
  const Json asked = run("requests");
  for (const Json& request : asked["requests"].items()) {
    if (request["script"].text("") == "review.php") answered = true;
  }
  EXPECT_TRUE(answered);
}

bool asked(const Json& requests, std::string_view script) {
  for (const Json& request : requests["requests"].items()) {
    if (request["script"].text("") == script) return true;
  }
  return false;
}

// The prompt is drawn in the home screen's own layer, beneath the top bar: the gems' offer opened over it and stacked
// one window on another's question, and the gold's, a box of its own, could not open and left its button dead.
TEST_F(HomeGreetings, TheTopBarsOffersWaitWhileTheReviewPromptAsks) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  Result<Json> sent = homeStatus();
  ASSERT_TRUE(sent && sent->has("review"));
  // The status asked afresh once the cached one is a minute old.
  sent->set("login", Json::object({{"flag", 0}}));
  run("step 3700");
  run("reply home.php " + sent->dump());
  ASSERT_TRUE(play({"enter mode_home", "until scene mode_home", "until idle", "step 60", "until image button_no.png"}));
  for (const char* plus : {"tap 150 18", "tap 53 18"}) {
    SCOPED_TRACE(plus);
    ASSERT_TRUE(play({plus, "step 30", "until idle", "step 30"}));
    EXPECT_FALSE(asked(run("requests"), "gemstore.php"));
    EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::image, "button_no.png"));
  }
}

TEST_F(HomeGreetings, TheWayHomeAnswersTheReviewPromptInEachLanguage) {
  for (Language language : {Language::ja, Language::zHs, Language::zHt}) {
    TemporaryFolder device;
    launch({.language = language, .dataDir = device.path(), .veteran = true, .seed = 1});
    ASSERT_TRUE(driver_->reachHome());
    EXPECT_TRUE(asked(run("requests"), "review.php")) << static_cast<int>(language);
  }
}

TEST_F(HomeGreetings, TheDaysLoginBonusWaitsForItsButton) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  run("requests");
  // Home drawn afresh and from its cache, with the day's bonus still unclaimed: no calendar asks or shows.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(play({"enter mode_daily", "until scene mode_daily", "until idle", "enter mode_home",
                      "until scene mode_home", "until idle", "step 120"}));
    EXPECT_FALSE(asked(run("requests"), "loginbonus.php"));
    EXPECT_FALSE(findVisible(app_->platform().display, VisibleNode::Kind::image, "signin/bar.png"));
  }
  ASSERT_TRUE(play({"tap image home/signin.png", "step 30", "until idle"}));
  EXPECT_TRUE(asked(run("requests"), "loginbonus.php"));
  EXPECT_TRUE(findVisible(app_->platform().display, VisibleNode::Kind::image, "signin/bar.png"));
}

TEST_F(HomeGreetings, EachButtonOfTheGreetingsClicksOnce) {
  launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
  ASSERT_TRUE(driver_->reachHome());
  Toolkit& kit = app_->game().kit;
  int clicks = 0;
  kit.playSound = [&clicks, played = kit.playSound](std::string_view sound) {
    if (sound == kClickSound) ++clicks;
    if (played) played(sound);
  };
  // The news button and the news's close, the login bonus's button and its close: a tap, a click.
  for (const char* tap : {"tap 64 62", "tap 296 62", "tap 64 98", "tap 298 62"}) {
    SCOPED_TRACE(tap);
    clicks = 0;
    ASSERT_TRUE(play({tap, "step 10", "until idle", "step 40"}));
    EXPECT_EQ(clicks, 1);
  }
}

}  // namespace
}  // namespace hm::drive
