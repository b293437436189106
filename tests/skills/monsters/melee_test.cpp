// The blows of the soldiers and brawlers: strikes on every step or on chosen steps only, nobody in reach, and the
// knock-back distances of the heavy fists.
#include <tuple>

#include "skills/script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// Runs a script and gives the sounds that call played at once.
std::vector<std::string> runHeard(ScriptFight& fight, BattleUnit& caster, SkillKind kind, int step) {
  fight.battle->events.clear();
  fight.run(caster, kind, step);
  std::vector<std::string> heard;
  for (const BattleEvent& e : fight.battle->events) {
    if (e.kind == BattleEvent::Kind::sound) heard.push_back(e.name);
  }
  return heard;
}

TEST(MeleeEnemies, TheGoblinStrikesOnEveryStepButNotWithNobodyInReach) {
  ScriptFight fight({fighter(10001)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& goblin = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(goblin, 150);
  EXPECT_EQ(runHeard(fight, goblin, SkillKind::attack, 1), std::vector<std::string>{"common/blow"});
  EXPECT_EQ(runHeard(fight, goblin, SkillKind::attack, 7), std::vector<std::string>{"common/blow"});
  fight.settle(2);
  EXPECT_EQ(fight.lost(hero), 200);

  fight.place(goblin, 310);
  EXPECT_TRUE(runHeard(fight, goblin, SkillKind::attack, 1).empty());
  fight.settle(2);
  EXPECT_EQ(fight.lost(hero), 200);
}

TEST(MeleeEnemies, TheLizardmanStrikesOnItsFirstTwoStepsOnly) {
  ScriptFight fight({fighter(10001)}, {fighter(20011)});
  BattleUnit& lizard = fight.enemy(0);
  fight.place(fight.player(0), 100);
  fight.place(lizard, 150);
  for (const int step : {1, 2, 3}) fight.run(lizard, SkillKind::second, step);
  fight.settle(2);
  EXPECT_EQ(fight.lost(fight.player(0)), 200);
}

TEST(MeleeEnemies, HeavyFistsPushTheirVictimBackByTheirOwnDistance) {
  // Brawler, damage of its second skill at ATK 100, distance pushed.
  for (const auto& [no, damage, pushed] : {std::tuple{20017, 25.0, 0.0}, std::tuple{20022, 150.0, 25.0},
                                           std::tuple{20026, 150.0, 50.0}, std::tuple{20027, 150.0, 75.0}}) {
    SCOPED_TRACE(no);
    ScriptFight fight({fighter(10001)}, {fighter(no)});
    BattleUnit& hero = fight.player(0);
    BattleUnit& brute = fight.enemy(0);
    fight.place(hero, 200);
    fight.place(brute, 250);
    fight.run(brute, SkillKind::second, 1);
    fight.settle(30);
    EXPECT_EQ(fight.lost(hero), damage);
    EXPECT_DOUBLE_EQ(hero.x, 200 - pushed);
  }
}

}  // namespace
}  // namespace hm
