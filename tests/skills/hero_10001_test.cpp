// The cold swordsman: a crawling shot that only the first of three strikes, and a flare that weakens by chance.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10001, OnlyTheFirstCrawlingShotStrikesAndEachOpponentOnce) {
  ScriptFight fight({fighter(10001)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60);
  fight.place(fight.enemy(0), 160);
  fight.place(fight.enemy(1), 260);
  fight.run(hero, SkillKind::active, 4);
  fight.settle(120);
  // ATK 100 + power 100 on each, once; the two later shots hit nobody.
  EXPECT_EQ(fight.lost(fight.enemy(0)), 200);
  EXPECT_EQ(fight.lost(fight.enemy(1)), 200);
  int shots = 0;
  for (const FieldSprite& s : fight.battle->sprites) {
    if (s.picture.ends_with("01_ColdSwordsman/darkcrawl")) ++shots;
  }
  EXPECT_EQ(shots, 3);
}

TEST(Hero10001, TheFlareFindsANewTargetAndWeakensOnAChance) {
  ScriptFight fight({fighter(10001, {{"skill3power", "[40,100,50]"}})}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  hero.attackTarget.reset();
  fight.run(hero, SkillKind::third, 2);
  fight.settle(2);
  BattleUnit& foe = fight.enemy(0);
  EXPECT_EQ(hero.attackTarget, foe.id);
  EXPECT_EQ(fight.lost(foe), 150);
  // Power 2 is 100 percent, so the debuff of power 1 holds.
  EXPECT_TRUE(foe.has(StateKey::buff(Stat::atk, false)));
  EXPECT_EQ(fight.sounds().back(), "common/buff_down");
}

TEST(Hero10001, PowersTheServerDidNotSendAreNone) {
  // Only power 1 came: the flare adds nothing to MATK and its chance of 0 never weakens.
  ScriptFight fight({fighter(10001, {{"skill3power", "[40]"}})}, {fighter(20001)});
  fight.run(fight.player(0), SkillKind::third, 2);
  fight.settle(2);
  BattleUnit& foe = fight.enemy(0);
  EXPECT_EQ(fight.lost(foe), 100);
  EXPECT_FALSE(foe.has(StateKey::buff(Stat::atk, false)));
}

}  // namespace
}  // namespace hm
