// The priest's blessing heals each ally it picks by one amount worked out once.
#include "skills/script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(EnemyBlessings, ThePriestHealsEveryPickedAllyByTheSameAmount) {
  ScriptFight fight({fighter(10001)}, {fighter(20049, {{"matk", 123}}), fighter(20001), fighter(20001)});
  for (int n = 0; n < 3; ++n) fight.enemy(n).hp = 500;
  fight.run(fight.enemy(0), SkillKind::third, 1);
  fight.settle(2);
  int healed = 0;
  for (int n = 0; n < 3; ++n) {
    const double gained = fight.enemy(n).hp - 500;
    EXPECT_TRUE(gained == 0 || gained == 13) << gained;  // ceil(123 x 0.1)
    healed += gained > 0 ? 1 : 0;
  }
  EXPECT_GT(healed, 0);
}

}  // namespace
}  // namespace hm
