// The fire mage: as many orbiting fireballs as his health allows, and at his fall, even through his dead skill,
// every one of them flies at a foe.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

int orbiting(const ScriptFight& fight) {
  int count = 0;
  for (const FieldSprite& s : fight.battle->sprites) {
    if (!s.removed && s.picture.ends_with("41_awakeningkyle/fireball")) ++count;
  }
  return count;
}

TEST(Hero10041, FireballsCircleByTheShareOfHealthLeft) {
  const struct {
    double hp;
    int fireballs;
  } cases[] = {{950, 4}, {800, 3}, {700, 2}, {501, 2}, {500, 1}, {300, 1}};
  for (const auto& row : cases) {
    ScriptFight fight({fighter(10041)}, {fighter(20001)});
    BattleUnit& mage = fight.player(0);
    mage.hp = row.hp;
    fight.run(mage, SkillKind::second, 2);
    EXPECT_EQ(orbiting(fight), row.fireballs) << "at " << row.hp;
    // They keep beside him as he moves.
    mage.x += 30;
    fight.settle(10);
    for (const FieldSprite& s : fight.battle->sprites) {
      if (s.removed || !s.picture.ends_with("41_awakeningkyle/fireball")) continue;
      EXPECT_NEAR(std::abs(s.x - mage.x), 45, 5.1);
    }
  }
}

TEST(Hero10041, HisDeadSkillLeavesHimFallenAndHisFireballsStrike) {
  // A friend stands by, so that the fight goes on after the mage's fall.
  ScriptFight fight({fighter(10041, {{"deadSkill", 2}}), fighter(10001)}, {fighter(20001)});
  BattleUnit& mage = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(mage, 100);
  fight.place(fight.player(1), 20);
  fight.place(foe, 220);
  fight.run(mage, SkillKind::second, 2);
  fight.run(mage, SkillKind::second, 2);
  EXPECT_EQ(orbiting(fight), 8);
  fight.settle(5);
  EXPECT_EQ(fight.lost(foe), 0);
  fight.host().hpUpdateResultFunc(mage, -mage.hp);
  fight.settle(90);
  EXPECT_FALSE(mage.aliveFlag);
  EXPECT_FALSE(mage.deadSkill.has_value());
  // Eight fireballs of MATK 100 + power 100 each.
  EXPECT_EQ(fight.lost(foe), 1000);
  EXPECT_FALSE(foe.aliveFlag);
}

}  // namespace
}  // namespace hm
