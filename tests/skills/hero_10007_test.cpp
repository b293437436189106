// The wind thief's run: untouchable off one edge and back in from the other, weakening the foes she finds at the far
// edge.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10007, TheRunComesBackFromTheOtherEdgeAndWeakensOnArrival) {
  ScriptFight fight({fighter(10007)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 250);
  fight.place(fight.enemy(0), 200, 240);
  fight.place(fight.enemy(1), 260, 260);
  // The run's own effects travel with her.
  fight.host().skillEditView(hero, "a.skill");
  const std::vector<int> effects = fight.host().effectsOf(hero);
  ASSERT_FALSE(effects.empty());
  const auto effectX = [&] { return fight.host().sprite(effects.front()).x; };
  fight.run(hero, SkillKind::third, 2);
  EXPECT_TRUE(hero.noDamage);
  const StateKey weakened = StateKey::buff(Stat::def, false);
  const auto anyWeakened = [&] { return fight.enemy(0).has(weakened) || fight.enemy(1).has(weakened); };

  fight.settle(30);
  EXPECT_GT(hero.x, 320);  // On the way off the far edge, at the foes' mean height.
  EXPECT_DOUBLE_EQ(effectX(), hero.x);
  EXPECT_FALSE(anyWeakened());
  fight.settle(8);
  EXPECT_LT(hero.x, 60);  // Back in from the near edge.
  EXPECT_LT(effectX(), 60);
  EXPECT_TRUE(anyWeakened());
  EXPECT_TRUE(hero.noDamage);
  fight.settle(40);
  EXPECT_DOUBLE_EQ(hero.x, 60);
  EXPECT_DOUBLE_EQ(hero.y, 250);
  EXPECT_FALSE(hero.noDamage);
}

TEST(Hero10007, TheCardStormStrikesOnlyOnItsFirstStep) {
  ScriptFight fight({fighter(10007)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  for (int step = 2; step <= 3; ++step) fight.run(hero, SkillKind::active, step);
  fight.settle(2);
  // ((ATK + MATK) x 0.5 + power 100) x 2 on every foe, once.
  EXPECT_EQ(fight.lost(fight.enemy(0)), 400);
  EXPECT_EQ(fight.lost(fight.enemy(1)), 400);
}

}  // namespace
}  // namespace hm
