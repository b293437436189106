// The story player driven frame by frame: what a touch does while a line or a movement is under way, what pictures
// take from those they replace, and how the story ends.
#include <gtest/gtest.h>

#include "core/loading_indicator.h"
#include "core/routes/campaign.h"
#include "story_fixture.h"

namespace hm::test {
namespace {

// A line of six characters, after the fade-in, is whole by its sixth tick: two frames a tick.
constexpr int kTickFrames = 2;

TEST_F(StoryTest, ATouchBeforeTheMovementsEndOnlyShowsTheWholeLine) {
  play(R"([{"newimg":[{"name":"rio","file":"adv/rio"}],
            "transition":[{"name":"rio","params":{"x":200,"time":1000}}],"text":"ひとつめの行"},
           {"text":"ふたつめ"}])");
  untilRunning();
  EXPECT_EQ(story()->shownText(), "ひ");
  touch();
  step();
  EXPECT_EQ(story()->stepIndex(), 0u);
  EXPECT_EQ(story()->shownText(), "ひとつめの行");
  step(kTickFrames);
  EXPECT_TRUE(story()->textComplete());
  touch();  // the movement still runs
  EXPECT_EQ(story()->stepIndex(), 0u);
  step(60);
  EXPECT_TRUE(story()->movesEnded());
  EXPECT_EQ(story()->shown("rio").x(), 200);
  touch();
  EXPECT_EQ(story()->stepIndex(), 1u);
  EXPECT_TRUE(game->missing.contains("sound/cancel.wav"));
  // The touch that went on cleared the whole-line flag: the next line is spelled out again.
  step(kTickFrames);
  EXPECT_EQ(story()->shownText(), "ふ");
}

TEST_F(StoryTest, StepsWithoutMovementsThatWaitGoOnAtOnce) {
  for (const char* moves : {R"([{"name":"rio","m":"rev"}])", "[]", R"([{"name":"nobody","m":"shake"}])"}) {
    play(std::string(R"([{"newimg":[{"name":"rio","file":"adv/rio"}],"transition":)") + moves +
         R"(,"text":"a","auto":1},{"text":"b"}])");
    untilRunning();
    step(2 * kTickFrames);
    ASSERT_TRUE(story()) << moves;
    EXPECT_EQ(story()->stepIndex(), 1u) << moves;
    // Let this one go before the next: one story at a time.
    handle.reset();
    game->scenes.layers().front_adv.allDelete();
    enter(routes::mode_map);
  }
}

TEST_F(StoryTest, AnEmptyLineTakesAwayTheLastAndIsWholeAtOnce) {
  play(R"([{"text":"ab"},{"text":""}])");
  untilRunning();
  step(3 * kTickFrames);
  touch();
  step(kTickFrames);
  EXPECT_EQ(story()->stepIndex(), 1u);
  EXPECT_TRUE(story()->textComplete());
  EXPECT_FALSE(story()->shown("mGText"));
  EXPECT_EQ(story()->shownText(), "");
}

TEST_F(StoryTest, AReplacementWithoutParamsTakesTheOldPlaceScaleAndOpacity) {
  play(R"([{"newimg":[{"name":"rio","file":"adv/rio","params":{"x":70,"y":200,"xScale":0.4,"yScale":0.3,"alpha":0.6}}],
            "text":"a"},
           {"newimg":[{"name":"rio","file":"adv/mira"}],"text":"b"},
           {"newimg":[{"name":"rio","file":"adv/ida","params":{"alpha":1}}],"text":"c"}])");
  untilRunning();
  const Node first = story()->shown("rio");
  step(2 * kTickFrames);
  touch();
  step(kTickFrames);
  const Node second = story()->shown("rio");
  EXPECT_FALSE(first.live());
  EXPECT_EQ(std::tuple(second.x(), second.y(), second.xScale(), second.yScale(), second.alpha()),
            std::tuple(70.0, 200.0, 0.4, 0.3, 0.6));
  step(2 * kTickFrames);
  touch();
  step(kTickFrames);
  // With params, only the place is taken; the scale is the one that fits 160 x 480 again.
  const Node third = story()->shown("rio");
  EXPECT_EQ(std::tuple(third.x(), third.y(), third.alpha()), std::tuple(70.0, 200.0, 1.0));
  EXPECT_NEAR(third.width() * third.xScale(), 160, 1e-9);
}

