// Floating numbers keep one unit's burst readable: one every 12 steps, each where the unit stood when hit.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

TEST(FloatingNumbers, ABurstShowsOneEveryTwelveStepsWhereTheUnitStood) {
  testing::FixtureCast cast;
  auto battle = testing::runningDuel(cast);
  BattleUnit& own = battle->unit(0);
  // All three numbers are queued before any is shown, and the unit ends up at 70. A position read
  // only when showing would give 70 three times.
  for (const double x : {50.0, 60.0, 70.0}) {
    own.x = x;
    fight::numEffFunc(*battle, own, -x);
  }
  std::vector<std::pair<std::int64_t, double>> shown;
  // 40 passes leave room after the third number, at pass 24, for a surplus one to turn up.
  // Clearing the events keeps a number from being collected twice.
  for (int i = 0; i < 40; ++i) {
    fight::paceNumbers(*battle);
    for (const BattleEvent& e : battle->events) {
      if (e.kind == BattleEvent::Kind::number) shown.emplace_back(i, e.x);
    }
    battle->events.clear();
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::int64_t, double>>{{0, 50}, {12, 60}, {24, 70}}));
}

TEST(FloatingNumbers, HealsStayUnshownUnderRuleTwentyThreeButGainsShow) {
  testing::FixtureCast cast;
  auto battle = testing::runningDuel(cast, 23);
  fight::numEffFunc(*battle, battle->unit(0), 300);
  fight::numEffFunc(*battle, battle->unit(0), 50, "EN");
  std::vector<std::string> labels;
  // 30 passes are enough for two numbers 12 apart, so a heal that was merely delayed would still
  // appear among the labels.
  for (int i = 0; i < 30; ++i) {
    fight::paceNumbers(*battle);
    for (const BattleEvent& e : battle->events) {
      if (e.kind == BattleEvent::Kind::number) labels.push_back(e.name);
    }
    battle->events.clear();
  }
  EXPECT_EQ(labels, std::vector<std::string>{"EN"});
}

}  // namespace
}  // namespace hm
