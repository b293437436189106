// The venom blade: the poison of her sweep settles on the healthiest of those it really cut.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10055, ThePoisonGoesToTheHealthiestFoeTheSweepCut) {
  ScriptFight fight({fighter(10055, {{"skill1type", "p"}})},
                    {fighter(20001), fighter(20001, {{"maxhp", 5000}}), fighter(20001, {{"maxhp", 50000}})});
  BattleUnit& blade = fight.player(0);
  fight.place(blade, 100);
  fight.place(fight.enemy(0), 150);
  fight.place(fight.enemy(1), 160);
  // The healthiest by share, but out of reach even of the widened sweep.
  fight.place(fight.enemy(2), 310);
  fight.host().hpUpdateResultFunc(fight.enemy(0), -100);
  fight.run(blade, SkillKind::active, 2);
  fight.settle(6);
  const StateKey poisoned = StateKey::dot(DotType::poison);
  EXPECT_FALSE(fight.enemy(0).has(poisoned));
  EXPECT_TRUE(fight.enemy(1).has(poisoned));
  EXPECT_FALSE(fight.enemy(2).has(poisoned));
}

TEST(Hero10055, ASweepThatCutsNobodyPoisonsNobody) {
  ScriptFight fight({fighter(10055)}, {fighter(20001)});
  fight.place(fight.player(0), 60);
  fight.place(fight.enemy(0), 300);
  fight.run(fight.player(0), SkillKind::active, 2);
  fight.settle(6);
  EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
  EXPECT_FALSE(fight.enemy(0).has(StateKey::dot(DotType::poison)));
}

}  // namespace
}  // namespace hm
