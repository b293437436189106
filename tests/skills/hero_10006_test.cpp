// The brawler's gift of life: her HP goes to the weakest friend, never her last point.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10006, TheGiftOfLifeNeverCostsHerLastPoint) {
  struct Case {
    const char* name;
    double casterHp, allyHp, allyMaxHp;
    double casterAfter, allyAfter;
  };
  // She gives HPREC 0 + power 300.
  const Case cases[] = {
      {"a gift above her HP leaves her one point", 200, 100, 1000, 1, 299},
      {"at one point she gives nothing", 1, 5, 10000, 1, 5},
      {"a plain gift", 900, 100, 1000, 600, 400},
      {"the weakest herself heals by the whole gift", 100, 900, 1000, 400, 900},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFight fight({fighter(10006, {{"skill3power", "[300]"}}), fighter(10001, {{"maxhp", k.allyMaxHp}})},
                      {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    BattleUnit& ally = fight.player(1);
    hero.hp = k.casterHp;
    ally.hp = k.allyHp;
    fight.run(hero, ScriptKind::skill3, 2);
    fight.settle(2);
    EXPECT_EQ(hero.hp, k.casterAfter);
    EXPECT_EQ(ally.hp, k.allyAfter);
  }
}

TEST(Hero10006, ARecoveryBelowNothingTakesFromTheOneSheHelps) {
  struct Case {
    const char* name;
    double casterHp, allyHp;
    double casterAfter, allyAfter;
  };
  // HPREC -200 + power 0: the gift is -200, which costs her nothing and is "healed" onto its receiver.
  const Case cases[] = {
      {"a weaker friend loses it", 1000, 300, 1000, 100},
      {"she loses it herself when she is the weakest", 300, 1000, 100, 1000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFight fight({fighter(10006, {{"skill3power", "[0]"}, {"hpRecover", -200}}), fighter(10001)},
                      {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    BattleUnit& ally = fight.player(1);
    hero.hp = k.casterHp;
    ally.hp = k.allyHp;
    fight.run(hero, ScriptKind::skill3, 2);
    fight.settle(2);
    EXPECT_EQ(hero.hp, k.casterAfter);
    EXPECT_EQ(ally.hp, k.allyAfter);
  }
}

}  // namespace
}  // namespace hm
