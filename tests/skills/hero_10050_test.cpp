// The robot girl: a fist that comes home, an overdrive bound to its burn, and a self-destruct as her last act.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

std::string motionOf(const BattleUnit& u) { return u.clock.motion() ? u.clock.motion()->name : ""; }

TEST(Hero10050, TheFistStrikesAndComesBackToHerHand) {
  ScriptFight fight({fighter(10050)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(foe, 190);
  hero.attackTarget = foe.id;
  // Mid-swing, as when the attack's frame fires.
  fight.host().changeMotion(hero, "attack");
  fight.run(hero, SkillKind::attack, 1);
  fight.settle(30);
  EXPECT_EQ(fight.lost(foe), 100);
  EXPECT_EQ(fight.lost(hero), 0);
  EXPECT_EQ(motionOf(hero), "catch");
}

TEST(Hero10050, TheOverdriveEndsWithItsBurn) {
  const StateKey gains[] = {StateKey::buff(Stat::matk, true), StateKey::buff(Stat::hit, true),
                            StateKey::buff(Stat::eva, true), StateKey::buff(Stat::maxatkInterval, false)};
  for (const bool cleansed : {false, true}) {
    ScriptFight fight({fighter(10050)}, {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    fight.run(hero, SkillKind::active, 2);
    fight.settle(10);
    if (cleansed) hero.abn.find(StateKey::dot(DotType::hpDecreaseC))->time = 0;
    fight.settle(10);
    for (const StateKey key : gains) EXPECT_EQ(hero.has(key), !cleansed) << stateName(key);
  }
}

TEST(Hero10050, DestroyedSheBlastsTwiceAndTheSecondDeathIsFinal) {
  ScriptFight fight({fighter(10050), fighter(10001)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(foe, 160);
  hero.deadSkill = 2;
  fight.host().hpUpdateResultFunc(hero, -5000);
  EXPECT_TRUE(hero.aliveFlag);
  EXPECT_EQ(hero.hp, 1);
  EXPECT_TRUE(hero.has(StateKey::invincible));
  // Step 3 of the motion comes first: it blasts for (MATK + 100) x 2 and ends her for good.
  fight.settle(90);
  EXPECT_FALSE(hero.aliveFlag);
  EXPECT_EQ(fight.lost(foe), 400);
  // The delayed blast still goes off, 2000 ms after she fell.
  fight.settle(40);
  EXPECT_EQ(fight.lost(foe), 800);
}

}  // namespace
}  // namespace hm
