// The monsters' shots: the crossbow fan aimed by the step, the fire mage's second bolt, the cannon ball's burst, and
// the powder that weakens by the moth's own level.
#include <cmath>
#include <tuple>

#include "skills/script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

int picturesEnding(ScriptFight& fight, std::string_view name) {
  int count = 0;
  for (const FieldSprite& s : fight.battle->sprites) count += s.picture.ends_with(name) ? 1 : 0;
  return count;
}

TEST(EnemyShots, TheCrossbowFanAimsBelowAndAboveTheTargetByStep) {
  ScriptFight fight({fighter(10001)}, {fighter(20021)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& bowman = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(bowman, 250);
  // From 10 below the bowman's aim point towards the hero's aim point lowered by the step's offset.
  for (const auto& [step, lower] :
       {std::pair{1, 45.0}, std::pair{2, 15.0}, std::pair{3, -15.0}, std::pair{4, -45.0}, std::pair{5, 0.0}}) {
    SCOPED_TRACE(step);
    fight.run(bowman, SkillKind::second, step);
    const FieldSprite& bolt = fight.battle->sprites.back();
    ASSERT_TRUE(bolt.picture.ends_with("121_Crossbowman/09_arrow"));
    ASSERT_TRUE(bolt.shot);
    EXPECT_NEAR(std::atan2(bolt.shot->spY, bolt.shot->spX), std::atan2(lower - 10, 100.0 - 250.0), 1e-9);
    EXPECT_NEAR(std::hypot(bolt.shot->spX, bolt.shot->spY), 7, 1e-9);
  }
}

TEST(EnemyShots, TheSecondBoltFindsANewTargetWhenTheFirstHasFallen) {
  ScriptFight fight({fighter(10001), fighter(10001)}, {fighter(20009)});
  BattleUnit& first = fight.player(0);
  BattleUnit& second = fight.player(1);
  BattleUnit& mage = fight.enemy(0);
  fight.place(first, 150);
  fight.place(second, 100, 320);  // Below the first bolt's line.
  fight.place(mage, 250);
  mage.attackTarget = first.id;
  fight.run(mage, SkillKind::second, 1);
  fight.host().hpUpdateResultFunc(first, -first.hp);
  fight.settle(120);
  EXPECT_EQ(picturesEnding(fight, "109_FireMage/blfire"), 2);
  EXPECT_EQ(mage.attackTarget, second.id);
  EXPECT_EQ(fight.lost(second), 60);
}

TEST(EnemyShots, TheSecondBoltIsNotFiredByAFallenMage) {
  ScriptFight fight({fighter(10001)}, {fighter(20009), fighter(20001)});
  BattleUnit& mage = fight.enemy(0);
  fight.place(fight.player(0), 150);
  fight.place(mage, 250);
  fight.run(mage, SkillKind::second, 1);
  fight.host().hpUpdateResultFunc(mage, -mage.hp);
  fight.settle(60);
  EXPECT_EQ(picturesEnding(fight, "109_FireMage/blfire"), 1);
}

TEST(EnemyShots, TheCannonBallBurstsOnEveryoneAroundTheUnitItMeets) {
  ScriptFight fight({fighter(10001), fighter(10001), fighter(10001)}, {fighter(20008)});
  BattleUnit& tank = fight.enemy(0);
  fight.place(tank, 250);
  // Lobbed from high up towards x 90 whatever the target, the ball comes down on the first hero; the second
  // stands inside the burst, the third, under the ball's earlier path, outside it.
  fight.place(fight.player(0), 55);
  fight.place(fight.player(1), 95);
  fight.place(fight.player(2), 150);
  fight.run(tank, SkillKind::attack, 1);
  fight.settle(200);
  EXPECT_EQ(fight.lost(fight.player(0)), 100);
  EXPECT_EQ(fight.lost(fight.player(1)), 100);
  EXPECT_EQ(fight.lost(fight.player(2)), 0);
  EXPECT_EQ(picturesEnding(fight, "99_ZediD/firing"), 1);
  const std::vector<std::string> sounds = fight.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "10017/skill2"), 1);
}

TEST(EnemyShots, ThePowderWeakensByTheMothsOwnLevelAndStuns) {
  for (const auto& [no, weakened] :
       {std::pair{20003, Stat::def}, std::pair{20023, Stat::hit}, std::pair{20045, Stat::atk}}) {
    SCOPED_TRACE(no);
    // A skill level above the hero's makes the chance certain.
    ScriptFight fight({fighter(10001)}, {fighter(no, {{"lv", 30}, {"skill2lvColor", 99}})});
    BattleUnit& hero = fight.player(0);
    BattleUnit& moth = fight.enemy(0);
    fight.place(hero, 200);
    fight.place(moth, 250);
    fight.run(moth, SkillKind::second, 1);
    fight.settle(60);
    EXPECT_EQ(fight.lost(hero), 100);
    const AbnormalState* loss = hero.abn.find(StateKey::buff(weakened, false));
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->power, -30);
    EXPECT_TRUE(hero.has(StateKey::stop));
  }
}

}  // namespace
}  // namespace hm
