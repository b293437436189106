// The dragon warrior: his last breath brings him back once with 1 HP and a while of invincibility.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10036, TheFirstDeathBringsHimBackTheSecondIsFinal) {
  ScriptFight fight({fighter(10036, {{"deadSkill", 3}, {"skill3power", "[10]"}}), fighter(10036)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.host().hpUpdateResultFunc(hero, -5000);
  EXPECT_TRUE(hero.aliveFlag);
  EXPECT_EQ(hero.hp, 1);
  const AbnormalState* guard = hero.abn.find(StateKey::invincible);
  ASSERT_NE(guard, nullptr);
  // 3000 + 300 x 10 ms.
  EXPECT_NEAR(guard->time, 360, 1);
  EXPECT_FALSE(hero.deadSkill);
  fight.host().hpUpdateResultFunc(hero, -5000);
  EXPECT_FALSE(hero.aliveFlag);
}

}  // namespace
}  // namespace hm
