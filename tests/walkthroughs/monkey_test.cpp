// Random play: the same seed plays the same game, so a failure's seed replays it, and a screen that takes every touch
// and ignores the back key is reported with where the monkey stood and what it did last.
#include "tools/drive/monkey.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "tools/drive/driver.h"

namespace hm::drive {
namespace {

struct Played {
  std::string answer;
  std::string state;
};

Played playFresh(std::uint64_t seed, int frames) {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data.path(), .seed = 3}, Screen::headless);
  EXPECT_TRUE(app) << app.error();
  if (!app) return {};
  Driver driver(**app);
  Json answer = Monkey(driver, seed).run(frames);
  // The process's peak memory is no part of the game.
  answer.erase("peakMiB");
  Played played{.answer = answer.dump()};
  Json state = driver.run(Command{.verb = Verb::state});
  played.state = state.dump();
  return played;
}

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
  const Played first = playFresh(5, 400);
  const Played again = playFresh(5, 400);
  EXPECT_NE(first.answer.find("\"ok\":true"), std::string::npos) << first.answer;
  EXPECT_EQ(first.answer, again.answer);
  EXPECT_EQ(first.state, again.state);
}

TEST(Monkey, AScreenItCannotLeaveFailsWithTheSeedTheFrameAndTheLastCommands) {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data.path(), .seed = 3}, Screen::headless);
  ASSERT_TRUE(app) << app.error();
  Driver driver(**app);
  // The notice after the logo waits for a tap; a cover over everything takes them all.
  Node cover = driver.platform().display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  cover.onTouch([](const TouchEvent&) { return true; });
  const Json answer = Monkey(driver, 9, 900).run(20'000);
  EXPECT_FALSE(answer["ok"].flag());
  EXPECT_NE(answer["error"].text("").find("left mode_title_message in 900 frames"), std::string::npos) << answer.dump();
  EXPECT_EQ(answer["seed"].integer(0), 9);
  const int frame = answer["frame"].integer(0);
  EXPECT_GT(frame, 900);
  EXPECT_LT(frame, 2'000);
  const Json& recent = answer["recent"];
  ASSERT_GT(recent.size(), 10u);
  // The last lines are commands a script can play again, each marked with its frame and scene.
  const std::string last = recent.at(recent.size() - 1).text("");
  EXPECT_NE(last.find("# frame "), std::string::npos) << last;
  EXPECT_NE(last.find(" on mode_title_message"), std::string::npos) << last;
  const auto line = parseCommand(last);
  EXPECT_TRUE(line && *line) << last;
  bool pressedBack = false;
  for (const Json& command : recent.items()) pressedBack = pressedBack || command.text("").starts_with("back ");
  EXPECT_TRUE(pressedBack);
}

TEST(Monkey, SayingYesToTheTitlesQuitPromptEndsTheGameAndARestartPlaysOn) {
  TemporaryFolder data;
  const GameOptions options{.dataDir = data.path(), .veteran = true, .seed = 3};
  Result<std::unique_ptr<App>> made = App::create(options, Screen::headless);
  ASSERT_TRUE(made) << made.error();
  std::unique_ptr<App> app = std::move(*made);
  Driver driver(*app, [&]() -> Result<App*> {
    app.reset();
    Result<std::unique_ptr<App>> again = App::create(options, Screen::headless);
    if (!again) return again.failure();
    app = std::move(*again);
    return app.get();
  });
  ASSERT_TRUE(driver.reachHome());
  const auto run = [&](const std::string& line) {
    const auto command = parseCommand(line);
    EXPECT_TRUE(command && *command) << line;
    return driver.run(**command)["ok"].flag();
  };
  // Home's back key asks to return to the title, and the title's asks to quit.
  for (const char* line :
       {"back", "until alert", "answer 2", "until scene mode_title", "until idle", "step 300", "back", "until alert"}) {
    ASSERT_TRUE(run(line)) << line;
  }
  EXPECT_FALSE(driver.gameQuit());
  ASSERT_TRUE(run("answer 2"));
  EXPECT_TRUE(driver.gameQuit());
  // The monkey opens the game again and plays on from its logo.
  const Json answer = Monkey(driver, 4).run(600);
  EXPECT_TRUE(answer["ok"].flag()) << answer.dump();
  EXPECT_EQ(answer["restarts"].integer(0), 1) << answer.dump();
  EXPECT_FALSE(driver.gameQuit());
}

}  // namespace
}  // namespace hm::drive
