// The phantom assassin vanishes into the middle of the opponents, held inside the field, or to a fixed point of her
// own half when their places add up to nothing.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10019, TheVanishingLandsAtTheMiddleOfTheOpponents) {
  struct Case {
    double foe1, foe2, x, y;
  };
  const Case cases[] = {
      {200, 300, 250, 240},  // the mean of both places
      {-10, 20, 10, 240},    // a mean of 5 is held at 10
      {310, 320, 310, 240},  // one of 315 at 310
      {-50, -60, 240, 280},  // all still beyond the left edge
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.foe1);
    ScriptFight fight({fighter(10019)}, {fighter(20001), fighter(20001)});
    BattleUnit& hero = fight.player(0);
    fight.place(hero, 60);
    fight.place(fight.enemy(0), t.foe1, 230);
    fight.place(fight.enemy(1), t.foe2, 250);
    fight.run(hero, SkillKind::active, 2);
    EXPECT_EQ(hero.x, t.x);
    EXPECT_EQ(hero.y, t.y);
  }
}

}  // namespace
}  // namespace hm
