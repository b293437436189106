// The student: the combo that grows with every second skill, the wall that knocks shots out of the air, and the last
// breath that hastens her side before she falls for good.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

// Every damage number on the unit so far, in order.
std::vector<double> blowsOn(const ScriptFight& fight, const BattleUnit& u) {
  std::vector<double> amounts;
  for (const BattleEvent& e : fight.seen) {
    if (e.kind == BattleEvent::Kind::damage && e.unit == u.id) amounts.push_back(e.amount);
  }
  return amounts;
}

TEST(Hero10053, EverySecondSkillStrengthensTheComboForTheWave) {
  ScriptFight fight({fighter(10053, {{"skill1lvColor", 3}})}, {fighter(20001, {{"maxhp", 100000}})});
  BattleUnit& student = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(student, 100);
  fight.place(foe, 160);
  fight.run(student, SkillKind::active, 2);
  fight.settle(2);
  fight.run(student, SkillKind::second, 2);
  fight.run(student, SkillKind::second, 2);
  fight.settle(2);
  fight.run(student, SkillKind::active, 3);
  fight.settle(2);
  const std::vector<double> blows = blowsOn(fight, foe);
  ASSERT_EQ(blows.size(), 4u);
  // (ATK 100 + power 100) x 0.5 at first, x 0.54 after two second skills; a critical doubles either.
  EXPECT_TRUE(blows[0] == 100 || blows[0] == 200) << blows[0];
  EXPECT_TRUE(blows[3] == 108 || blows[3] == 216) << blows[3];
  // Whom the combo hits attacks more slowly: 2 x the skill's level.
  const AbnormalState* slowed = foe.abn.find(StateKey::buff(Stat::maxatkInterval, true));
  ASSERT_NE(slowed, nullptr);
  EXPECT_EQ(slowed->power, 6);
}

TEST(Hero10053, TheWallEndsTheOtherSidesShotsButNotThoseMarkedToStay) {
  ScriptFight fight({fighter(10053, {{"skill2power", "[100,100]"}})}, {fighter(20001, {{"maxhp", 100000}})});
  BattleUnit& student = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(student, 100);
  fight.place(foe, 180);
  student.startXpos = foe.startXpos = 0;
  ScriptHost& host = fight.host();
  // Two of the foe's shots flying at her; the second carries the mark that walls leave alone.
  const auto shoot = [&](bool stays) {
    FieldSprite dart{.x = foe.x - 10, .y = foe.aimY(), .width = 24, .height = 24};
    dart.noRemove = stays;
    const int id = host.addSprite(foe, dart);
    host.launch(foe, SideRef::unit(student.id), id, ShotKind::liner,
                ShotParams{.hp = 1, .speed = 3, .x = student.x, .y = student.aimY()},
                [&host, &foe](ObjectRef hit) { host.attackFunc(foe, {hit.id}, 10.0, HitType::physical, 0); });
    return id;
  };
  fight.run(student, SkillKind::second, 2);
  const int ended = shoot(false);
  fight.settle(40);
  EXPECT_TRUE(fight.battle->sprites[static_cast<std::size_t>(ended)].removed);
  EXPECT_EQ(fight.lost(student), 0);
  const std::vector<std::string> sounds = fight.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "10010/skill2"), sounds.end());

  shoot(true);
  fight.settle(40);
  EXPECT_GT(fight.lost(student), 0);
  // The wall stands one second, then goes.
  fight.settle(30);
  int walls = 0;
  for (const FieldSprite& s : fight.battle->sprites) {
    if (!s.picture.ends_with("53_student/jab")) continue;
    ++walls;
    EXPECT_TRUE(s.removed);
  }
  EXPECT_EQ(walls, 1);
}

TEST(Hero10053, HerLastBreathHastensHerSideAndThenSheFalls) {
  ScriptFight fight({fighter(10053, {{"deadSkill", "3"}, {"skill3power", "[1]"}}), fighter(10051)}, {fighter(20001)});
  BattleUnit& student = fight.player(0);
  BattleUnit& friendUnit = fight.player(1);
  fight.host().hpUpdateResultFunc(student, -student.hp);
  // Back at once, for a moment, and untouchable.
  EXPECT_TRUE(student.aliveFlag);
  EXPECT_EQ(student.hp, 1);
  EXPECT_TRUE(student.has(StateKey::invincible));
  EXPECT_FALSE(student.deadSkill);
  fight.settle(85);
  EXPECT_TRUE(student.aliveFlag);
  EXPECT_FALSE(friendUnit.has(StateKey::buff(Stat::maxatkInterval, false)));
  fight.settle(10);
  EXPECT_FALSE(student.aliveFlag);
  const AbnormalState* own = student.abn.find(StateKey::buff(Stat::maxatkInterval, false));
  const AbnormalState* other = friendUnit.abn.find(StateKey::buff(Stat::maxatkInterval, false));
  ASSERT_NE(other, nullptr);
  // Her states went with her; her friend keeps the haste.
  EXPECT_EQ(own, nullptr);
  EXPECT_LT(other->power, 0);
}

}  // namespace
}  // namespace hm
