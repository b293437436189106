// The presentation over the real game: the pages' order, when a tap turns one, the music, what each page shows, and
// what is left once it ends or its scene goes.
#include "panels/hero_presentation.h"

#include <algorithm>

#include "core/audio/bgm_player.h"
#include "core/scene_calls.h"
#include "core/store/masters.h"
#include "core/ui/toolkit_base.h"
#include "panels/presentation_fixture.h"
#include "text/ids.h"

namespace hm::test {
namespace {

// One entry of each type the tests page through. The rank comes back as the argument of its
// caption; the caption for a change takes no argument, so qty is not checked.
const StagingEntry kGaro{.type = StagingKind::newHero, .no = HeroId(10006)};
const StagingEntry kRankUp{.type = StagingKind::rankUp, .no = HeroId(10007), .rank = 3};
const StagingEntry kChange{.type = StagingKind::changeInfo, .no = HeroId(10020), .qty = 20};

// Reads the row at the time of the call, so it gives whatever name heroRow stored last.
std::string nameOf(Game& game, const StagingEntry& entry) {
  return game.masters.getHEROMASTER(entry.no)["name"].text("");
}

TEST_F(PresentationTest, ShowsEachEntryInTurnAndCallsDoneOnceAfterTheLastPage) {
  // A button of the screen beneath, which no tap may reach while heroes are shown.
  int sceneTaps = 0;
  Node button = platform().display.rect(0, 0, 320, 480);
  // Returning true claims the tap; the count tells whether one got through to the scene.
  button.onTap([&](const TapEvent&) { return ++sceneTaps, true; });
  game().scenes.layers().camera.insert(button);

  int done = 0;
  presentation->stagingHeroes({kGaro, kRankUp, kChange}, [&] { ++done; });
  EXPECT_TRUE(presentation->showing());
  stepMs(500);
  // Half a second in, the first page does not take taps yet. This one must neither turn it nor
  // fall through to the button.
  tap(20, 20);
  for (const StagingEntry& entry : {kGaro, kRankUp, kChange}) {
    ASSERT_TRUE(untilReady());
    EXPECT_TRUE(shows(nameOf(game(), entry))) << entry.no.value;
    EXPECT_EQ(done, 0);
    tap();
    // The extra 20 ms is a little over one frame, so the close has run out before the next check.
    stepMs(staging::kPageCloseMs + 20);
  }
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(presentation->showing());
  EXPECT_EQ(presentation->page(), nullptr);
  // Nothing of it is left on screen, and taps reach the scene again.
  EXPECT_FALSE(shows(nameOf(game(), kChange)));
  // About 6.7 seconds of frames, in which a second call of done or a late timer would show up.
  step(400);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sceneTaps, 0);
  tap(20, 20);
  EXPECT_EQ(sceneTaps, 1);
}

TEST_F(PresentationTest, ATapOnTheFigureOrTheNamesTurnsThePageUnderTheMenusSwallowingLayer) {
  // The menu's layer swallows every tap that no child of it takes, as it does while the bars are built.
  game().scenes.layers().front_ui.onTap([](const TapEvent&) { return true; });
  int done = 0;
  // The page has to get the tap ahead of the swallowing layer. If that layer came first, the page
  // would stay up and done would remain 0.
  presentation->stagingHeroes({kGaro}, [&] { ++done; });
  ASSERT_TRUE(untilReady());
  tap(160, 345);  // the name plate
  stepMs(staging::kPageCloseMs + 20);
  EXPECT_EQ(done, 1);
}

TEST_F(PresentationTest, ATapBeforeTheCaptionOnlyBringsTheMusicBack) {
  game().bgm.loadPlay(kTitleMusic, 1);
  game().bgm.volume = 0.8;
  step(5);
  presentation->stagingHeroes({kRankUp, kGaro});
  // Silenced within the call itself, before any frame is stepped; both the player's setting and
  // the channel's own volume drop to 0.
  EXPECT_EQ(game().bgm.volume, 0);
  const std::optional<int> music = game().bgm.currentChannel();
  ASSERT_TRUE(music);
  EXPECT_EQ(platform().audio.volume(*music), 0);

  stepMs(staging::kPageReadyMs - 300);
  PresentationPage* first = presentation->page();
  ASSERT_FALSE(first->ready());
  tap();
  EXPECT_DOUBLE_EQ(game().bgm.volume, 0.8);
  EXPECT_GT(platform().audio.volume(*music), 0);
  // The early tap restores the volume without the click that accompanies the turning of a page.
  EXPECT_EQ(std::count(played.begin(), played.end(), kClickSound), 0);
  stepMs(300);
  // Still the same page object: the early tap was spent on the music and is not kept to turn the
  // page later.
  EXPECT_EQ(presentation->page(), first);
  EXPECT_FALSE(shows(nameOf(game(), kGaro)));

  ASSERT_TRUE(untilReady());
  tap();
  // Counted over the whole list, so exactly one click for the two taps.
  EXPECT_EQ(std::count(played.begin(), played.end(), kClickSound), 1);
  stepMs(staging::kPageCloseMs + 20);
  ASSERT_TRUE(untilReady());
  EXPECT_TRUE(shows(nameOf(game(), kGaro)));
}

TEST_F(PresentationTest, CaptionsFollowTheEntryAndANewHeroHasNone) {
  presentation->stagingHeroes({kGaro, kRankUp, kChange});
  ASSERT_TRUE(untilReady());
  const std::vector<std::string> before = visibleTexts();
  for (const std::string& text : {game().text(text::rankUpCaption, {"3"}), game().text(text::changeCaption)}) {
    EXPECT_EQ(std::count(before.begin(), before.end(), text), 0) << text;
  }
  tap();
  // No wait for the close here. This relies on a tapped page no longer reporting ready; otherwise
  // untilReady would return at once with the old page still up and the caption check would fail.
  ASSERT_TRUE(untilReady());
  EXPECT_TRUE(shows(game().text(text::rankUpCaption, {"3"})));
  tap();
  ASSERT_TRUE(untilReady());
  EXPECT_TRUE(shows(game().text(text::changeCaption)));
  EXPECT_FALSE(shows(game().text(text::rankUpCaption, {"3"})));
}

TEST_F(PresentationTest, TheFigureWalksOneFrameEveryTickOnceTheNamesAppear) {
  presentation->stagingHeroes({kGaro});
  // The three lead times add up to the moment the names appear; before that the figure need not be
  // walking.
  stepMs(staging::kBackdropRiseMs + staging::kEmblemTurnMs + staging::kPortraitLeadMs + 20);
  RigActor* actor = presentation->page()->actor();
  ASSERT_NE(actor, nullptr);
  ASSERT_NE(actor->clock().motion(), nullptr);
  EXPECT_EQ(actor->clock().motion()->name, "walk");
  // A second of 17 ms ticks on the stepped clock, each moving the walk on by one frame.
  int ticks = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Counts steps that changed the frame. A step is 16.7 ms, shorter than a tick, so two ticks
    // cannot fall into one step and be counted as one.
    const int before = actor->clock().frame();
    step();
    if (actor->clock().frame() != before) ++ticks;
  }
  // Sixty steps make 1000 ms, and 1000 / 17 is 58.8, so 58 or 59 ticks fit depending on where the
  // first one lands.
  EXPECT_GE(ticks, 58);
  EXPECT_LE(ticks, 59);
  EXPECT_EQ(actor->clock().motion()->name, "walk");
}

