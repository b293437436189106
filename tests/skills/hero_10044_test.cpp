// The chakram dancer: her thrown blade comes back as the struck foe's projectile and is caught only when she is
// free, and a chakram strikes as often as the whole number in its power.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10044, TheBladeComesBackAndIsCaughtOnlyWhenSheIsFree) {
  const struct {
    const char* motion;  // The one she is in when it comes back.
    bool caught;
  } cases[] = {{"idle", true}, {"walk", true}, {"damage", false}};
  for (const auto& row : cases) {
    ScriptFight fight({fighter(10044)}, {fighter(20001)});
    BattleUnit& dancer = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    fight.place(dancer, 100);
    fight.place(foe, 200);
    dancer.attackTarget = foe.id;
    fight.run(dancer, SkillKind::attack, 1);
    fight.host().changeMotion(dancer, row.motion, [](BattleUnit&) {});
    bool caught = false, returned = false;
    for (int step = 0; step < 60; ++step) {
      fight.settle(1);
      for (const FieldSprite& s : fight.battle->sprites) {
        if (s.noRemove && s.picture.ends_with("44_Chakram/turn")) {
          returned = true;
          EXPECT_EQ(s.owner, foe.id);
        }
      }
      if (dancer.clock.motion() && dancer.clock.motion()->name == "catch") caught = true;
    }
    EXPECT_EQ(fight.lost(foe), 100) << row.motion;
    EXPECT_TRUE(returned) << row.motion;
    EXPECT_EQ(caught, row.caught) << row.motion;
  }
}

TEST(Hero10044, AChakramStrikesAsOftenAsTheWholeNumberInItsPower) {
  ScriptFight fight({fighter(10044, {{"skill2power", "[100,3.7]"}})}, {fighter(20001)});
  BattleUnit& dancer = fight.player(0);
  fight.place(dancer, 100);
  fight.run(dancer, SkillKind::second, 3);
  const FieldSprite& chakram = fight.battle->sprites.back();
  ASSERT_TRUE(chakram.shot);
  EXPECT_EQ(chakram.shot->hp, 3);
  EXPECT_TRUE(chakram.picture.ends_with("44_Chakram/turn"));
}

}  // namespace
}  // namespace hm
