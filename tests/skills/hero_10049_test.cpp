// The hammer maiden's juggle: the follow-up blows land only while the victim hangs in the air.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

std::string motionOf(const BattleUnit& u) { return u.clock.motion() ? u.clock.motion()->name : ""; }

struct Juggle {
  const char* name;
  bool lifted;
  bool noFlinch;
  double lost;  // After the lift (if any) and one follow-up blow; nothing-makes-it-flinch takes three quarters.
};

class Hero10049Juggle : public ::testing::TestWithParam<Juggle> {};

TEST_P(Hero10049Juggle, TheFollowUpLandsOnlyOnAVictimInTheAir) {
  const Juggle& row = GetParam();
  ScriptFight fight({fighter(10049)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 100);
  fight.place(foe, 160);
  hero.attackTarget = foe.id;
  if (row.noFlinch) fight.host().setAbnormal(foe, StateRequest::flagOf(StateKey::noFlinch, 60000));
  if (row.lifted) {
    fight.run(hero, SkillKind::active, 2);
    fight.settle(2);
    // Only a victim that can flinch reels; each is lifted, its drawing only.
    EXPECT_EQ(motionOf(foe) == "damage", !row.noFlinch);
    fight.settle(28);
    EXPECT_LE(foe.imageY, -100);
    EXPECT_DOUBLE_EQ(foe.y, 250);
  }
  fight.run(hero, SkillKind::active, 3);
  fight.settle(2);
  EXPECT_EQ(fight.lost(foe), row.lost);
}

INSTANTIATE_TEST_SUITE_P(Rows, Hero10049Juggle,
                         ::testing::Values(Juggle{"Lifted", true, false, 100 + 60},
                                           Juggle{"LiftedWithoutFlinching", true, true, 75 + 45},
                                           Juggle{"OnTheGround", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hero10049, TheLiftedVictimComesDownAfterItsHang) {
  ScriptFight fight({fighter(10049)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  hero.attackTarget = foe.id;
  fight.run(hero, SkillKind::active, 2);
  // 200 + 800 + 700 ms up, 2000 held, 200 down: about 234 steps.
  fight.settle(200);
  EXPECT_DOUBLE_EQ(foe.imageY, -110);
  fight.settle(40);
  EXPECT_DOUBLE_EQ(foe.imageY, 0);
}

TEST(Hero10049, TheDrainTakesFromTheFoeThatDrinksMost) {
  ScriptFight fight({fighter(10049, {{"skill3power", "[30,100]"}})},
                    {fighter(20001), fighter(20001, {{"hpAbsorption", 20}}), fighter(20001, {{"hpAbsorption", 20}})});
  fight.run(fight.player(0), SkillKind::third, 2);
  EXPECT_FALSE(fight.enemy(0).has(StateKey::buff(Stat::hpAbsorption, false)));
  EXPECT_TRUE(fight.enemy(1).has(StateKey::buff(Stat::hpAbsorption, false)) !=
              fight.enemy(2).has(StateKey::buff(Stat::hpAbsorption, false)));
}

}  // namespace
}  // namespace hm
