// The dark knight: one fireball for each foe, leaving 100 ms apart and bound to its own foe.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10032, EachFoeGetsItsOwnFireballAHundredMillisecondsApart) {
  ScriptFight fight({fighter(10032)}, {fighter(20001), fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60);
  // All in one line: a ball bound to the far foe passes the near ones by.
  for (int n = 0; n < 3; ++n) fight.place(fight.enemy(n), 150 + 60 * n);
  fight.run(hero, SkillKind::second, 2);
  auto flying = [&] {
    int n = 0;
    for (const FieldSprite& s : fight.battle->sprites) n += !s.removed && s.shot && s.picture.ends_with("/fireball");
    return n;
  };
  // 100 ms is the seventh pass of the delays.
  fight.settle(6);
  EXPECT_EQ(flying(), 0);
  fight.settle(1);
  EXPECT_EQ(flying(), 1);
  fight.settle(6);
  EXPECT_EQ(flying(), 2);
  fight.settle(200);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(fight.lost(fight.enemy(n)), 200) << n;
}

}  // namespace
}  // namespace hm
