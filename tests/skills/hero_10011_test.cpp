// The treasure hunter's beam: pulses paid for with her own life while she stays in the motion, the freeze lifting at
// the first pulse, and the beam gone once she can no longer pay.
#include "script_fixture.h"

namespace hm {
namespace {

using testing::fighter;
using testing::ScriptFight;

struct Beam {
  int beams = 0, beamsShown = 0, pulses = 0;
};

Beam beamOf(const ScriptFight& fight) {
  Beam b;
  for (const FieldSprite& s : fight.battle->sprites) {
    if (s.picture.ends_with("11_BrightTreasurehunter/beam")) {
      ++b.beams;
      if (!s.removed) ++b.beamsShown;
    }
    if (s.picture.ends_with("11_BrightTreasurehunter/14_coin1") && s.alpha == 0) ++b.pulses;
  }
  return b;
}

// The active-skill motion plays as the fight would, until its judge frame has run.
void startBeam(ScriptFight& fight, BattleUnit& hero) {
  fight.host().changeMotion(hero, "a.skill");
  for (int step = 0; step < 200 && beamOf(fight).beams == 0; ++step) fight.settle(1);
}

TEST(Hero10011, TheBeamPulsesWhileSheStaysInTheMotionAndPays) {
  ScriptFight fight({fighter(10011)}, {fighter(20001, {{"maxhp", 100000}})});
  BattleUnit& hero = fight.player(0);
  BattleUnit& foe = fight.enemy(0);
  fight.place(hero, 60);
  fight.place(foe, 200);
  startBeam(fight, hero);
  ASSERT_EQ(beamOf(fight).beamsShown, 1);
  EXPECT_TRUE(hero.has(StateKey::dot(DotType::hpDecrease)));
  fight.settle(60);
  // Pulses at once and 600 ms later; each strikes MATK + power 100.
  EXPECT_EQ(beamOf(fight).pulses, 2);
  EXPECT_EQ(fight.lost(foe), 400);
  EXPECT_LT(hero.hp, hero.maxhp);

  // A stun takes her out of the motion: the beam goes at the next check and she stands idle.
  fight.host().setAbnormal(hero, StateRequest{.kind = StateRequest::Kind::stop, .time = 200, .stop = StopType::stun});
  fight.settle(4);
  EXPECT_EQ(beamOf(fight).beamsShown, 0);
  fight.settle(60);
  EXPECT_EQ(beamOf(fight).pulses, 2);
}

TEST(Hero10011, AnotherHerosSkillFreezeDoesNotHoldTheBeamsWatch) {
  // The freeze comes as the beam starts, or once the watch has looked on its own a few times outside any freeze.
  for (const int before : {0, 10}) {
    SCOPED_TRACE(before);
    ScriptFight fight({fighter(10011), fighter(10001)}, {fighter(20001, {{"maxhp", 100000}})});
    BattleUnit& hero = fight.player(0);
    BattleUnit& friendly = fight.player(1);
    BattleUnit& foe = fight.enemy(0);
    fight.place(hero, 60);
    fight.place(friendly, 80);
    fight.place(foe, 200);
    startBeam(fight, hero);
    fight.settle(before);
    ASSERT_EQ(beamOf(fight).beamsShown, 1);
    // A friend's active skill freezes the fight; the watch goes on meanwhile, so a stun inside the freeze ends the
    // beam.
    friendly.energy = friendly.maxenergy;
    friendly.specialFlag = true;
    fight::startActiveSkill(*fight.battle, friendly);
    ASSERT_TRUE(fight::skillFreezeActive(*fight.battle));
    fight.settle(6);
    fight.host().setAbnormal(hero, StateRequest{.kind = StateRequest::Kind::stop, .time = 200, .stop = StopType::stun});
    fight.settle(4);
    ASSERT_TRUE(fight::skillFreezeActive(*fight.battle));
    EXPECT_EQ(beamOf(fight).beamsShown, 0);
  }
}

TEST(Hero10011, ACasterWhoCannotPayFiresNoPulse) {
  ScriptFight fight({fighter(10011)}, {fighter(20001)});
  BattleUnit& hero = fight.player(0);
  hero.noDamage = true;
  startBeam(fight, hero);
  fight.settle(2);
  EXPECT_EQ(beamOf(fight).pulses, 0);
  EXPECT_EQ(beamOf(fight).beamsShown, 0);
  EXPECT_EQ(hero.clock.motion()->name, "idle");
  EXPECT_EQ(fight.lost(fight.enemy(0)), 0);
}

}  // namespace
}  // namespace hm
