// The dark elf: caltrops that land within the field and spend their one touch, and a blade that cuts again.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

int standing(const ScriptFight& fight, std::string_view picture) {
  int count = 0;
  for (const FieldSprite& s : fight.battle->sprites) {
    if (!s.removed && s.picture.ends_with(picture)) ++count;
  }
  return count;
}

TEST(Hero10045, CaltropsThrownPastTheEdgeLandOnItAndEachHurtsOnce) {
  ScriptFight fight({fighter(10045)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 250);
  fight.place(foe, 310);
  fight.run(hero, SkillKind::second, 1);
  fight.settle(60);
  // All five land at 310; the four whose landing is level with the foe touch it, once each, for (ATK + 100) x 0.4.
  EXPECT_EQ(fight.lost(foe), 4 * 80);
  EXPECT_TRUE(foe.has(StateKey::buff(Stat::animSpeed, false)));
  EXPECT_EQ(standing(fight, "45_darkelf/maki1"), 1);
  // The thrower hopped back.
  EXPECT_DOUBLE_EQ(hero.x, 220);
  fight.settle(60);
  EXPECT_EQ(fight.lost(foe), 4 * 80);
}

TEST(Hero10045, TheBladeCutsAFoeItKeepsOverlappingEveryHalfSecond) {
  ScriptFight fight({fighter(10045)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 60);
  fight.place(foe, 200);
  hero.attackTarget = foe.id;
  fight.run(hero, SkillKind::active, 2);
  // The foe walks along inside the blade for 100 steps: cut at once, then after each 500 ms.
  for (int i = 0; i < 100; ++i) {
    for (const FieldSprite& s : fight.battle->sprites) {
      if (!s.removed && s.shot && s.picture.ends_with("45_darkelf/shy")) foe.x = s.x;
    }
    fight.settle(1);
  }
  EXPECT_EQ(fight.lost(foe), 4 * 120);
}

}  // namespace
}  // namespace hm
