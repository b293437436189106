#include "core/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/fade.h"
#include "core/frame/game_fixture.h"
#include "core/loading_indicator.h"
#include "core/navigation.h"
#include "core/routes/campaign.h"
#include "core/routes/guild.h"
#include "core/routes/heroes.h"
#include "core/routes/startup.h"
#include "core/ui/toolkit.h"
#include "platform/platform.h"
#include "text/ids.h"

namespace hm::test {
namespace {

class SceneChangeTest : public GameTest {};

TEST_F(SceneChangeTest, WhiteFadeRunsFifteenFramesAndSwapsOnTheEighth) {
  enter(routes::mode_home);
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  const double alphas[] = {0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 0.8, 0.6, 0.4, 0.2, 0, 0};
  for (int frame = 1; frame <= 15; ++frame) {
    log.events.clear();
    step();
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_NEAR(game->scenes.fade().alpha(), alphas[frame - 1], 1e-9);
    if (frame == 8) {
      // The old scene plays a last time, then leaves, then the new one comes in.
      EXPECT_EQ(log.events, (std::vector<std::string>{"play mode_home", "final mode_home", "init mode_map"}));
    } else {
      EXPECT_EQ(log.events.size(), 1u);
      EXPECT_EQ(log.events.front(), frame < 8 ? "play mode_home" : "play mode_map");
    }
    // Refused while it runs; the refusals change nothing, not even the last visit.
    if (frame < 15) {
      EXPECT_FALSE(game->scenes.setView(routes::mode_hero, ServerChoicePost{.skip = true}));
      EXPECT_EQ(game->navigation.lastVisit->route, routes::mode_map);
    }
  }
  EXPECT_FALSE(game->scenes.changing());
  EXPECT_TRUE(game->scenes.setView(routes::mode_hero));
}

TEST_F(SceneChangeTest, TheFirstChangeCallsNoFinalAndStartsFromAFullyWhiteCover) {
  EXPECT_EQ(game->scenes.fade().alpha(), 1);
  ASSERT_TRUE(game->scenes.setView(routes::mode_home));
  step();
  EXPECT_EQ(game->scenes.fade().alpha(), 0);
  settle();
  EXPECT_EQ(log.events.front(), "init mode_home");
  EXPECT_FALSE(log.has("final mode_home"));
  EXPECT_EQ(log.posts.front(), Post(NoPost{}));
}

TEST_F(SceneChangeTest, SlideTakesThreeHundredMillisecondsEachWayAndRefusesMeanwhile) {
  enter(routes::mode_home);
  const double start = platform->clock.now();
  ASSERT_TRUE(game->scenes.setView(routes::mode_map, std::nullopt, Slide::left));
  Node camera = game->scenes.layers().camera;
  double swappedAt = -1;
  double maxX = 0;
  while (game->scenes.changing() || game->scenes.pending()) {
    step();
    maxX = std::max(maxX, camera.x());
    if (swappedAt < 0 && log.has("init mode_map")) {
      swappedAt = platform->clock.now() - start;
      // Placed on the far side, to slide back in from there.
      EXPECT_LT(camera.x(), 0);
    }
    if (game->scenes.changing()) {
      EXPECT_FALSE(game->scenes.setView(routes::mode_hero));
    }
    ASSERT_LT(platform->clock.now() - start, 2000);
  }
  const double over = platform->clock.now() - start;
  // The slide starts on the first frame after the request, and each half ends within the frame it is due in.
  EXPECT_NEAR(swappedAt, 300 + kFrameMs, kFrameMs + 1e-6);
  EXPECT_NEAR(over, 600 + kFrameMs, kFrameMs + 1e-6);
  EXPECT_GT(maxX, 90);
  EXPECT_EQ(camera.x(), 0);
  EXPECT_EQ(camera.y(), 0);
  EXPECT_EQ(camera.alpha(), 1);
  // The white cover was not touched, and a white fade afterwards runs from its usual first frame.
  EXPECT_EQ(game->scenes.fade().alpha(), 0);
  ASSERT_TRUE(game->scenes.setView(routes::mode_hero));
  step(8);
  EXPECT_TRUE(log.has("init mode_hero"));
}

TEST_F(SceneChangeTest, TheLastVisitKeepsThePostWhole) {
  enter(routes::mode_home);
  const Post post = PrepareRequest{.kind = "challenge", .stage = "3-2"};
  ASSERT_TRUE(game->scenes.setView(routes::mode_map, post));
  // The back stack returns to this visit, so its post must still hold the texts the scene was given.
  EXPECT_EQ(game->navigation.lastVisit->post, post);
}

TEST_F(SceneChangeTest, TwoRequestsBeforeAFrameLetTheSecondWinWithTheFirstsPost) {
  enter(routes::mode_home);
  ASSERT_TRUE(game->scenes.setView(routes::mode_map, ServerChoicePost{.skip = true}));
  ASSERT_TRUE(game->scenes.setView(routes::mode_hero));
  // The last visit tells what the second request gave: no post.
  EXPECT_EQ(game->navigation.lastVisit->post, Post(NoPost{}));
  settle();
  EXPECT_FALSE(log.has("init mode_map"));
  ASSERT_TRUE(log.has("init mode_hero"));
  EXPECT_EQ(log.posts.back(), Post(ServerChoicePost{.skip = true}));

  // A later change without a post gets none, never the one handed over before.
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  settle();
  EXPECT_EQ(log.posts.back(), Post(NoPost{}));
}

TEST_F(SceneChangeTest, ASlideAskedForOnAFadesLastFrameStarts) {
  enter(routes::mode_home);
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  step(14);
  bool accepted = false;
  log.onPlay = [&] { accepted = game->scenes.setView(routes::mode_hero, std::nullopt, Slide::up); };
  step();
  ASSERT_TRUE(accepted);
  for (int frame = 0; frame < 60 && !log.has("init mode_hero"); ++frame) step();
  EXPECT_TRUE(log.has("init mode_hero"));
  settle();
  EXPECT_FALSE(game->scenes.changing());
}

// An alert's way back is answered whenever the player taps it: asked while a change runs, on any of its frames, it is
// made once that change is over instead of being refused and leaving the player on a screen with no way on.
TEST_F(SceneChangeTest, AChangeThatMustHappenWaitsForTheRunningOneOnAnyOfItsFrames) {
  for (const int frame : {1, 7, 8, 14}) {
    SCOPED_TRACE("asked on frame " + std::to_string(frame));
    enter(routes::mode_home);
    log.events.clear();
    ASSERT_TRUE(game->scenes.setView(routes::mode_map));
    step(frame);
    game->scenes.setViewWhenFree(routes::mode_hero);
    settle();
    EXPECT_TRUE(log.has("init mode_map"));
    ASSERT_TRUE(log.has("init mode_hero"));
    EXPECT_EQ(game->scenes.currentRoute(), routes::mode_hero);
    // Made once: the held change does not come back after it.
    log.events.clear();
    settle();
    EXPECT_FALSE(log.has("init mode_hero"));
  }
  // With nothing running it is made at once, like any change.
  game->scenes.setViewWhenFree(routes::mode_map);
  EXPECT_TRUE(game->scenes.pending());
  settle();
  EXPECT_EQ(game->scenes.currentRoute(), routes::mode_map);
}

// A screen left while its request is out never hears the reply, so the cover it showed for it goes with it; the
// next screen starts with no cover and may show its own.
TEST_F(SceneChangeTest, ACoverLeftByTheOldScreenEndsWithItsVisit) {
  enter(routes::mode_home);
  game->scenes.loading().playFunc();
  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  for (int frame = 0; frame < 60 && !log.has("init mode_map"); ++frame) {
    EXPECT_TRUE(game->scenes.loading().shown()) << "the cover stands through the fade out";
    step();
  }
  ASSERT_TRUE(log.has("init mode_map"));
  settle();
  EXPECT_FALSE(game->scenes.loading().shown());
  EXPECT_EQ(game->scenes.loading().count(), 0);
}

TEST_F(SceneChangeTest, RequestsForScreensNotBuiltAreRefused) {
  EXPECT_FALSE(game->scenes.setView(routes::mode_gvg));
  EXPECT_FALSE(game->scenes.pending());
}

TEST_F(SceneChangeTest, TouchesReachTheSceneOnlyWhenNoChangeRunsAndSparkle) {
  enter(routes::mode_home);
  const TouchEvent began{.phase = TouchPhase::began, .x = 100, .y = 200, .id = 1};
  platform->touch(began);
  EXPECT_TRUE(log.has("touch mode_home"));
  const Node sparkles = game->scenes.layers().touch_effect;
  EXPECT_EQ(sparkles.childCount(), kSparkles);
  // A new touch clears the sparkles of the last at once.
  platform->touch({.phase = TouchPhase::ended, .x = 100, .y = 200, .id = 1});
  platform->touch({.phase = TouchPhase::began, .x = 50, .y = 50, .id = 2});
  EXPECT_EQ(sparkles.childCount(), kSparkles);
  platform->touch({.phase = TouchPhase::ended, .x = 50, .y = 50, .id = 2});
  step(40);
  EXPECT_EQ(sparkles.childCount(), 0);

  game->navigation.touchEff = false;
  log.events.clear();
  platform->touch({.phase = TouchPhase::began, .x = 10, .y = 10, .id = 3});
  EXPECT_TRUE(log.has("touch mode_home"));
  EXPECT_EQ(sparkles.childCount(), 0);
  platform->touch({.phase = TouchPhase::ended, .x = 10, .y = 10, .id = 3});

  ASSERT_TRUE(game->scenes.setView(routes::mode_map));
  step();
  log.events.clear();
  platform->touch({.phase = TouchPhase::began, .x = 10, .y = 10, .id = 4});
  EXPECT_FALSE(log.has("touch mode_home"));
}

TEST_F(SceneChangeTest, TheEndOfATouchCancelsAPendingLongPress) {
  enter(routes::mode_home);
  for (TouchPhase end : {TouchPhase::ended, TouchPhase::cancelled}) {
    bool fired = false;
    game->kit.shared->longTouch = platform->tweens.after(100, [&] { fired = true; });
    platform->touch({.phase = TouchPhase::began, .x = 100, .y = 200, .id = 7});
    platform->touch({.phase = TouchPhase::moved, .x = 101, .y = 200, .id = 7});
    EXPECT_TRUE(game->kit.shared->longTouch) << "only the end of a touch lets a long press go";
    platform->touch({.phase = end, .x = 101, .y = 200, .id = 7});
    EXPECT_FALSE(game->kit.shared->longTouch);
    step(20);
    EXPECT_FALSE(fired);
  }
  // With none pending, the end of a touch does nothing more.
  platform->touch({.phase = TouchPhase::began, .x = 100, .y = 200, .id = 8});
  platform->touch({.phase = TouchPhase::ended, .x = 100, .y = 200, .id = 8});
  EXPECT_FALSE(game->kit.shared->longTouch);
}

TEST_F(SceneChangeTest, ASecondFingerIsIgnoredWholeWhileTheFirstIsDown) {
  enter(routes::mode_home);
  const auto touches = [&] { return std::count(log.events.begin(), log.events.end(), "touch mode_home"); };
  platform->touch({.phase = TouchPhase::began, .x = 100, .y = 200, .id = 1});
  platform->touch({.phase = TouchPhase::began, .x = 10, .y = 20, .id = 2});
  platform->touch({.phase = TouchPhase::moved, .x = 12, .y = 20, .id = 2});
  EXPECT_EQ(touches(), 1);
  platform->touch({.phase = TouchPhase::ended, .x = 100, .y = 200, .id = 1});
  // The second finger's end is still its own: it never began for the game.
  platform->touch({.phase = TouchPhase::ended, .x = 12, .y = 20, .id = 2});
  EXPECT_EQ(touches(), 2);
  platform->touch({.phase = TouchPhase::began, .x = 10, .y = 20, .id = 3});
  EXPECT_EQ(touches(), 3);
}

TEST_F(SceneChangeTest, LayersStackInTheirOrderUnderTheLoadingCover) {
  const Layers& layers = game->scenes.layers();
  Node stage = platform->display.stage();
  std::vector<int> places;
  for (Node layer : {layers.back_ui, layers.camera, layers.fade, layers.front_ui, layers.status_view, layers.button_ui,
                     layers.front_adv, layers.front_message, layers.now_front, layers.web_view, layers.touch_effect,
                     game->scenes.loading().cover()}) {
    for (int i = 0; i < stage.childCount(); ++i) {
      if (stage.child(i) == layer) places.push_back(i);
    }
  }
  ASSERT_EQ(places.size(), 12u);
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

class LoadingTest : public GameTest {
 protected:
  LoadingIndicator& loading() { return game->scenes.loading(); }
  // Frames until the loading alert shows, at most `most`.
  int framesUntilAlert(int most) {
    for (int frame = 1; frame <= most; ++frame) {
      step();
      if (auto top = platform->alerts.topmost(); top && top->title == game->text(text::loadingTimeoutTitle))
        return frame;
    }
    return -1;
  }
};

TEST_F(LoadingTest, ASpinnerLeftRunningOffersAWayBackAfterSixHundredTicks) {
  loading().playFunc();
  EXPECT_TRUE(loading().shown());
  // 599 more ticks of 50 ms: thirty seconds, 1800 frames.
  const int frame = framesUntilAlert(2000);
  ASSERT_GT(frame, 0);
  EXPECT_NEAR(frame * kFrameMs, 599 * kLoadingTickMs, kFrameMs);
  EXPECT_EQ(loading().count(), kLoadingTimeoutTicks);
  const auto alert = platform->alerts.topmost();
  EXPECT_EQ(alert->buttons,
            (std::vector<std::string>{game->text(text::loadingTimeoutWait), game->text(text::loadingTimeoutBack)}));
  // While it is open the count goes on past 600 and raises nothing more.
  step(120);
  EXPECT_EQ(platform->alerts.openCount(), 1);
  EXPECT_GT(loading().count(), kLoadingTimeoutTicks);
  // Waiting starts the count again, so the alert comes back after another 600 ticks.
  platform->alerts.answer(1);
  EXPECT_EQ(loading().count(), 0);
  EXPECT_GT(framesUntilAlert(2000), 0);
  // Going back leaves for server choice.
  platform->alerts.answer(2);
  EXPECT_EQ(game->navigation.lastVisit->route, routes::mode_title_server);
  EXPECT_EQ(game->navigation.lastVisit->post, Post(ServerChoicePost{.skip = false}));
}

TEST_F(LoadingTest, NoTimeOutWhileAnotherAlertIsOpen) {
  platform->alerts.show({.title = "other", .message = "", .buttons = {"OK"}});
  loading().playFunc();
  step(2400);
  EXPECT_EQ(loading().count(), 0);
  EXPECT_EQ(platform->alerts.openCount(), 1);
  EXPECT_EQ(platform->alerts.topmost()->title, "other");
}

TEST_F(LoadingTest, AnInvisibleShowCountsOneTickAndTheSpinnerStaysHiddenUntilStopped) {
  loading().noimgPlayFunc();
  EXPECT_TRUE(loading().shown());
  EXPECT_EQ(loading().count(), 1);
  step(10);
  EXPECT_EQ(loading().count(), 1);
  // A spinner shown after an invisible one keeps its contents invisible.
  loading().playFunc();
  step(6);
  EXPECT_GT(loading().count(), 1);
  // The blocker and the window, then the spinner group with its two pictures and its text.
  const std::vector<Node> parts = loading().cover().children();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].alpha(), 0);
  EXPECT_EQ(parts[1].alpha(), 0);
  for (Node part : parts[2].children()) EXPECT_EQ(part.alpha(), 0);
  loading().stopFunc();
  EXPECT_FALSE(loading().shown());
  EXPECT_EQ(loading().count(), 0);
}

}  // namespace
}  // namespace hm::test
