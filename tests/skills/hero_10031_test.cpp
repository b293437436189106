// The player's hero: the cloud whirl stands on its foe, strikes it once and is gone after four plays.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10031, TheWhirlStrikesItsFoeOnceAndEndsAfterFourPlays) {
  ScriptFight fight({fighter(10031)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 100);
  fight.place(fight.enemy(0), 200);
  fight.place(fight.enemy(1), 200);
  hero.attackTarget = fight.enemy(1).id;
  fight.run(hero, SkillKind::third, 2);
  auto whirls = [&] {
    int n = 0;
    for (const FieldSprite& s : fight.battle->sprites) n += !s.removed && s.picture.ends_with("09_Evoker/00_effect1");
    return n;
  };
  EXPECT_EQ(whirls(), 1);
  fight.settle(100);
  // MATK 100 + power 100, on the target only, though the other foe stands in the same place.
  EXPECT_EQ(fight.lost(fight.enemy(1)), 200);
  EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
  // Nine images of three ticks, four times.
  fight.settle(10);
  EXPECT_EQ(whirls(), 0);
  EXPECT_EQ(fight.lost(fight.enemy(1)), 200);
}

}  // namespace
}  // namespace hm
