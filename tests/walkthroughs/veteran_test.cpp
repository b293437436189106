// The veteran's runs: the driver begins on the prepared late-game account's home screen, every download done and no
// alert or popup open, in a folder of its own, and the same account comes back when the game starts again there.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "base/file_io.h"
#include "server/local_server.h"
#include "startup/title_account.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class VeteranTest : public ::testing::Test, protected GameRun {
 protected:
  void launchVeteran() { launch({.dataDir = device_.path(), .veteran = true, .seed = 1}); }

  TemporaryFolder device_;
};

TEST_F(VeteranTest, BeginsOnTheLateGameAccountsHomeScreen) {
  for (int start = 0; start < 2; ++start) {
    launchVeteran();
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    const Json state = run("state");
    EXPECT_EQ(state["scene"].text(""), "mode_home");
    EXPECT_TRUE(state["alert"].isNull());
    // The greetings that popped up were closed: the news and the review prompt at the first start; the login bonus
    // never opens by itself.
    for (const Json& node : state["nodes"].items()) {
      const std::string image = node["image"].text("");
      EXPECT_EQ(image.find("close_button"), std::string::npos) << image;
      EXPECT_EQ(image.find("button_no"), std::string::npos) << image;
    }
    EXPECT_EQ(state["player"]["NAME"].text(""), "湖光旅人");
    EXPECT_EQ(state["player"]["LEVEL"].integer(0), 58);
    EXPECT_EQ(state["player"]["MONEY"].int64(0), 3000000);
    EXPECT_EQ(state["player"]["VIPLV"].integer(0), 6);
    // Nothing the home screen showed was left undownloaded.
    EXPECT_EQ(state["missing"].size(), 0u) << state["missing"].dump();
    EXPECT_FALSE(app_->platform().http->anyOut());
  }
  // The player's own folder is left as it was: no device id was written there.
  EXPECT_FALSE(readFile(device_.path() + "/uuid_1"));
  EXPECT_TRUE(readFile(device_.path() + "/veteran/uuid_1"));
}

// The store-review prompt is the home screen's own: leaving home by a footer tab takes it away.
TEST_F(VeteranTest, TheReviewPromptGoesWithTheHomeScreen) {
  launchVeteran();
  ASSERT_TRUE(driver_->reachHome());
  std::string status;
  const Json sentSoFar = run("requests");
  for (const Json& request : sentSoFar["requests"].items()) {
    if (request["script"].text("") == "home.php") status = request["reply"].text("");
  }
  const Result<Json> sent = Json::parse(status);
  ASSERT_TRUE(sent && sent->has("review")) << status;
  const std::string prompt = (*sent)["review"]["text"].text("");
  const auto shows = [&] {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) {
      if (node["text"].text("") == prompt) return true;
    }
    return false;
  };
  // The answered prompt comes back once more from a scripted status, after the cached one has grown old.
  run("step 3700");
  run("reply home.php " + status);
  run("enter mode_home");
  run("until idle");
  run("step 60");
  ASSERT_TRUE(shows());
  run("tap 282 470");
  ASSERT_TRUE(run("until scene mode_daily")["ok"].flag());
  run("until idle");
  EXPECT_FALSE(shows());
}

// Every local server holds the veteran, also one that runs alone, as the tests that play over HTTP start it: a run
// that names another server presents the veteran's device id to it, as it does to the in-process one.
TEST_F(VeteranTest, PresentsItsDeviceIdToAServerTheSettingsName) {
  const std::string settings = device_.path() + "/settings.json";
  ASSERT_TRUE(writeFile(settings, R"({"url_login": "http://127.0.0.1:9/hmrlogin/app/webroot/hmrphp/"})"));
  const Result<std::unique_ptr<App>> app =
      App::create({.dataDir = device_.path(), .settingsFile = settings, .veteran = true}, Screen::headless);
  ASSERT_TRUE(app) << app.error();
  EXPECT_EQ((*app)->localServer(), nullptr);
  const Result<std::string> device =
      (*app)->platform().files.read(Folder::documents, deviceKey(server::kLocalServerNo));
  ASSERT_TRUE(device) << device.error();
  EXPECT_EQ(*device, "HARROWMERE-VETERAN-0000-0000-000000000001");
}

}  // namespace
}  // namespace hm::drive
