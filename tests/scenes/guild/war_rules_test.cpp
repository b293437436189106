/*
 * Checks how the guild war's replies are read and what is decided from them. Reply text becomes a
 * status, a last war or line entries, with the packed strings split into teams, and the marks,
 * notices and outcomes are then worked out from those values. The side the player's guild holds
 * runs through most of it, since one stored result is a win for one side and a loss for the other.
 * The tests share no state and need neither a scene nor a server, so each can run alone.
 */
#include "scenes/guild/war_rules.h"

#include <gtest/gtest.h>

#include "scenes/guild/war_requests.h"

namespace hm {
namespace {

TEST(WarRules, StatusReadsNumbersAsTextAndFailsForAnythingButAnObject) {
  const auto status = readWarStatus(
      R"({"mode":"prepare","limit":"90","id":"5","guildclass":"5","myRank":3,)"
      R"("myGuild":{"id":"7","guildIdA":"5","battleLine":"2","winlose1":"0","rules1":"999","team1":"1-10031*900001-10011",)"
      R"("rules2":0,"team2":"","replay2":"12"},"enemyGuild":{"id":"3","name":"moon","rankGvG":4}})");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->phase(), WarPhase::prepare);
  EXPECT_EQ(status->limit, 90);
  EXPECT_EQ(status->guildclass, 5);
  // The player is on side A because the reply's own id 5 equals guildIdA; the id 7 inside myGuild
  // plays no part.
  EXPECT_TRUE(status->sideA());
  // battleLine says how many numbered sets of fields to read, here winlose1 to replay2.
  ASSERT_EQ(status->myGuild->lines.size(), 2u);
  EXPECT_EQ(status->myGuild->lines[0].team, (std::vector<LineEntry>{{1, 10031}, {900001, 10011}}));
  EXPECT_EQ(status->myGuild->lines[0].winlose, 0);
  // A result that was not sent stays absent and is not turned into 0, because 0 means a line still
  // open.
  EXPECT_FALSE(status->myGuild->lines[1].winlose);
  EXPECT_EQ(status->myGuild->lines[1].replay, 12);
  EXPECT_EQ(status->enemyGuild->rankGvG, "4");
  EXPECT_FALSE(readWarStatus("error"));
  // Valid JSON is not enough; an array is refused like plain text.
  EXPECT_FALSE(readWarStatus("[1]"));
}

TEST(WarRules, TheErrorKeyIsANormalReplyThatTheStandbyIgnores) {
  // An error hides the war unless the mode is standby, yet the reply is still read as a status.
  EXPECT_FALSE(readWarStatus(R"({"error":1,"text":"no war"})")->showsWar());
  EXPECT_TRUE(readWarStatus(R"({"error":1,"mode":"standby"})")->showsWar());
  EXPECT_TRUE(readWarStatus(R"({"mode":"battle"})")->showsWar());
  EXPECT_EQ(readWarStatus(R"({"mode":"later"})")->phase(), WarPhase::other);
}

TEST(WarRules, LineEntriesSkipItemsWithoutAHeroAndKeepTheirOrderForTheKick) {
  // Stars separate the items and a hyphen parts the player from the hero. "5" names no hero and is
  // dropped, so the positions that kickIndex returns count the remaining entries: "7-10" is the
  // fourth item sent but has index 2.
  const std::vector<LineEntry> entries = readLineEntries("4-10*5*6-11*7-10");
  EXPECT_EQ(entries, (std::vector<LineEntry>{{4, 10}, {6, 11}, {7, 10}}));
  EXPECT_TRUE(readLineEntries("").empty());
  EXPECT_EQ(readLineEntries("8-12"), (std::vector<LineEntry>{{8, 12}}));
  // The third item is sent as 2; a number placed twice counts at its last place.
  EXPECT_EQ(kickIndex(readLineEntries("1-3*2-4*3-5"), 5), 2u);
  EXPECT_EQ(kickIndex(entries, 10), 2u);
  EXPECT_FALSE(kickIndex(entries, 99));
}

TEST(WarRules, APlacedHeroOnAnyLineBlocksThePickerAndTheBannerWaitsForEveryLine) {
  const std::vector<WarLine> lines{{.number = 1, .winlose = 0, .team = {{2, 10}}},
                                   {.number = 2, .winlose = 1, .team = {{1, 30}, {3, 11}}}};
  // The search goes through all the lines, so player 1 is found on the second one; 0 means he has
  // placed no hero.
  EXPECT_EQ(placedHero(lines, 1), 30);
  EXPECT_EQ(placedHero(lines, 9), 0);
  EXPECT_FALSE(allLinesDecided(lines));
  // Only a result of 0 holds the banner back. An absent result counts as decided, just like a win
  // or a draw.
  EXPECT_TRUE(allLinesDecided({{.winlose = 1}, {.winlose = std::nullopt}, {.winlose = -1}}));
  EXPECT_EQ(linePlaces(999), 3);
  EXPECT_EQ(linePlaces(0), 5);
}

TEST(WarRules, LineMarksAreSeenFromThePlayersSide) {
  struct Case {
    std::optional<int> winlose;
    bool sideA;
    LineMark mark;
  };
  // The stored result names the side and not the player: 1 is a win for side A, 2 for the other
  // side and -1 a draw. An absent result is marked as 2 is, so side A sees a loss.
  for (const Case& c : {Case{1, true, LineMark::win}, Case{1, false, LineMark::lose}, Case{2, true, LineMark::lose},
                        Case{2, false, LineMark::win}, Case{-1, true, LineMark::draw},
                        Case{std::nullopt, false, LineMark::win}, Case{std::nullopt, true, LineMark::lose}}) {
    EXPECT_EQ(lineMark(c.winlose, c.sideA), c.mark) << c.winlose.value_or(99) << " " << c.sideA;
  }
}

TEST(WarRules, TheBattleCheckTakesTheFirstCaseThatApplies) {
  struct Case {
    std::optional<int> winlose;
    std::string time;
    std::int64_t replay;
    bool sideA;
    std::optional<TextId> notice;
    bool reload, fight;
  };
  // A decided line comes first and always reloads, even when the time is not "ok". On an open line
  // a replay number above 0 stops the fight without a notice; only then does the time choose
  // between fighting and the refusal. An absent result does nothing at all.
  for (const Case& c :
       {Case{1, "ok", 0, false, text::warLineToSideA, true, false},
        Case{2, "ok", 0, true, text::warLineLostByUs, true, false},
        Case{2, "ok", 0, false, text::warLineWonByUs, true, false},
        Case{-1, "", 0, true, text::warLineDrawn, true, false}, Case{0, "ok", 5, true, std::nullopt, false, false},
        Case{0, "ok", 0, true, std::nullopt, false, true}, Case{0, "no", 0, true, text::warLineNotNow, false, false},
        Case{std::nullopt, "ok", 0, true, std::nullopt, false, false}}) {
    const CheckAnswer answer = battleCheckAnswer(c.winlose, c.time, c.replay, c.sideA);
    EXPECT_EQ(answer.notice, c.notice) << c.winlose.value_or(99) << c.time;
    EXPECT_EQ(answer.reload, c.reload);
    EXPECT_EQ(answer.fight, c.fight);
  }
}

TEST(WarRules, TheKeyFileAsksForTheLastWarOnlyWhenALaterMatchOfTheSameGuildBegan) {
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::string> write;
    bool ask;
  };
  // The file holds the guild and the match last seen. With guild 5 and match 8, "5,7" is rewritten
  // and asks for the last war. A missing or unreadable file, or another guild's, is rewritten
  // without asking. An absent write leaves the file alone, so "5,9" is not set back to 8.
  for (const Case& c : {Case{std::nullopt, "5,8", false}, Case{"", "5,8", false}, Case{"5", "5,8", false},
                        Case{"5,x", "5,8", false}, Case{"4,7", "5,8", false}, Case{"5,7", "5,8", true},
                        Case{"5,8", std::nullopt, false}, Case{"5,9", std::nullopt, false}}) {
    const KeyFileStep step = keyFileStep(c.stored, 5, 8);
    EXPECT_EQ(step.write, c.write) << c.stored.value_or("(none)");
    EXPECT_EQ(step.askLastWar, c.ask) << c.stored.value_or("(none)");
  }
}

