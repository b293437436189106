// The king: his decree sends every double of either side away, and each one sent strengthens his side more.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10037, TheDecreeDismissesEveryDoubleAndCountsThem) {
  for (const int doubles : {0, 2}) {
    SCOPED_TRACE(doubles);
    ScriptFight fight({fighter(10037), fighter(10028)}, {fighter(10028)});
    BattleUnit& king = fight.player(0);
    // One double on his own side, one on the other.
    if (doubles) {
      fight.run(fight.player(1), SkillKind::second, 1);
      fight.run(fight.enemy(0), SkillKind::second, 1);
      fight.settle(1);
    }
    fight.run(king, SkillKind::third, 2);
    for (const auto& u : fight.battle->units) {
      if (u->clon) {
        EXPECT_FALSE(u->aliveFlag);
      }
    }
    for (BattleUnit* ally : {&king, &fight.player(1)}) {
      const AbnormalState* up = ally->abn.find(StateKey::buff(Stat::matk, true));
      ASSERT_NE(up, nullptr);
      EXPECT_EQ(up->power, 100 * (1 + doubles));
    }
  }
}

}  // namespace
}  // namespace hm
