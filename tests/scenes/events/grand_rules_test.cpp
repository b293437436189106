// The grand arena front's decisions: which buttons stand and what they do, the replies read leniently, and the log's
// rows grouped into matches.
#include "scenes/events/grand_rules.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(GrandFront, ButtonsFollowTheMatchesLeftThePauseAndTheOffers) {
  // The fight button's tap is not in the table because it follows from fightGreyed in the loop
  // below.
  struct Case {
    const char* name;
    const char* reply;
    bool chance, chanceGreyed;
    FrontTap chanceTap;
    bool fightGreyed, cooling, coolGreyed;
    FrontTap coolTap;
  };
  const Case cases[] = {
      {"free", R"({"btCnt":1,"btCntMax":5})", false, false, FrontTap::nothing, false, false, false, FrontTap::nothing},
      {"cooling, buyable", R"({"btCnt":"1","btCntMax":"5","cool":"30","coolReset":1})", false, false, FrontTap::nothing,
       true, true, false, FrontTap::purchase},
      {"cooling, VIP offer", R"({"btCnt":1,"btCntMax":5,"cool":30,"coolReset":0,"vipCool":3,"vipCoolTxt":"v"})", false,
       false, FrontTap::nothing, true, true, true, FrontTap::vipOffer},
      // A flag sent as text is not the number 1.
      {"cooling, nothing", R"({"btCnt":1,"btCntMax":5,"cool":30,"coolReset":"1"})", false, false, FrontTap::nothing,
       true, true, true, FrontTap::nothing},
      // With no match left the pause is not shown, even when it runs.
      {"spent, buyable", R"({"btCnt":5,"btCntMax":5,"resetCnt":2,"cool":30})", true, false, FrontTap::purchase, false,
       false, false, FrontTap::nothing},
      {"spent, VIP greyed", R"({"btCnt":5,"btCntMax":5,"resetCnt":0,"vipResetF":0,"vipReset":4,"vipResetTxt":"t"})",
       true, true, FrontTap::vipOffer, false, false, false, FrontTap::nothing},
      {"spent, VIP open", R"({"btCnt":5,"btCntMax":5,"resetCnt":0,"vipResetF":1,"vipReset":4,"vipResetTxt":"t"})", true,
       false, FrontTap::vipOffer, false, false, false, FrontTap::nothing},
      {"spent, nothing", R"({"btCnt":6,"btCntMax":5,"resetCnt":0})", true, true, FrontTap::notice, false, false, false,
       FrontTap::nothing},
  };
  for (const Case& c : cases) {
    // All cases fail on the same lines, so the trace adds the case's name to the message.
    SCOPED_TRACE(c.name);
    const std::optional<GrandArenaStatus> status = readGrandStatus(c.reply);
    // A failed ASSERT leaves the whole test, not just this case, so the cases after it would not
    // run.
    ASSERT_TRUE(status);
    const FrontButtons b = frontButtons(*status);
    EXPECT_EQ(b.chance, c.chance);
    EXPECT_EQ(b.chanceGreyed, c.chanceGreyed);
    EXPECT_EQ(b.chanceTap, c.chanceTap);
    EXPECT_EQ(b.fightGreyed, c.fightGreyed);
    // A greyed fight button still answers a tap, with a notice. Only the running pause greys it
    // here: with no matches left it stays lit and leads to the opponents.
    EXPECT_EQ(b.fightTap, c.fightGreyed ? FrontTap::notice : FrontTap::opponents);
    EXPECT_EQ(b.cooling, c.cooling);
    EXPECT_EQ(b.coolGreyed, c.coolGreyed);
    EXPECT_EQ(b.coolTap, c.coolTap);
  }
  EXPECT_FALSE(readGrandStatus("error"));
}

TEST(GrandFront, TeamTextsKeepEmptyTeamsAndAlwaysWriteThree) {
  // The two slashes stand for an empty middle team. Dropping it would move 10005 from the third
  // team to the second.
  const ThreeTeams teams = readTeamText("10031,10002//10005");
  EXPECT_EQ(teams[0], (std::vector<int>{10031, 10002}));
  EXPECT_TRUE(teams[1].empty());
  EXPECT_EQ(teams[2], std::vector<int>{10005});
  EXPECT_EQ(writeTeamText(teams), "10031,10002//10005");
  // Even an empty text is written back with both separators, so the position of each team can
  // still be read.
  EXPECT_EQ(writeTeamText(readTeamText("")), "//");
  EXPECT_TRUE(readTeamText("7")[1].empty());
}

