// The bone knight's rush: at the field's edge he stands where he is and goes on cutting every fourth hop.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10042, AtTheEdgeTheRushStandsStillAndCutsOn) {
  ScriptFight fight({fighter(10042)}, {fighter(20001, {{"ac", 1000}})});
  BattleUnit& knight = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(knight, 295);
  fight.place(foe, 300);
  // The motion itself calls the rush at its first judge frame.
  fight.host().changeMotion(knight, "skill1");
  double farthest = 0;
  for (int step = 0; step < 200; ++step) {
    fight.settle(1);
    farthest = std::max(farthest, knight.x);
  }
  // A hop of 20 would have taken him past 310; the units' own jostling moves him a point or so at most.
  EXPECT_LT(farthest, 300);
  // Hops 0, 4, 8 and 12 of the rush each cut for (ATK 100 + power 100) x 0.5, and crack his armour.
  EXPECT_EQ(fight.lost(foe), 400);
  EXPECT_TRUE(foe.has(StateKey::buff(Stat::def, false)));
}

}  // namespace
}  // namespace hm
