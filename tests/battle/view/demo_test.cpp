// The demo battle: it asks the server nothing, plays the same fight every time and ends where its request says.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/watched_http.h"
#include "base/file_io.h"
#include "battle/view/battle_scene.h"
#include "core/game.h"
#include "core/routes/battle.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"

namespace hm {
namespace {

struct DemoRun {
  std::uint64_t hash = 0;
  std::int64_t steps = 0;
  bool ended = false;
  std::size_t requests = 0;
  std::optional<Route> after;
  int framesAfterEnd = 0;  // From the end of the fight's fade to the naming scene.
};

DemoRun playDemo() {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data.path()}, Screen::headless);
  EXPECT_TRUE(app) << app.error();
  DemoRun run;
  if (!app) return run;
  (*app)->http().recording = true;
  Game& game = (*app)->game();
  EXPECT_TRUE(game.scenes.setView(routes::mode_battle,
                                  BattleRequest{.mode = "demo", .cid = "1", .endScene = routes::mode_title_name}));
  (*app)->http().takeRecord();
  bool entered = false;
  int endedAt = 0;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    (*app)->step();
    const auto* scene = dynamic_cast<const BattleScene*>(game.scenes.current());
    if (!scene) {
      // Until the fade has brought the battle in, another scene may still stand.
      if (!entered) continue;
      run.after = game.scenes.currentRoute();
      run.framesAfterEnd = frame - endedAt;
      break;
    }
    entered = true;
    if (const Battle* battle = scene->battle(); battle && battle->ended() && !run.ended) {
      run.ended = true;
      run.hash = battle->hash();
      run.steps = battle->steps();
      endedAt = frame;
    }
  }
  run.requests = (*app)->http().takeRecord().size();
  return run;
}

TEST(DemoBattle, PlaysWithoutARequestTheSameEveryTimeAndEndsInTheNamingScene) {
  const DemoRun first = playDemo(), second = playDemo();
  ASSERT_TRUE(first.ended);
  EXPECT_EQ(first.requests, 0u);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.steps, second.steps);
  EXPECT_EQ(first.after, routes::mode_title_name);
  // The black cover stands and the music fades for two seconds before the naming scene.
  EXPECT_GE(first.framesAfterEnd, 110);
}

}  // namespace
}  // namespace hm
