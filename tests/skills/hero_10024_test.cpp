// The puppet master's charm is decided a second after the puppet drops, on the unit it was dropped on.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10024, ThePuppetsCharmComesASecondLaterAndNeverOnTheFallen) {
  for (const bool falls : {false, true}) {
    SCOPED_TRACE(falls);
    ScriptFight fight({fighter(10024, {{"skill3power", "[100,5]"}})}, {fighter(20001), fighter(20001)});
    BattleUnit& hero = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    hero.attackTarget = foe.id;
    fight.run(hero, SkillKind::third, 2);
    fight.settle(59);
    EXPECT_FALSE(foe.has(StateKey::confusion));
    if (falls) fight.host().hpUpdateResultFunc(foe, -5000);
    const std::int64_t drawsBefore = fight.battle->draw.drawIndex();
    fight.settle(3);
    // The chance is drawn either way, and the sound plays.
    EXPECT_GT(fight.battle->draw.drawIndex(), drawsBefore);
    EXPECT_EQ(foe.has(StateKey::confusion), !falls);
    EXPECT_EQ(fight.sounds().back(), "common/buff_down");
  }
}

}  // namespace
}  // namespace hm