TEST(WarRules, TheLastWarsOutcomeAndTeams) {
  EXPECT_EQ(warOutcome(-1, true).picture, "image/ui/result/Draw.png");
  EXPECT_FALSE(warOutcome(-1, false).won);
  // Here side A's win is 1 and the other side's is 0, unlike the line results, where the other
  // side wins with 2.
  EXPECT_EQ(warOutcome(1, true).text, text::warHeldWon);
  EXPECT_EQ(warOutcome(0, true).text, text::warHeldLost);
  EXPECT_EQ(warOutcome(1, false).text, text::warAttackLost);
  const WarOutcome attackWon = warOutcome(0, false);
  EXPECT_TRUE(attackWon.won);
  EXPECT_EQ(attackWon.picture, "image/ui/result/Victory.png");
  EXPECT_EQ(attackWon.text, text::warAttackWon);

  // The score stands before the "@" and is kept as text. Each hero is five numbers joined by
  // hyphens, and with no marks given he counts as alive.
  const TeamOfLine one = readTeamOfLine("1200@7-10031-40-3-2", "");
  EXPECT_EQ(one.score, "1200");
  EXPECT_EQ(one.members, (std::vector<WarTeamMember>{{7, 10031, 40, 3, 2, true}}));
  // A hero the marks leave out stands; an item without a number is skipped.
  const TeamOfLine marked = readTeamOfLine("9@1-11-1-1-1*2*3-12-5-2-3", "12-0*99-0");
  ASSERT_EQ(marked.members.size(), 2u);
  EXPECT_TRUE(marked.members[0].alive);
  EXPECT_FALSE(marked.members[1].alive);
  EXPECT_TRUE(readTeamOfLine("no heroes", "").members.empty());
  EXPECT_EQ(readTeamOfLine("", "").score, "0");

  const auto last =
      readLastWar(R"({"id":"2","result":"0","myGuild":{"guildIdA":"5","battleLine":1,"winlose1":2,)"
                  R"("myTeam":{"team1List":"10@2-11-1-1-1"},"enemyTeam":{"team1List":""}},"enemyGuild":{"name":"x"}})");
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->sideA());
  // The id 2 differs from guildIdA 5, so the player attacked, and result 0 is his win.
  EXPECT_TRUE(warOutcome(last->result, last->sideA()).won);
  ASSERT_EQ(last->myGuild.myTeam.size(), 1u);
  EXPECT_EQ(last->myGuild.myTeam[0].members.size(), 1u);
  // The line keeps its place even when its list is empty, so both teams can be read by the same
  // index.
  EXPECT_TRUE(last->myGuild.enemyTeam[0].members.empty());
}

// The server's refusal never reaches the kick's reader; whatever else comes back, the kick is told and the lines
// reloaded.
TEST(WarRules, AnyKickReplyThatIsNoRefusalIsAKickDone) {
  for (const std::string_view reply : {R"({"result":"ok"})", "ok", "<html>"}) {
    // The reader returns an optional, so comparing it with true demands both that a value is there
    // and that it is true.
    EXPECT_EQ(WarKickAsk::parse(reply), true) << reply;
  }
}

}  // namespace
}  // namespace hm
