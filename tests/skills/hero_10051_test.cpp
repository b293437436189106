// The nine-tailed fox: her blast strips every opponent's blessings at once, before it lands.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10051, TheBlastStripsEveryOpponentsBlessingsBeforeItLands) {
  ScriptFight fight({fighter(10051)}, {fighter(20001), fighter(20001)});
  BattleUnit& fox = fight.player(0);
  const StateKey blessed = StateKey::buff(Stat::atk, true);
  for (const int n : {0, 1}) fight.host().setAbnormal(fight.enemy(n), StateRequest::buffOf(Stat::atk, 10, 20000));
  ASSERT_TRUE(fight.enemy(1).has(blessed));
  fight.run(fox, SkillKind::active, 2);
  // Gone before the blast is resolved, so a dodge or a miss saves none of them.
  EXPECT_FALSE(fight.enemy(0).has(blessed));
  EXPECT_FALSE(fight.enemy(1).has(blessed));
  fight.settle(2);
  EXPECT_GE(fight.lost(fight.enemy(0)), 200);
  EXPECT_GE(fight.lost(fight.enemy(1)), 200);
}

}  // namespace
}  // namespace hm
