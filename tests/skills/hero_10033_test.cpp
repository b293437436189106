// The claw fighter: the critical edge adds up over casts beside one renewed buff, and the rush shortens the wait
// between attacks by half, never by less than 50.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10033, TheCriticalEdgeGrowsWithEveryCastBesideOneBuff) {
  ScriptFight fight({fighter(10033, {{"skill3power", "[100,30,100]"}})}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.run(hero, SkillKind::third, 1);
  fight.run(hero, SkillKind::third, 1);
  EXPECT_DOUBLE_EQ(hero.stat(Stat::criticalPlus), 0.6);
  int buffs = 0;
  for (const AbnormalState& s : hero.abn.list) buffs += s.key == StateKey::buff(Stat::criticalPlus, true);
  EXPECT_EQ(buffs, 1);
  EXPECT_DOUBLE_EQ(fight.host().stat(hero, Stat::criticalPlus), 1.6);
}

TEST(Hero10033, TheRushShortensTheWaitByHalfAndAtLeast50) {
  for (const auto& [interval, shorter] : {std::pair{80.0, 50.0}, {160.0, 80.0}}) {
    SCOPED_TRACE(interval);
    ScriptFight fight({fighter(10033)}, {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    hero.stat(Stat::maxatkInterval) = interval;
    fight.run(hero, SkillKind::active, 2);
    const AbnormalState* wait = hero.abn.find(StateKey::buff(Stat::maxatkInterval, false));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->power, -shorter);
  }
}

}  // namespace
}  // namespace hm
