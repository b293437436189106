// The brawler's gift of life: her HP goes to the weakest friend, never her last point.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

TEST(Hero10006, TheGiftOfLifeNeverCostsHerLastPointAndHasNoFloor) {
  struct Case {
    const char* name;
    double hpRecover, power;  // The gift is HPREC + power.
    double casterHp, allyHp, allyMaxHp;
    double casterAfter, allyAfter;
  };
  const Case cases[] = {
      {"a gift above her HP leaves her one point", 0, 300, 200, 100, 1000, 1, 299},
      {"at one point she gives nothing", 0, 300, 1, 5, 10000, 1, 5},
      {"a plain gift", 0, 300, 900, 100, 1000, 600, 400},
      {"the weakest herself heals by the whole gift", 0, 300, 100, 900, 1000, 400, 900},
      // A gift below nothing costs her nothing and is "healed" onto its receiver.
      {"a weaker friend loses a gift below nothing", -200, 0, 1000, 300, 1000, 1000, 100},
      {"she loses it herself when she is the weakest", -200, 0, 300, 1000, 1000, 100, 1000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string power = "[" + std::to_string(static_cast<int>(k.power)) + "]";
    ScriptFight fight({fighter(10006, {{"skill3power", power}, {"hpRecover", k.hpRecover}}),
                       fighter(10001, {{"maxhp", k.allyMaxHp}})},
                      {fighter(20001)});
    BattleUnit& hero = fight.player(0);
    BattleUnit& ally = fight.player(1);
    hero.hp = k.casterHp;
    ally.hp = k.allyHp;
    fight.run(hero, SkillKind::third, 2);
    fight.settle(2);
    EXPECT_EQ(hero.hp, k.casterAfter);
    EXPECT_EQ(ally.hp, k.allyAfter);
  }
}

}  // namespace
}  // namespace hm
