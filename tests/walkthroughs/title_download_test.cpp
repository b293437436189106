// The title's downloads outlive it: a player who leaves the title while they run must not be carried on from the
// title that is gone when they end.
#include <gtest/gtest.h>

#include "app/app.h"
#include "base/file_io.h"
#include "core/route.h"
#include "core/scene_calls.h"
#include "core/store/asset_download.h"
#include "startup/title_tables.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace hm::drive {
namespace {

TEST(TitleDownload, EndingAfterTheTitleIsLeftCarriesNobodyOnward) {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> made =
      App::create({.dataDir = data.path(), .veteran = true, .seed = 3}, Screen::headless);
  ASSERT_TRUE(made) << made.error();
  App& app = **made;
  Driver driver(app);
  ASSERT_TRUE(driver.reachHome());
  const auto run = [&](const std::string& line) {
    const auto command = parseCommand(line);
    EXPECT_TRUE(command && *command) << line;
    return driver.run(**command)["ok"].flag();
  };
  for (const char* line : {"back", "until alert", "answer 2", "until scene mode_title", "until idle", "step 300"}) {
    ASSERT_TRUE(run(line)) << line;
  }
  // With every stamp cleared, the pass the title's start asks for fetches every file again, which takes a while.
  Game& game = app.game();
  resetStamps(game.keys, StampReset::cacheReset);
  ASSERT_TRUE(run("tap 160 300"));
  ASSERT_TRUE(run("step 2"));
  ASSERT_TRUE(game.download.running());
  // The player is taken back to the logo before the passes end.
  ASSERT_TRUE(run("enter mode_logo"));
  for (int frames = 0; game.download.running() && frames < 36'000; ++frames) ASSERT_TRUE(run("step 1"));
  ASSERT_FALSE(game.download.running());
  ASSERT_TRUE(run("step 120"));
  // Nobody has tapped past the notice, so the road stands there; the old title would have gone home.
  EXPECT_NE(game.scenes.currentRoute(), routes::mode_home);
}

}  // namespace
}  // namespace hm::drive
