// The rain-maker's shower: nine arrows, each coming on its own delay, falling on through the end of the skill.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10013, TheNineArrowsKeepFallingAfterTheSkillHasEnded) {
  ScriptFight fight({fighter(10013)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 60);
  fight.place(foe, 200);
  fight.run(hero, SkillKind::active, 2);
  fight.run(hero, SkillKind::active, 3);
  fight.settle(6);
  EXPECT_EQ(fight.lost(foe), 0);
  fight.settle(120);
  // Nine hits of (MATK + power) x 0.4, any of which may be critical.
  int hits = 0;
  for (const BattleEvent& e : fight.seen) {
    if (e.kind != BattleEvent::Kind::damage || e.unit != foe.id) continue;
    ++hits;
    EXPECT_EQ(e.amount, e.critical ? 160 : 80);
  }
  EXPECT_EQ(hits, 9);
}

}  // namespace
}  // namespace hm
