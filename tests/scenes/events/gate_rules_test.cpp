// The trial and time-rift gates as the screen reads and judges them: the reply read leniently, the opening days,
// the rewards shown, the order of the refusals and the rule handed on.
#include <gtest/gtest.h>

#include "scenes/events/gate_rules.h"

namespace hm {
namespace {

TEST(GateRules, AListIsReadLenientlyWithItsRewardsByPosition) {
  const auto gates = readGates(
      R"([{"no": "3", "name": "Gate", "thum": "image/x", "open": "open", "rules": "2", "chanceNum": "1",
           "waittime": "300", "item": {"2": "dsoul_2_3", "1": 1004, "3": 5001},
           "data": [{"no": "7", "difficulty": 2, "lv": "30"}]}, 5])");
  ASSERT_TRUE(gates);
  ASSERT_EQ(gates->size(), 1u);
  const RiftGate& gate = gates->front();
  EXPECT_EQ(gate.no, 3);
  EXPECT_TRUE(gate.openToday());
  EXPECT_EQ(gate.rules, 2);
  EXPECT_EQ(gate.waittime, 300);
  EXPECT_EQ(gate.items, (std::vector<std::string>{"1004", "dsoul_2_3", "5001"}));
  ASSERT_EQ(gate.data.size(), 1u);
  EXPECT_EQ(gate.data[0].no, 7);
  EXPECT_EQ(gate.data[0].lv, 30);
  for (const char* bad : {"error", "", "7"}) EXPECT_FALSE(readGates(bad)) << bad;
}

TEST(GateRules, OpeningDaysAreNamedMondayFirstAndOnce) {
  using namespace text;
  const std::vector<std::pair<std::string_view, std::vector<TextId>>> cases{
      {"135", {weekdayMon, weekdayWed, weekdayFri}},  {"0", {weekdaySun}}, {"313", {weekdayMon, weekdayWed}},
      {"06x1", {weekdayMon, weekdaySat, weekdaySun}}, {"open", {}},
  };
  for (const auto& [open, days] : cases) EXPECT_EQ(openDayTexts(open), days) << open;
}

TEST(GateRules, ARiftSoulRewardEndsTheRow) {
  const std::vector<std::string> items{"1004", "dsoul_2_3", "5001"};
  const std::vector<GateReward> rift = gateRewards(items, true);
  ASSERT_EQ(rift.size(), 2u);
  EXPECT_EQ(rift[0].item, 1004);
  EXPECT_TRUE(rift[1].soul);
  EXPECT_EQ(rift[1].item, 30002);
  EXPECT_EQ(rift[1].rank, 2);
  // An unknown soul kind shows nothing and still ends the row; the trials read every entry as an item.
  EXPECT_EQ(gateRewards({"dsoul_1_9", "1004"}, true).size(), 0u);
  EXPECT_EQ(gateRewards(items, false).size(), 2u);
}

TEST(GateRules, RefusalsComeInTheirOrder) {
  const GateDifficulty locked{.no = 1, .difficulty = 3, .lv = 50};
  const GateDifficulty open{.no = 1, .difficulty = 1, .lv = 10};
  struct Case {
    const GateDifficulty& difficulty;
    int tries;
    std::int64_t wait;
    std::optional<TextId> notice;
  };
  const Case cases[] = {
      {locked, 0, 300, text::levelLocked},  // the level before everything
      {open, 0, 300, text::gateNoTries},    // no tries before the wait
      {open, 2, 300, text::coolingDownNotice},
      {open, 2, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto refusal = gateRefusal(c.difficulty, c.tries, c.wait, 30);
    EXPECT_EQ(refusal ? std::optional(refusal->notice) : std::nullopt, c.notice);
  }
  EXPECT_EQ(gateRefusal(locked, 5, 0, 30)->level, 50);
}

TEST(GateRules, TheRiftHandsOnGateNumbersAndItsThirdGateFour) {
  for (const auto& [no, rule] : {std::pair{1, 1}, {2, 2}, {3, 4}, {5, 5}}) {
    EXPECT_EQ(ruleHandedOn(riftGates(), RiftGate{.no = no, .rules = 1}), rule) << no;
  }
  EXPECT_EQ(ruleHandedOn(trialGates(), RiftGate{.no = 3, .rules = 2}), 2);
}

}  // namespace
}  // namespace hm
