// The priest of the ruins: the counter-spell's heal rides on its damage and goes to someone of the own side who is
// hurt, when anyone is left there to draw.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

int heals(const ScriptFight& fight) {
  int count = 0;
  for (const BattleEvent& e : fight.seen) count += e.kind == BattleEvent::Kind::healEffect ? 1 : 0;
  return count;
}

TEST(Hero10021, TheCounterSpellMendsTheHurtAllyItDraws) {
  ScriptFight fight({fighter(10021), fighter(10022)}, {fighter(20001)});
  BattleUnit& priest = fight.player(0);
  BattleUnit& hurt = fight.player(1);
  BattleUnit& foe = fight.enemy(0);
  hurt.hp = 500;
  priest.attackTarget = foe.id;
  fight.run(priest, SkillKind::active, 2);
  fight.settle(3);
  EXPECT_EQ(fight.lost(foe), 200);
  // Draws that land on the unhurt priest are drawn again: ceil(200 x 0.01 x 100) goes to the hurt one.
  EXPECT_EQ(hurt.hp, 700);
  EXPECT_EQ(heals(fight), 1);
}

// The counter-spell lands in the step in which the last of the own side has fallen: nobody is left to draw, and
// nobody is mended.
TEST(Hero10021, TheCounterSpellMendsNobodyWhenTheOwnSideIsEmpty) {
  ScriptFight fight({fighter(10021)}, {fighter(20001)});
  BattleUnit& priest = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  priest.attackTarget = foe.id;
  fight.run(priest, SkillKind::active, 2);
  fight.host().hpUpdateResultFunc(priest, -5000);
  fight.settle(1);
  EXPECT_EQ(fight.lost(foe), 200);
  EXPECT_EQ(heals(fight), 0);
}

}  // namespace
}  // namespace hm
