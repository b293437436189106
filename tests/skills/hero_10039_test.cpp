// The squid's water ball drains a share of each foe's life that a ward against other elements or against magic
// shuts out, while a ward that lets water through changes nothing.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10039, TheWaterBallDrainsUnlessAWardShutsWaterOut) {
  const struct {
    const char* ward;
    std::optional<StateKey> key;
    bool drained;
  } cases[] = {{"none", std::nullopt, true},
               {"water only", StateKey{StateKind::atbOnly, 2}, true},
               {"earth only", StateKey{StateKind::atbOnly, 4}, false},
               {"no magic", StateKey::magicDisabled, false}};
  for (const auto& row : cases) {
    ScriptFight fight({fighter(10039)}, {fighter(20001, {{"ac", 1000}})});
    BattleUnit& squid = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    fight.place(squid, 100);
    fight.place(foe, 160);
    if (row.key) fight.host().setAbnormal(foe, StateRequest::flagOf(*row.key, 60000));
    squid.attackTarget = foe.id;
    fight.run(squid, SkillKind::active, 3);
    fight.settle(120);
    // 20 + 0.04 x power 100 percent of 1000 HP over the 800 ms.
    if (row.drained) {
      EXPECT_NEAR(fight.lost(foe), 240, 5) << row.ward;
    } else {
      EXPECT_EQ(fight.lost(foe), 0) << row.ward;
    }
  }
}

}  // namespace
}  // namespace hm