TEST_F(PresentationTest, ANameWiderThanThePlateIsSqueezedToItsWidth) {
  // Replaces the row of the hero that kGaro names, and has to come before the page is built from
  // it.
  heroRow(10006, "Keeper of the lantern", "Garo the Unbelievably Long-Named Fist of the Northern Lake");
  presentation->stagingHeroes({kGaro});
  ASSERT_TRUE(untilReady());
  const auto name = drive::findVisible(platform().display, drive::VisibleNode::Kind::text,
                                       "Garo the Unbelievably Long-Named Fist of the Northern Lake");
  ASSERT_TRUE(name);
  EXPECT_NEAR(name->bounds.width(), kNameWidth, 0.01);
  const auto nickname = drive::findVisible(platform().display, drive::VisibleNode::Kind::text, "Keeper of the lantern");
  ASSERT_TRUE(nickname);
  // Squeezing works one way only: a text narrower than the plate is not stretched to fill it.
  EXPECT_LT(nickname->bounds.width(), kNameWidth);
}

TEST_F(PresentationTest, AHeroWithoutRowIllustrationOrFigureStillGetsAPageThatTurns) {
  int done = 0;
  presentation->stagingHeroes({{.type = StagingKind::rankUp, .no = HeroId(19999), .rank = 2}}, [&] { ++done; });
  ASSERT_TRUE(untilReady());
  // With no figure the actor is null, so callers must test it; the caption and the turning do not
  // depend on it.
  EXPECT_EQ(presentation->page()->actor(), nullptr);
  EXPECT_TRUE(shows(game().text(text::rankUpCaption, {"2"})));
  tap();
  stepMs(staging::kPageCloseMs + 20);
  EXPECT_EQ(done, 1);
}

TEST_F(PresentationTest, EntriesGivenWhileOneRunsFollowItWithTheirOwnEnd) {
  std::vector<std::string> ends;
  presentation->stagingHeroes({kGaro}, [&] { ends.push_back("first"); });
  stepMs(1000);
  // Given in the middle of the first page, which must stay up undisturbed.
  presentation->stagingHeroes({kRankUp, kChange}, [&] { ends.push_back("second"); });
  ASSERT_TRUE(untilReady());
  EXPECT_TRUE(shows(nameOf(game(), kGaro)));
  tap();
  stepMs(staging::kPageCloseMs + 20);
  // The first list ends after its own last page, although more pages are waiting behind it.
  EXPECT_EQ(ends, std::vector<std::string>{"first"});
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(untilReady());
    tap();
    stepMs(staging::kPageCloseMs + 20);
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PresentationTest, GoingAwayMidPageLeavesNothingBehindAndNeverCallsDone) {
  int done = 0;
  presentation->stagingHeroes({kGaro}, [&] { ++done; });
  stepMs(1500);
  // Handles taken before the reset, since the presentation cannot be asked for them afterwards.
  // From then on the fixture's untilReady must not be called either, as it reads through the
  // pointer.
  const Node cover = presentation->cover();
  const Node page = presentation->page()->group();
  presentation.reset();
  EXPECT_FALSE(cover.live());
  EXPECT_FALSE(page.live());
  // Five seconds of frames, enough for a leftover timer to raise the count, which outlives the
  // presentation.
  step(300);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(shows(nameOf(game(), kGaro)));
}

TEST_F(PresentationTest, AnEmptyListShowsNothingAndEndsAtOnce) {
  int done = 0;
  presentation->stagingHeroes({}, [&] { ++done; });
  // No frame is stepped first: with nothing to show, done is called before stagingHeroes returns.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(presentation->showing());
}

}  // namespace
}  // namespace hm::test
