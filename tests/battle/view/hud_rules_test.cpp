#include "battle/view/hud_rules.h"

#include <gtest/gtest.h>

namespace hm::hud {
namespace {

TEST(SpeedChoice, StoredIndexFallsBackToOneForAnythingButAWholeNumber) {
  EXPECT_EQ(storedSpeedIndex(std::nullopt), 1);
  EXPECT_EQ(storedSpeedIndex(""), 1);
  EXPECT_EQ(storedSpeedIndex("fast"), 1);
  EXPECT_EQ(storedSpeedIndex("2.5"), 1);
  EXPECT_EQ(storedSpeedIndex("3"), 3);
}

TEST(SpeedChoice, TapsCycleThroughTheListAndComeBackAtFactorOne) {
  struct Case {
    std::vector<double> speeds;
    int stored;
    std::vector<SpeedChoice> seen;  // at the start, then after each tap
  };
  const Case cases[] = {
      {{1, 2, 3}, 2, {{2, 2}, {3, 3}, {1, 1}, {2, 2}}},
      // Past the last entry the first index comes back at factor 1, not at the list's first factor.
      {{1.5, 3}, 2, {{2, 3}, {1, 1}, {2, 3}}},
      {{1.5, 3}, 1, {{1, 1.5}, {2, 3}, {1, 1}}},
      // A stored index beyond the list starts at index 1 and factor 1.
      {{1, 2}, 7, {{1, 1}, {2, 2}}},
      {{1, 2}, 0, {{1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SpeedChoice now = speedAt(c.speeds, c.stored);
    EXPECT_EQ(now, c.seen.front());
    for (std::size_t tap = 1; tap < c.seen.size(); ++tap) {
      now = nextSpeed(c.speeds, now);
      EXPECT_EQ(now, c.seen[tap]) << "tap " << tap;
    }
  }
}

TEST(ChestLanding, ChestsOfAWaveSpreadOutAndTurnAtTheEdges) {
  EXPECT_EQ(chestLandingX(290, 0), 290);
  EXPECT_EQ(chestLandingX(290, 1), 265);  // 335 turned back at 300
  EXPECT_EQ(chestLandingX(290, 2), 220);
  EXPECT_EQ(chestLandingX(100, 2), 190);
  EXPECT_EQ(chestLandingX(260, 3), 205);  // 305 turned back to 295, then 250 and 205
  EXPECT_EQ(chestLandingX(40, 1), 85);
}

TEST(GoldCounter, CatchesUpInShrinkingStepsAndEndsOnTheTotal) {
  const std::vector<double> expected = {20, 36, 49, 60, 68, 75, 80, 84, 88, 91, 93, 95, 96, 97, 98, 100};
  double shown = 0;
  std::vector<double> seen;
  while (shown != 100) {
    shown = goldCounterStep(shown, 100);
    seen.push_back(shown);
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(goldCounterStep(100, 100), 100);
}

TEST(FaceBar, GaugesAndIconPlaces) {
  EXPECT_DOUBLE_EQ(faceGaugeScale(1000, 1000), 0.5);
  EXPECT_DOUBLE_EQ(faceGaugeScale(999, 1000), 0.49);
  EXPECT_DOUBLE_EQ(faceGaugeScale(0, 1000), 0.001);
  EXPECT_DOUBLE_EQ(faceGaugeScale(5, 1000), 0.001);  // below a hundredth reads as empty
  EXPECT_DOUBLE_EQ(faceGaugeScale(250, 0), 0.001);
  const double five[] = {32, 96, 160, 224, 288};
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(faceIconX(i, 5), five[i - 1]);
  EXPECT_DOUBLE_EQ(faceIconX(1, 2), 128);
  EXPECT_DOUBLE_EQ(faceIconX(1, 1), 160);
}

}  // namespace
}  // namespace hm::hud
