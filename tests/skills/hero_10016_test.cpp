// The lifelike double: shadows made by two skills from one power, hardened while they live, and blown up among the
// foes by the active skill, each shadow the attacker of its own blast.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// Second-skill power 1 is the shadows' life in seconds; third-skill powers are the def and max HP they gain.
Json double_() { return fighter(10016, {{"skill2power", "[1,100]"}, {"skill3power", "[20,50.5]"}}); }

TEST(Hero10016, TheThirdSkillMakesAShadowOnlyForACasterThatHasMadeNone) {
  ScriptFight fight({double_()}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 100);
  fight.run(hero, SkillKind::third, 2);
  fight.settle(1);
  ASSERT_EQ(hero.clonPointa.size(), 1u);
  BattleUnit& shadow = fight.unit(hero.clonPointa[0]);
  EXPECT_TRUE(shadow.shadow());
  EXPECT_EQ(shadow.maxhp, 500);
  // The shadow just made was not yet there to be hardened.
  EXPECT_FALSE(shadow.has(StateKey::buff(Stat::def, true)));

  // A second call makes none and hardens the living one: def, max HP and ceil(50.5) HP.
  shadow.hp = 400;
  fight.run(hero, SkillKind::third, 2);
  fight.settle(1);
  EXPECT_EQ(hero.clonPointa.size(), 1u);
  EXPECT_TRUE(shadow.has(StateKey::buff(Stat::def, true)));
  EXPECT_TRUE(shadow.has(StateKey::buff(Stat::maxhp, true)));
  EXPECT_EQ(shadow.hp, 451);

  // Its life is the second skill's first power; once it is gone a third call makes none again.
  fight.settle(60);
  EXPECT_FALSE(shadow.aliveFlag);
  fight.run(hero, SkillKind::third, 2);
  fight.settle(2);
  EXPECT_EQ(hero.clonPointa.size(), 1u);
}

TEST(Hero10016, TheSecondSkillLeavesAShadowWhereTheCasterStoodUnlessSheFell) {
  for (const bool falls : {false, true}) {
    SCOPED_TRACE(falls);
    ScriptFight fight({double_(), fighter(10022)}, {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    fight.place(hero, 100, 250);
    fight.run(hero, SkillKind::second, 2);
    if (falls) fight.host().hpUpdateResultFunc(hero, -5000);
    fight.settle(12);
    if (falls) {
      EXPECT_TRUE(hero.clonPointa.empty());
      continue;
    }
    EXPECT_EQ(hero.x, 40);
    ASSERT_EQ(hero.clonPointa.size(), 1u);
    const BattleUnit& shadow = fight.unit(hero.clonPointa[0]);
    EXPECT_EQ(shadow.x, 100);
    EXPECT_NEAR(shadow.y, 250, 50);
  }
}

TEST(Hero10016, TheActiveSkillBlowsUpEveryLivingShadowAmongTheFoesAroundIt) {
  ScriptFight fight({double_()}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& near = fight.enemy(0);
  BattleUnit& far = fight.enemy(1);
  fight.place(hero, 60);
  fight.place(near, 120);
  fight.place(far, 290);
  fight.host().createClon({.owner = hero.id, .type = ClonType::shadow, .hp = 500, .ms = 60000, .x = 280, .y = 250});
  fight.settle(1);
  ASSERT_EQ(hero.clonPointa.size(), 1u);
  BattleUnit& shadow = fight.unit(hero.clonPointa[0]);
  hero.attackTarget = near.id;
  fight.run(hero, SkillKind::active, 2);
  // The shadow is gone at once; its blast of twice (MATK + power) lands on the foe beside it, the caster's on its
  // target.
  EXPECT_FALSE(shadow.aliveFlag);
  fight.settle(2);
  EXPECT_EQ(fight.lost(near), 200);
  EXPECT_EQ(fight.lost(far), 400);
  EXPECT_EQ(hero.clonPointa.size(), 1u);
}

// A shadow copies its owner's active skill and plays the script as its own caster, so it strikes too.
TEST(Hero10016, AShadowJoinsItsOwnersActiveSkill) {
  ScriptFight fight({double_()}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(foe, 250);
  fight.host().createClon({.owner = hero.id, .type = ClonType::shadow, .hp = 500, .ms = 60000, .px = 0, .py = 10});
  fight.settle(1);
  for (const auto& u : fight.battle->units) u->actionMotion = false;
  hero.energy = hero.maxenergy;
  hero.specialFlag = true;
  ASSERT_TRUE(fight::startActiveSkill(*fight.battle, hero));
  for (int i = 0; i < 300 && fight.lost(foe) == 0; ++i) fight.battle->step();
  for (int i = 0; i < 3; ++i) fight.battle->step();
  // The shadow's own blow on its target, and the caster's.
  EXPECT_EQ(fight.lost(foe), 400);
  EXPECT_FALSE(fight.unit(hero.clonPointa[0]).aliveFlag);
}

}  // namespace
}  // namespace hm
