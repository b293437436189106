// The samurai: the shear's sure hit is given back only when it was set aside, and the black hole draws the other
// side in while it stands.
#include <algorithm>

#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10035, TheShearGivesBackTheHitItSetAsideEvenWhenItDidNotLand) {
  ScriptFight fight({fighter(10035)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  foe.abn.list.push_back({.key = StateKey::invincible, .time = 1000});
  fight.run(hero, SkillKind::second, 2);
  fight.settle(2);
  // Nothing landed, so neither poison nor the each-hit return of the hit.
  EXPECT_FALSE(foe.has(StateKey::dot(DotType::poison)));
  EXPECT_EQ(hero.stat(Stat::hit), 99999);
  fight.run(hero, SkillKind::second, 3);
  EXPECT_EQ(hero.stat(Stat::hit), 1000);
}

TEST(Hero10035, WithNoTargetTheShearLeavesTheHitAlone) {
  ScriptFight fight({fighter(10035)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  // A cast that lands sets the hit aside and gives it back.
  fight.run(hero, SkillKind::second, 2);
  fight.settle(2);
  EXPECT_TRUE(foe.has(StateKey::dot(DotType::poison)));
  fight.run(hero, SkillKind::second, 3);
  EXPECT_EQ(hero.stat(Stat::hit), 1000);
  // Later the hit has changed and the shear finds nobody: the old saved value must not come back.
  hero.stat(Stat::hit) = 500;
  foe.aliveFlag = false;
  hero.attackTarget.reset();
  fight.run(hero, SkillKind::second, 2);
  fight.run(hero, SkillKind::second, 3);
  EXPECT_EQ(hero.stat(Stat::hit), 500);
}

TEST(Hero10035, TheBlackHoleDrawsTheOtherSideInUntilItIsGone) {
  // Power 1: the hole stands 1.4 s, then shrinks for 0.5 s.
  ScriptFight fight({fighter(10035, {{"skill1power", "[1]"}})}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 250);
  fight.place(fight.enemy(0), 300, 300);
  fight.place(fight.enemy(1), 290, 200);
  fight.run(hero, SkillKind::active, 2);
  const double holeX = 230, holeY = hero.aimY();
  fight.settle(60);
  // Every move is half-way to the point below the hole; nobody overshoots it.
  const double startX[] = {300, 290}, startY[] = {300, 200};
  for (int n = 0; n < 2; ++n) {
    const BattleUnit& u = fight.enemy(n);
    EXPECT_GE(u.x, holeX);
    EXPECT_LE(u.x, startX[n]);
    EXPECT_GE(u.y, std::min(startY[n], holeY + 40));
    EXPECT_LE(u.y, std::max(startY[n], holeY + 40));
  }
  fight.settle(120);
  // The hole is gone: nobody is drawn any more.
  fight.place(fight.enemy(0), 300, 300);
  fight.settle(120);
  EXPECT_EQ(fight.enemy(0).x, 300);
  EXPECT_EQ(fight.enemy(0).y, 300);
  EXPECT_EQ(hero.x, 60);
}

TEST(Hero10035, ManyPullsBringAUnitCloseToThePointBelowTheHole) {
  ScriptFight fight({fighter(10035)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 250);
  BattleUnit& foe = fight.enemy(0);
  fight.place(foe, 310, 300);
  fight.run(hero, SkillKind::active, 2);
  // Forty pulses, each a coin: the gap halves on every head.
  fight.settle(40 * 37);
  EXPECT_NEAR(foe.x, 230, 2);
  EXPECT_NEAR(foe.y, hero.aimY() + 40, 2);
}

}  // namespace
}  // namespace hm
