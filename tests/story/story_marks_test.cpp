// Stories are shown once: which story a trigger gives, its read mark, and the music before and after it.
#include <gtest/gtest.h>

#include "core/audio/bgm_player.h"
#include "core/session.h"
#include "core/store/local_db.h"
#include "story/play_story.h"
#include "story_fixture.h"

namespace hm::test {
namespace {

// One character and `auto`, so the story runs to its end without a touch.
constexpr const char* kShortStory = R"([{"text":"a","auto":1}])";

// Gives the story tests empty master tables to fill: `story` adds a text under its number,
// `trigger` ties a stage and a timing to story numbers.
class StoryMarksTest : public StoryTest {
 protected:
  StoryMarksTest() {
    game->session.serverNo = 1;
    EXPECT_TRUE(game->dbFiles.open("advTextMasters", TableHome::master));
    EXPECT_TRUE(game->dbFiles.open("advMasters", TableHome::master));
    EXPECT_TRUE(game->db.execute("advTextMasters",
                                 "CREATE TABLE advTextMasters (id INTEGER PRIMARY KEY, no INTEGER, data TEXT)"));
    EXPECT_TRUE(game->db.execute(
        "advMasters", "CREATE TABLE advMasters (id INTEGER PRIMARY KEY, campno INTEGER, timing TEXT, data TEXT)"));
  }

  // Hides the fixture's `story()`, which returns the running player; in these tests the name adds
  // a row instead.
  void story(int no, const std::string& data = kShortStory) {
    EXPECT_TRUE(game->db.execute("advTextMasters", "INSERT INTO advTextMasters (no, data) VALUES (?, ?)", {no, data}));
  }
  void trigger(int campno, const std::string& timing, const std::string& data) {
    EXPECT_TRUE(game->db.execute("advMasters", "INSERT INTO advMasters (campno, timing, data) VALUES (?, ?, ?)",
                                 {campno, timing, data}));
  }

  // Plays through to the end; whether `done` came.
  bool playThrough(const StoryTrigger& trigger, StoryOptions options = {}) {
    // Without an end inside 300 frames this stays false, so a stuck story fails the test instead
    // of hanging it.
    bool done = false;
    playStory(
        scene(), trigger, [&] { done = true; }, options);
    for (int i = 0; i < 300 && !done; ++i) step();
    return done;
  }

  // Opens the marks first, so it can be asked before any story was played. Empty means no row,
  // which differs from a row whose flag is 0.
  std::optional<StoryMark> mark(int no) {
    EXPECT_TRUE(openStoryMarks(game->dbFiles));
    return storyMark(game->db, no);
  }
};

TEST_F(StoryMarksTest, AStoryIsOfferedUntilItHasAMarkOfAnyFlag) {
  story(1618);
  story(1068);
  ASSERT_TRUE(checkExistADV(scene(), StoryTrigger::story(1618)));
  EXPECT_TRUE(playThrough(StoryTrigger::story(1618)));
  EXPECT_EQ(mark(1618)->read, true);
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::story(1618)));

  // A row with flag 0 is enough to stop the offer: the row's presence counts, not its flag.
  ASSERT_TRUE(game->db.execute("advChecks", "INSERT INTO advChecks (no, flag) VALUES (1068, 0)"));
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::story(1068)));
  // Played anyway, the flag-0 row becomes 1 and no second row is added.
  readCheckADV(scene(), storyFor(game->db, StoryTrigger::story(1068)), {});
  // No callback is given to wait for, so a fixed run of frames has to cover the whole story.
  step(200);
  EXPECT_TRUE(mark(1068)->read);
  // The limit is above 1 so that a second row would show in the count.
  EXPECT_EQ(game->db.getDBdataSQLite({.table = "advChecks", .where = {{"no = ?", {1068}}}, .limit = 10})->size(), 1u);
}

