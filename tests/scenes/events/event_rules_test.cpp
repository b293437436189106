// The arena's and the cave's readers and decisions: replies read leniently, the cave's three stages and the key
// file the home badge reads, and a raided cave's heroes on the canvas.
#include "scenes/events/event_rules.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(EventReplies, AreReadLenientlyAndRefuseWhatIsNoRecord) {
  const std::optional<ArenaFront> front = readArenaFront(
      R"({"myrank":"7","arenaWin":2,"arenaDefense":"10031, 10032,x,","list":[
          {"mid":900004,"name":"Ria","lv":"12","rank":6,"vip":"1","win":"5","heros":[{"no":10001,"lv":12},{"lv":3}]},
          {"name":"no account"}]})");
  ASSERT_TRUE(front);
  EXPECT_EQ(front->rank, 7);
  EXPECT_EQ(front->defence, (std::vector<int>{10031, 10032}));
  EXPECT_TRUE(front->attack.empty());
  ASSERT_EQ(front->opponents.size(), 1u);  // an opponent needs an account
  EXPECT_EQ(front->opponents[0].lv, 12);
  EXPECT_EQ(front->opponents[0].heroes, (std::vector<HeroSummary>{{.no = 10001, .lv = 12}}));
  EXPECT_TRUE(front->opponents[0].vip);
  EXPECT_EQ(front->opponents[0].wins, 5);

  // A raid's heroes come keyed by number, in the defence's order; a target to fight names its cave, the day's end
  // need not.
  const std::optional<RaidTarget> raid =
      readRaidTarget(R"({"eid":900010,"heroes":{"10002":{"lv":9},"10001":{"no":10001,"lv":4}},"state":"win"})");
  ASSERT_TRUE(raid);
  ASSERT_EQ(raid->heroes.size(), 2u);
  EXPECT_EQ(raid->heroes[0].no, 10002);
  EXPECT_EQ(raid->heroes[0].lv, 9);
  EXPECT_TRUE(readRaidTarget(R"({"state":"end","heroes":{}})"));
  EXPECT_FALSE(readRaidTarget(R"({"state":"","heroes":{}})"));

  for (std::string_view bad : {"error", "", "[1,2]", "{"}) {
    EXPECT_FALSE(readArenaFront(bad)) << bad;
    EXPECT_FALSE(readCaveFront(bad)) << bad;
    EXPECT_FALSE(readCaveWork(bad)) << bad;
    EXPECT_TRUE(readBattleLog(bad)->empty()) << bad;  // an empty log, never a failure
  }
  EXPECT_FALSE(readCaveWork(R"({"end":0})"));
  const auto log = readBattleLog(R"({"list":[{"id":5,"attack":0,"win":1,"name":"Ria"},{"name":"no record"}]})");
  ASSERT_EQ(log->size(), 1u);
  EXPECT_FALSE((*log)[0].attacked);
  EXPECT_TRUE((*log)[0].won);
}

TEST(CaveWork, StagesFollowTheEndAndTheKeyFileTellsTheBadge) {
  const std::int64_t now = 1'000'000;
  const struct {
    std::int64_t end;
    bool collected;
    CaveStage stage;
  } cases[] = {
      {0, true, CaveStage::idle},     {0, false, CaveStage::idle},         {now + 1, false, CaveStage::working},
      {now, false, CaveStage::ready}, {now - 50, false, CaveStage::ready}, {now - 50, true, CaveStage::idle},
  };
  for (const auto& c : cases) {
    CaveFront front{.end = c.end, .collected = c.collected};
    EXPECT_EQ(caveStage(front, now), c.stage) << c.end - now << " " << c.collected;
  }
  EXPECT_EQ(caveEndText(now + 3600, false), "1003600,0");
  EXPECT_EQ(caveEndText(now, true), "1000000,1");
}

TEST(CaveRaid, HeroesPlayTheRaidsOutcomeAndStandOnTheCanvas) {
  EXPECT_EQ(raidMotion(""), "idle");
  EXPECT_EQ(raidMotion("win"), "die");
  EXPECT_EQ(raidMotion("lose"), "victory");
  EXPECT_FALSE(raidMotion("end"));
  for (std::size_t n = 1; n <= 5; ++n) {
    EXPECT_DOUBLE_EQ(raidHolderX(0, n) + raidHolderX(n - 1, n), 320) << n;
    EXPECT_GE(raidHolderX(0, n), 30) << n;
  }
  EXPECT_DOUBLE_EQ(raidHolderX(1, 2) - raidHolderX(0, 2), 60);
}

}  // namespace
}  // namespace hm