TEST_F(StoryTest, TheBackdropLightensTheDimUntilItIsTakenAway) {
  play(R"([{"newimg":[{"name":"bg","file":"adv/bg_forge"}],"text":"a"},{"del":[{"name":"bg"}],"text":"b"}])");
  untilRunning();
  EXPECT_EQ(story()->dim().color().a, 150);
  EXPECT_EQ(story()->shown("bg").parent(), story()->group().child(0));
  step(2 * kTickFrames);
  touch();
  step(kTickFrames);
  EXPECT_EQ(story()->dim().color().a, 220);
  EXPECT_FALSE(story()->shown("bg"));
}

TEST_F(StoryTest, TailsFollowTheirSpeaker) {
  play(R"([{"newimg":[{"name":"rio","file":"adv/rio","params":{"x":80}}],
            "transition":[{"name":"rio","params":{"x":240,"time":200}}],
            "pos":[{"name":"rio"},{"x":30},{"name":"nobody"}],"text":"abcdefghijklmnop"},
           {"text":"b"}])");
  untilRunning();
  ASSERT_EQ(story()->tailCount(), 2u);
  EXPECT_EQ(story()->tail(0).x(), 80);
  step(20);
  EXPECT_EQ(story()->tail(0).x(), 240);
  EXPECT_EQ(story()->tail(1).x(), 30);
  EXPECT_EQ(story()->tail(0).y(), 445);
  // Behind the window's glass only its point shows, above the window back's top at 373.
  const Bounds covers = story()->tail(1).contentBounds();
  EXPECT_LT(covers.yMin, 360);
  EXPECT_NEAR(covers.centre().x, 45, 0.5);
  touch();
  step(3);
  touch();
  step(kTickFrames);
  EXPECT_EQ(story()->tailCount(), 0u);
}

TEST_F(StoryTest, SkipDuringAMovementEndsTheStoryAndCallsBackOnceFadedOut) {
  int ended = 0;
  play(R"([{"newimg":[{"name":"rio","file":"adv/rio"}],"transition":[{"name":"rio","m":"shake"}],"text":"a"},
           {"text":"never shown"}])",
       [&] { ++ended; });
  untilRunning();
  const Node skip = story()->shown("skip");
  ASSERT_TRUE(skip.visible());
  touch(skip.x(), skip.y());
  EXPECT_EQ(story()->phase(), StoryPhase::fadingOut);
  EXPECT_FALSE(story()->shown("rio").visible());
  EXPECT_TRUE(game->missing.contains("sound/click.wav"));
  step(25);
  EXPECT_EQ(ended, 0);
  step(20);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(story());
  EXPECT_EQ(game->scenes.layers().front_adv.childCount(), 0);
}

TEST_F(StoryTest, TouchesNeverReachTheScreenUnderTheStory) {
  std::string steps = "[";
  for (int i = 0; i < 40; ++i) steps += std::string(i ? "," : "") + R"({"text":"a"})";
  play(steps + "]");
  // From the fade-in on, through every step.
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 7 == 0) touch(20, 100);
    step();
  }
  ASSERT_TRUE(story());
  EXPECT_GT(story()->stepIndex(), 5u);
  EXPECT_FALSE(log.has("touch mode_home"));
}

TEST_F(StoryTest, AnAutoStepLeavesTheNextLineWholeAfterATouch) {
  play(R"([{"text":"abc","auto":1},{"text":"defghi"}])");
  untilRunning();
  touch();  // shows "abc" whole; the step then goes on by itself
  step(2 * kTickFrames);
  EXPECT_EQ(story()->stepIndex(), 1u);
  step(kTickFrames);
  EXPECT_EQ(story()->shownText(), "defghi");
}

TEST_F(StoryTest, TheStoryGoesWithTheVisitWithoutCallingBack) {
  bool ended = false;
  play(R"([{"text":"a"}])", [&] { ended = true; });
  untilRunning();
  enter(routes::mode_map);
  step(2);
  EXPECT_FALSE(story());
  EXPECT_EQ(game->scenes.layers().front_adv.childCount(), 0);
  EXPECT_FALSE(ended);
}

TEST_F(StoryTest, OneStoryAtATime) {
  play(R"([{"text":"a"}])");
  bool second = false;
  auto steps = decodeStory(R"([{"text":"b"}])");
  auto refused = makeADV({.kit = game->kit,
                          .layer = game->scenes.layers().front_adv,
                          .music = game->bgm,
                          .loading = game->scenes.loading().asCover(),
                          .lifetime = scene().visit()},
                         std::move(*steps), [&] { second = true; });
  EXPECT_TRUE(second);
  EXPECT_FALSE(refused.lock());
  EXPECT_TRUE(story());
}

}  // namespace
}  // namespace hm::test
