// A game on the home route with a story layer to play into, and touches and frames to drive a story by.
#pragma once

#include <string>

#include "core/frame/game_fixture.h"
#include "core/loading_indicator.h"
#include "core/store/key_files.h"
#include "platform/platform.h"
#include "story/story_player.h"

namespace hm::test {

class StoryTest : public GameTest {
 protected:
  StoryTest() {
    // The sounds count as taken, so each one played shows in `missing`, since the test device holds none.
    EXPECT_TRUE(game->keys.dataSaveSys("loadfilesTime7", "1700000000"));
    enter(routes::mode_home);
  }

  Scene& scene() { return *game->scenes.current(); }

  void play(std::string_view data, std::function<void()> onEnd = {}) {
    auto steps = decodeStory(data);
    EXPECT_TRUE(steps) << data;
    handle = makeADV({.kit = game->kit,
                      .layer = game->scenes.layers().front_adv,
                      .music = game->bgm,
                      .loading = game->scenes.loading().asCover(),
                      .language = Language::ja,
                      .playerName = "Ida",
                      .lifetime = scene().visit()},
                     std::move(*steps), std::move(onEnd));
  }

  // Runs frames until the story has drawn its first step.
  void untilRunning() {
    for (int i = 0; i < 60 && handle.lock() && handle.lock()->phase() != StoryPhase::running; ++i) step();
    step();
  }

  void touch(double x = 160, double y = 300) {
    // One finger: both phases carry the same id.
    const std::int64_t id = ++touches_;
    for (TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
      platform->touch({.phase = phase, .x = x, .y = y, .xStart = x, .yStart = y, .id = id});
    }
    step();
  }

  // The story's player while it is up; never kept past a test's check, since the game owns it.
  std::shared_ptr<const StoryPlayer> story() { return handle.lock(); }

  std::weak_ptr<const StoryPlayer> handle;

 private:
  std::int64_t touches_ = 0;
};

}  // namespace hm::test
