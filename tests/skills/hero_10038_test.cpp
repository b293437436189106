// The fairy's bolt: a hit sends the staff hopping to a friend, who is healed on landing; a bolt that does no harm
// heals nobody.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10038, AStrikingBoltHopsOnAndHealsAFriend) {
  const struct {
    bool guarded;  // The foe takes no damage at all.
    double healed;
  } cases[] = {{false, 30}, {true, 0}};
  for (const auto& row : cases) {
    // Alone on her side, the friend the hop draws is herself.
    ScriptFight fight({fighter(10038)}, {fighter(20001, {{"ac", 1000}})});
    BattleUnit& fairy = fight.player(0);
    BattleUnit& foe = fight.enemy(0);
    fight.place(fairy, 100);
    fight.place(foe, 180);
    fairy.hp = 500;
    foe.noDamage = row.guarded;
    fairy.attackTarget = foe.id;
    fight.run(fairy, SkillKind::attack, 2);
    fight.settle(60);
    EXPECT_EQ(fight.lost(foe), row.healed > 0 ? 100 : 0) << row.guarded;
    // ceil(MATK 100 x 0.3 + no recovery).
    EXPECT_EQ(fairy.hp, 500 + row.healed) << row.guarded;
    for (const FieldSprite& s : fight.battle->sprites) {
      if (!s.picture.ends_with("38_fairy/staff")) continue;
      EXPECT_TRUE(s.removed) << row.guarded;
    }
  }
}

}  // namespace
}  // namespace hm
