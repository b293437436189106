// The cat priestess's flame: a first draw among all foes, and a second among the sun-born ones whenever any stand.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10040, TheFlameFindsSunBornFoesFirstAfterBothDraws) {
  for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
    ScriptFight fight({fighter(10040)}, {fighter(20001), fighter(20001, {{"atb", 6}}), fighter(20001)}, seed);
    BattleUnit& priestess = fight.player(0);
    const std::size_t drawsBefore = fight.battle->draw.drawnRandoms().size();
    fight.run(priestess, SkillKind::attack, 2);
    // The voice, the pick among three and the pick among the one.
    EXPECT_EQ(fight.battle->draw.drawnRandoms().size() - drawsBefore, 3u);
    fight.settle(45);
    EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
    EXPECT_EQ(fight.lost(fight.enemy(1)), 100);
    EXPECT_EQ(fight.lost(fight.enemy(2)), 0);
  }
}

}  // namespace
}  // namespace hm
