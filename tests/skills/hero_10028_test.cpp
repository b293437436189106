// The courier: the dart goes to the deepest foe, not the nearest, and comes back; her doubles are half of her and
// last their time.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// Looks up each id in the owner's list through the fight, keeping the list's order. The pointers
// refer to units the fight holds, so they must not outlive it.
std::vector<const BattleUnit*> clonesOf(ScriptFight& fight, const BattleUnit& owner) {
  std::vector<const BattleUnit*> found;
  for (const int id : owner.clonPointa) found.push_back(&fight.unit(id));
  return found;
}

TEST(Hero10028, TheDartStrikesTheDeepestFoeFourTimesAndComesBack) {
  ScriptFight fight({fighter(10028)}, {fighter(20001), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 260);
  fight.place(fight.enemy(0), 150, 240);
  fight.place(fight.enemy(1), 280, 300);
  // No target is set beforehand: this step picks the foe itself, 280 being deeper than 150, and
  // puts her 20 short of it at the foe's own height, so 280 - 20 = 260 and y 300.
  fight.run(hero, SkillKind::active, 2);
  EXPECT_EQ(hero.attackTarget, fight.enemy(1).id);
  EXPECT_EQ(hero.x, 260);
  EXPECT_EQ(hero.y, 300);
  // Each step makes one strike, and the settling after it lets that strike land before the next.
  for (int step = 3; step <= 6; ++step) {
    fight.run(hero, SkillKind::active, step);
    fight.settle(1);
  }
  // (ATK 100 + power 100) x 0.4, four times, and nothing on the nearer foe.
  EXPECT_EQ(fight.lost(fight.enemy(1)), 320);
  EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
  // Step 7 puts her back where she stood before step 2.
  fight.run(hero, SkillKind::active, 7);
  EXPECT_EQ(hero.x, 60);
  EXPECT_EQ(hero.y, 260);
}

TEST(Hero10028, TheDartStopsAtTheFieldsEdge) {
  ScriptFight fight({fighter(10028)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60);
  fight.place(fight.enemy(0), 318);
  fight.run(hero, SkillKind::active, 2);
  // 318 - 20 = 298 still lies inside the field.
  EXPECT_EQ(hero.x, 298);
  fight.place(fight.enemy(0), 10);
  fight.run(hero, SkillKind::active, 2);
  // 10 - 20 = -10 lies outside, so she is held at 10.
  EXPECT_EQ(hero.x, 10);
}

TEST(Hero10028, WithNoFoeLeftTheDartLandsMidFieldAndStillComesBack) {
  ScriptFight fight({fighter(10028)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 260);
  // Fallen, as the battle leaves a unit between its death and the end of the fight.
  fight.enemy(0).aliveFlag = false;
  // The flag was set by hand, so the side lists have to be rebuilt by hand too before the cast
  // looks for foes.
  fight::rebuildSideLists(*fight.battle);
  fight.run(hero, SkillKind::active, 2);
  EXPECT_FALSE(hero.attackTarget);
  EXPECT_EQ(hero.x, 240);
  EXPECT_EQ(hero.y, 280);
  // Nothing is settled between these steps, so a strike queued by any of them would still be
  // waiting when the queue is checked.
  for (int step = 3; step <= 6; ++step) fight.run(hero, SkillKind::active, step);
  EXPECT_TRUE(fight.battle->attackQueue.empty());
  fight.run(hero, SkillKind::active, 7);
  EXPECT_EQ(hero.x, 60);
  EXPECT_EQ(hero.y, 260);
}

TEST(Hero10028, ADoubleIsHalfOfHerAndLeavesWhenItsTimeIsOut) {
  // An odd maximum shows that the half is kept as 499.5 and not rounded.
  ScriptFight fight({fighter(10028, {{"maxhp", 999}, {"skill2power", "[2]"}})}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(hero, 60, 250);
  fight.run(hero, SkillKind::second, 1);
  fight.settle(1);
  const auto clones = clonesOf(fight, hero);
  ASSERT_EQ(clones.size(), 1u);
  // This reference is read again after the double has left, which relies on the battle keeping the
  // unit and only clearing its flag.
  const BattleUnit& copy = *clones.front();
  EXPECT_TRUE(copy.clon);
  EXPECT_EQ(copy.clonType, ClonType::clon);
  EXPECT_DOUBLE_EQ(copy.maxhp, 499.5);
  EXPECT_DOUBLE_EQ(copy.hp, 499.5);
  EXPECT_EQ(copy.stat(Stat::atk), 50);
  EXPECT_EQ(copy.entry.startCycle, std::vector<int>{0});
  EXPECT_EQ(copy.entry.loopCycle, std::vector<int>{0});
  EXPECT_EQ(copy.special, 0);
  // The place is expected within 10 of hers on both axes, hence ranges around 60 and 250.
  EXPECT_GE(copy.x, 50);
  EXPECT_LE(copy.x, 70);
  EXPECT_GE(copy.y, 240);
  EXPECT_LE(copy.y, 260);
  // Two seconds of life.
  fight.settle(118);
  // At 60 steps a second two seconds are 120 steps; 1 + 118 = 119 have passed here, and four more
  // go beyond the end.
  EXPECT_TRUE(copy.aliveFlag);
  fight.settle(4);
  EXPECT_FALSE(copy.aliveFlag);
}

TEST(Hero10028, TheAmbushDoubleStandsOnTheCastersHalfOfTheField) {
  for (const bool enemyCaster : {false, true}) {
    SCOPED_TRACE(enemyCaster ? "enemy" : "player");
    ScriptFight fight(enemyCaster ? std::vector<Json>{fighter(20001)} : std::vector<Json>{fighter(10028)},
                      enemyCaster ? std::vector<Json>{fighter(10028)} : std::vector<Json>{fighter(20001)});
    BattleUnit& hero = enemyCaster ? fight.enemy(0) : fight.player(0);
    // Eight casts give eight places to check, and all eight doubles must stand at once, so a new
    // one may not replace an older one.
    for (int cast = 0; cast < 8; ++cast) fight.run(hero, SkillKind::third, 1);
    fight.settle(1);
    const auto clones = clonesOf(fight, hero);
    ASSERT_EQ(clones.size(), 8u);
    for (const BattleUnit* copy : clones) {
      // The two ranges mirror each other about x 160, which belongs to both.
      EXPECT_GE(copy->x, enemyCaster ? 10 : 160);
      EXPECT_LE(copy->x, enemyCaster ? 160 : 310);
      EXPECT_GE(copy->y, 180);
      EXPECT_LE(copy->y, 320);
    }
  }
}

}  // namespace
}  // namespace hm
