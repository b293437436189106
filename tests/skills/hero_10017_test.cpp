// The fire dancer: the pillar of flame falls on the opponent farthest back only, and the blaze burns twice.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10017, ThePillarStrikesTheRearMostOnceAndTheBlazeBurnsItsVictimTwice) {
  ScriptFight fight({fighter(10017)}, {fighter(20001), fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60);
  fight.place(fight.enemy(0), 150);
  fight.place(fight.enemy(1), 290);
  fight.place(fight.enemy(2), 200);
  fight.run(hero, SkillKind::active, 2);
  fight.settle(2);
  EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
  EXPECT_EQ(fight.lost(fight.enemy(1)), 200);
  EXPECT_EQ(fight.lost(fight.enemy(2)), 0);

  fight.run(hero, SkillKind::second, 2);
  fight.settle(3);
  // One of them, drawn, takes (MATK + power) x 0.8 twice.
  double total = 0;
  for (int n = 0; n < 3; ++n) total += fight.lost(fight.enemy(n));
  EXPECT_EQ(total, 200 + 2 * 160);
}

}  // namespace
}  // namespace hm
