// The bosses' tricky rows: the untouchable windows, the behemoth's charge, meteors that outlive their caster, the
// colossus reading its other skills' levels, the foxes' differences, and the bursting bolt's area.
#include <cmath>

#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// A plain blow of 100 from the hero on the boss, resolved.
double blowOnBoss(ScriptFight& fight) {
  BattleUnit& boss = fight.enemy(0);
  const double before = boss.hp;
  fight.host().attackFunc(fight.player(0), {boss.id}, 100, HitType::physical, 0);
  fight.settle(2);
  return before - boss.hp;
}

TEST(Bosses, AreUntouchableFromTheOpeningStepToTheClosingOne) {
  const struct {
    int boss;
    int open, middle, close;  // middle 0: none.
  } cases[] = {{20500, 1, 0, 2}, {20505, 1, 2, 3}, {20509, 1, 2, 3}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.boss);
    ScriptFight fight({fighter(10001)}, {fighter(row.boss)});
    BattleUnit& boss = fight.enemy(0);
    fight.place(fight.player(0), 150);
    fight.place(boss, 170);
    fight.run(boss, SkillKind::second, row.open);
    EXPECT_EQ(blowOnBoss(fight), 0);
    EXPECT_EQ(boss.damageCount, 1) << "a hit on an untouchable boss still counts";
    if (row.middle) {
      fight.run(boss, SkillKind::second, row.middle);
      fight.settle(2);
      EXPECT_EQ(blowOnBoss(fight), 0);
    }
    fight.run(boss, SkillKind::second, row.close);
    fight.settle(2);
    EXPECT_GT(blowOnBoss(fight), 0);
  }
}

// At the field's edge the beast stays where it is, so the strikes land at a steady beat: the first bound and every
// third after it, 60 each (ATK 100 x 0.6), until its motion is no longer the charge.
TEST(Bosses, TheBehemothsChargeStrikesOnEveryThirdBoundEvenAtTheFieldsEdge) {
  ScriptFight fight({fighter(10001)}, {fighter(20506)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& beast = fight.enemy(0);
  fight.place(hero, 15);
  fight.place(beast, 12);
  // The charge's own motion sends its step.
  fight.host().changeMotion(beast, "a.skill");
  std::vector<int> strikes;  // The steps whose resolution hurt the hero.
  double hp = hero.hp;
  for (int i = 1; i <= 60; ++i) {
    fight.settle();
    if (hero.hp < hp) {
      strikes.push_back(i);
      EXPECT_EQ(hp - hero.hp, 60);
    }
    hp = hero.hp;
  }
  EXPECT_EQ(beast.x, 12) << "a bound that would pass x 10 keeps the beast where it is";
  ASSERT_EQ(strikes.size(), 3u);
  // Three bounds of 100 ms each, a bound being 6 steps of tween and its completion; the first strike, queued from
  // the motion's frame, resolves a step later than those queued from a completion.
  EXPECT_EQ(strikes[1] - strikes[0], 20);
  EXPECT_EQ(strikes[2] - strikes[1], 21);
  fight.host().changeMotion(beast, "idle");
  fight.settle(60);
  EXPECT_EQ(hero.hp, hp) << "the chain stops at the next bound";
}

TEST(Bosses, MeteorsKeepFallingWhileTheDeadSagesBodyLies) {
  // A second foe keeps the wave from being won by the sage's death.
  ScriptFight fight({fighter(10001)}, {fighter(20507), fighter(20001)});
  BattleUnit& hero = fight.player(0);
  fight.place(fight.enemy(1), 300);
  BattleUnit& sage = fight.enemy(0);
  fight.run(sage, SkillKind::second, 2);
  fight.host().hpUpdateResultFunc(sage, -sage.hp);
  ASSERT_FALSE(sage.aliveFlag);
  fight.settle(140);
  // Ten meteors of MATK 100 x 0.6.
  EXPECT_EQ(fight.lost(hero), 600);
}

TEST(Bosses, TheColossusBurnsAndWeakensByItsOtherSkillsLevels) {
  ScriptFight fight({fighter(10001)},
                    {fighter(20512, {{"skill1lvColor", 1}, {"skill2lvColor", 10}, {"skill3lvColor", 5}})});
  BattleUnit& hero = fight.player(0);
  BattleUnit& colossus = fight.enemy(0);
  fight.place(hero, 100);
  fight.run(colossus, SkillKind::active, 2);
  fight.settle();
  EXPECT_EQ(fight.lost(hero), 100);
  for (const Stat stat : {Stat::def, Stat::mr, Stat::eva}) {
    const AbnormalState* weak = hero.abn.find(StateKey::buff(stat, false));
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(weak->power, -100) << "20 x the third skill's level 5";
  }
  const AbnormalState* fire = hero.abn.find(StateKey::dot(DotType::fire));
  ASSERT_NE(fire, nullptr);
  // 10 + 0.2 x the second skill's level 10 percent of max HP over 5000 ms.
  EXPECT_NEAR(fire->par * 0.06 * 5000, 0.12, 1e-9);
  fight.settle(30);
  EXPECT_EQ(hero.x, 5) << "thrown back 400, kept on the field";
}

TEST(Bosses, TheFoxesCloudOnlyStunsAndPoisonsEachByItsOwnNumbers) {
  // Level 10 wins against the hero's level 10 whatever the draw.
  const auto cloud = [](int fox) {
    ScriptFight fight({fighter(10001)}, {fighter(fox, {{"skill3lvColor", 10}})});
    BattleUnit& hero = fight.player(0);
    fight.place(hero, 150);
    fight.place(fight.enemy(0), 200);
    fight.run(fight.enemy(0), SkillKind::third, 1);
    const AbnormalState* stun = hero.abn.find(StateKey::stop);
    const AbnormalState* poison = hero.abn.find(StateKey::dot(DotType::poison));
    EXPECT_TRUE(stun && poison);
    fight.settle(2);
    EXPECT_EQ(hero.damageCount, 0) << "the cloud deals no damage";
    // Stun steps, and the poison's share of max HP over its 10000 ms.
    return std::pair{stun ? stun->time : 0, poison ? poison->par * 0.06 * 10000 : 0};
  };
  const auto [eightTailedStun, eightTailedPoison] = cloud(20504);
  const auto [whiteStun, whitePoison] = cloud(20508);
  EXPECT_NEAR(eightTailedPoison, 0.25, 1e-9);
  EXPECT_NEAR(whitePoison, 0.35, 1e-9);
  EXPECT_DOUBLE_EQ(whiteStun - eightTailedStun, 0.06 * 1000) << "3000 ms against 2000";
}

TEST(Bosses, TheBoltBurstsOnTheFirstFoeItMeetsAndBurnsOnlyThoseAroundIt) {
  ScriptFight fight({fighter(10001), fighter(10001), fighter(10001)}, {fighter(20513)});
  BattleUnit& sorceress = fight.enemy(0);
  fight.place(fight.player(0), 110);
  fight.place(fight.player(1), 60);
  fight.place(fight.player(2), 30);
  fight.place(sorceress, 250);
  sorceress.attackTarget = fight.player(0).id;
  fight.run(sorceress, SkillKind::attack, 1);
  fight.settle(60);
  EXPECT_EQ(fight.lost(fight.player(0)), 100);
  EXPECT_EQ(fight.lost(fight.player(1)), 100) << "50 from the burst, within half its 120";
  EXPECT_EQ(fight.lost(fight.player(2)), 0);
}

}  // namespace
}  // namespace hm