TEST_F(StoryMarksTest, AStageOffersTheFirstStoryOfItsTiming) {
  story(2001);
  story(2002);
  // Two stories are listed under one timing; key "1" decides, so 2001 is offered and 2002 is not.
  trigger(1, "campSelect", R"({"1":"2001","2":"2002"})");
  trigger(1, "battleEnd", R"({"1":"2002"})");
  const auto row = checkExistADV(scene(), StoryTrigger::stage(1, "campSelect"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->no, 2001);
  EXPECT_TRUE(row->quiet);
  // No offer for a timing without a row, a stage without a row, or a number without a text.
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::stage(1, "campStart")));
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::stage(2, "campSelect")));
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::story(9999)));
  EXPECT_FALSE(checkExistADV(scene(), StoryTrigger::stage(1, "battleEnd"))->quiet);
}

// Two separate rules meet here. The fade before a story goes by the kind of trigger, the fresh
// start after it by the battle rows. Story 100 shows both: asked for by number, it fades M9 out,
// yet the row holding 1001 claims it, so M1 does not start and the name stays M9.
TEST_F(StoryMarksTest, TheFieldMusicStartsAfreshUnlessABattleTimingListsTheStory) {
  story(1003);
  story(2004);
  story(100);
  trigger(3, "wave1Begin", R"({"1":"2004"})");
  // 100 stands inside 1001: the look-up is by text, so this battle row claims story 100 too.
  trigger(4, "battleEnd", R"({"1":"1001"})");
  const struct {
    StoryTrigger trigger;
    bool fieldMusic;
  } cases[] = {{StoryTrigger::story(1003), true},
               {StoryTrigger::stage(3, "wave1Begin"), false},
               {StoryTrigger::story(100), false}};
  for (const auto& [trigger, fieldMusic] : cases) {
    // Each case starts from M9 anew, since the first one ends on M1.
    game->bgm.free();
    game->bgm.loadPlay("bgm/M9.wav");
    step(30);
    // The look-up itself starts the fade, which is why `isFade` is read before the story is
    // played.
    const auto row = checkExistADV(scene(), trigger);
    ASSERT_TRUE(row);
    // A quiet story fades the music out first; a battle's leaves it be.
    EXPECT_EQ(game->bgm.isFade(), trigger.kind == StoryTrigger::Kind::number) << row->no;
    readCheckADV(scene(), row, {});
    step(200);
    EXPECT_EQ(game->bgm.filename(), fieldMusic ? "bgm/M1.wav" : "bgm/M9.wav") << row->no;
  }
}

TEST_F(StoryMarksTest, AReplayWritesNoMarkAndLeavesTheMusic) {
  story(1041, R"([{"bgm":"M3","text":"a","auto":1}])");
  EXPECT_TRUE(playThrough(StoryTrigger::story(1041), {.replay = true}));
  EXPECT_FALSE(mark(1041));
  // M3 is the story's own music. No battle row lists 1041, so a first showing would end on M1, as
  // 1003 does above.
  EXPECT_EQ(game->bgm.filename(), "bgm/M3.wav");
}

TEST_F(StoryMarksTest, AStoryThatDoesNotDecodeCallsBackAtOnce) {
  // In turn: no text, an object outside a list, an empty list, broken JSON, and JSON that is no
  // list.
  for (const char* data : {"", "{\"text\":\"a\"}", "[]", "[[", "null"}) {
    bool done = false;
    readCheckADV(scene(), StoryRow{.no = 5, .data = data}, [&] { done = true; });
    // Checked without stepping a frame: the callback must come inside the call, and nothing may be
    // left on the layer.
    EXPECT_TRUE(done) << data;
    EXPECT_EQ(game->scenes.layers().front_adv.childCount(), 0) << data;
  }
  bool done = false;
  // A missing row takes the same way out, so the result of a look-up can be passed on unchecked.
  readCheckADV(scene(), std::nullopt, [&] { done = true; });
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace hm::test