TEST(GrandFront, OffersAndOpponentsAreReadLeniently) {
  // The bare word "chanceover" is a valid answer that sets over, whereas an object without an
  // offer is refused below.
  EXPECT_TRUE(readGrandOffer("chanceover")->over);
  const GrandOffer offer = *readGrandOffer(R"({"useGem":"50","maxCnt":5})");
  EXPECT_EQ(offer.gems, 50);
  // The types are settled on reading, whatever was sent: gems "50" becomes a number and the count
  // 5 becomes text.
  EXPECT_EQ(offer.count, "5");
  EXPECT_FALSE(readGrandOffer("{}"));

  EXPECT_FALSE(readOpponents(R"({"other":1})"));
  const auto list = readOpponents(
      R"({"list":[{"mid":"7","gmyrank":3,"party":{"team1":[{"no":1},{"no":2},{"no":3}]}},{"mid":8},{"mid":9},{"mid":10}]})");
  // Four opponents are sent and three are kept.
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->at(0).mid, 7);
  EXPECT_EQ(list->at(0).rank, "3");
  EXPECT_EQ(list->at(0).teams->at(0).size(), 3u);
  // A party that names only team1 still gives all three teams, two of them empty. An opponent
  // without a party has no teams at all, so the two cases can be told apart.
  EXPECT_TRUE(list->at(0).teams->at(1).empty());
  EXPECT_FALSE(list->at(1).teams);
  EXPECT_FALSE(list->at(1).power);
}

// The arguments take wave before winid, the reverse of the record's order. The fixed names "A" for
// the attacker and "E" for the other side let a test see which side a match shows.
GrandReplayRow row(std::int64_t id, std::int64_t mid, std::int64_t eid, int wave, std::int64_t winid, int up = 0) {
  return {.id = id, .mid = mid, .eid = eid, .winid = winid, .wave = wave, .rankUp = up, .mname = "A", .ename = "E"};
}

TEST(GrandLog, RowsFormMatchesNewestFirst) {
  constexpr std::int64_t me = 1;
  // An older match against 5 as attacker, a newer one, then a defence against 6; ids 9 and 10 order as numbers.
  const std::vector<GrandReplayRow> rows{row(3, me, 5, 1, me), row(4, me, 5, 2, 5),  row(5, me, 5, 3, me, 4),
                                         row(10, me, 5, 3, 5), row(9, me, 5, 2, 5),  row(8, me, 5, 1, 5),
                                         row(11, 6, me, 1, 6), row(12, 6, me, 2, me)};
  // The own account is passed in because it decides which side is the opponent and who won.
  const std::vector<ReplayMatch> matches = formMatches(rows, me);
  ASSERT_EQ(matches.size(), 3u);
  // A defence shows the attacker; two waves, one each, is a draw.
  EXPECT_EQ(matches[0].mid, 6);
  EXPECT_EQ(matches[0].name, "A");
  EXPECT_EQ(matchOutcome(matches[0], me), MatchOutcome::draw);
  // The newer match stops at its first wave; the older keeps its own three.
  EXPECT_EQ(matches[1].waves.size(), 3u);
  // Wave 1 points to row 8, the newer match's own, although row 3 is a first wave against the same
  // opponent. As text, id 10 would sort below 9 and break the newest-first order.
  EXPECT_EQ(matches[1].waves.at(1).repid, 8);
  EXPECT_EQ(matchOutcome(matches[1], me), MatchOutcome::lose);
  EXPECT_EQ(matches[2].waves.size(), 3u);
  // The climb of 4 was sent with row 5, the third wave of this match. Waves 1 and 3 went to the
  // player and wave 2 to the opponent, so two to one is a win.
  EXPECT_EQ(matches[2].up, 4);
  EXPECT_EQ(matches[2].name, "E");
  EXPECT_EQ(matchOutcome(matches[2], me), MatchOutcome::win);
}

TEST(GrandLog, AStrayFirstWaveJoinsTheNewerMatchWhoseOwnIsMissing) {
  constexpr std::int64_t me = 1;
  // Newest first the ids are 7, 6, 2 with waves 3, 2, 1. The jump from 6 to 2 does not split the
  // match, because the grouping goes by the falling wave and not by neighbouring ids.
  const std::vector<GrandReplayRow> rows{row(2, me, 5, 1, me), row(7, me, 5, 3, me), row(6, me, 5, 2, me)};
  const std::vector<ReplayMatch> matches = formMatches(rows, me);
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0].waves.at(1).repid, 2);
  // A head alone is a match of one wave, a draw.
  const std::vector<ReplayMatch> alone = formMatches({row(4, me, 5, 2, me)}, me);
  ASSERT_EQ(alone.size(), 1u);
  // The player won this only wave, yet one win does not decide a match.
  EXPECT_EQ(matchOutcome(alone[0], me), MatchOutcome::draw);
  EXPECT_TRUE(formMatches({}, me).empty());
}

}  // namespace
}  // namespace hm
