// Fights whose scripts use every service of the host (states, shots, clones and shadows, dead skills that revive,
// cleanses), replayed from their records: each replay must match its fight at every step without a fresh draw.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/script_host.h"
#include "battle/sim/sweep.h"
#include "fixture_cast.h"

namespace hm {
namespace {

// Every hero gets the same scripts: an attack that rolls one of six host services before its plain
// blow, and a dead skill that may revive its unit. The attack first asks for the nearest target
// and gives up if that one is dead, without trying the next nearest. Random choices in the scripts
// go through the host, so a replay can answer them from the record. The test first fights ten
// battles to show that copies and shots occur, then has a sweep compare fights with their replays.
std::optional<int> living(ScriptHost& host, BattleUnit& unit) {
  const std::optional<int> target = host.getNearTarget(unit);
  if (!target || !host.unit(*target).aliveFlag) return std::nullopt;
  return target;
}

void busyAttack(ScriptHost& host, BattleUnit& unit, std::optional<int>, int value) {
  if (value != 1) return;
  const std::optional<int> target = living(host, unit);
  if (!target) return;
  BattleUnit& t = host.unit(*target);
  // The callbacks below run after this function has returned, so they keep the id by value and
  // look the caster up again through the host instead of holding the unit reference.
  const int id = unit.id;
  switch (host.random(1, 6)) {
    case 1:
      if (host.checkLvPar(50, 3, t, HitType::physical)) {
        host.setAbnormal(t, {.kind = StateRequest::Kind::stop, .time = 800, .stop = StopType::stun});
      }
      break;
    case 2: {
      const int shot = host.addSprite(unit, {.x = unit.x,
                                             .y = host.targetY(unit),
                                             .width = 20,
                                             .height = 20,
                                             .flipBook = FlipBook{.maxFrame = 4, .loop = 0}});
      host.launch(unit, SideRef::opponent(), shot, ShotKind::liner,
                  {.hp = 2, .speed = 6, .x = t.x, .y = host.targetY(t)}, [&host, id](ObjectRef hit) {
                    BattleUnit& caster = host.unit(id);
                    host.attackFunc(caster, {hit.id}, std::nullopt, HitType::physical, caster.entry.atb);
                  });
      break;
    }
    case 3:
      // A copy runs this attack too, so without this check copies would make copies. A copy that
      // rolls 3 goes straight to its plain blow.
      if (!unit.clon) {
        host.createClon({.owner = id,
                         .type = host.random(0, 1) == 0 ? ClonType::clon : ClonType::shadow,
                         .hp = unit.maxhp / 2,
                         .ms = 1500,
                         .px = 30});
      }
      break;
    case 4:
      host.setAbnormal(t,
                       {.kind = StateRequest::Kind::continuedDamage, .time = 2000, .dot = DotType::poison, .par = 10});
      host.setAbnormal(unit, StateRequest::buffOf(Stat::atk, 20, 2000));
      host.setAbnormal(t, {.kind = StateRequest::Kind::knockBack, .power = 30.0 * host.cd(unit)});
      break;
    case 5: {
      const int arc = host.addSprite(unit, {.x = unit.x, .y = host.targetY(unit), .width = 16, .height = 16});
      host.launch(unit, SideRef::opponent(), arc, ShotKind::parabola,
                  {.hp = 1, .x = t.x, .y = host.targetY(t), .angle = -45},
                  [&host, id](ObjectRef hit) { host.attackFunc(host.unit(id), {hit.id}, 50.0, HitType::magical, 1); });
      host.setAbnormal(unit, {.kind = StateRequest::Kind::barrier,
                              .flag = StateKey::magicAbsorption,
                              .time = 1500,
                              .maxbarrier = 80,
                              .barrierType = BarrierType::all});
      break;
    }
    case 6: host.removeDebuffs(unit); break;
  }
  // The plain blow follows whichever service was rolled, on the target chosen before it. Each hit
  // then draws again, with one chance in four of confusion.
  host.attackFunc(unit, {*target}, std::nullopt, HitType::physical, unit.entry.atb, [&host, id](int hit) {
    if (host.random(1, 4) == 1) host.setAbnormal(host.unit(hit), StateRequest::flagOf(StateKey::confusion, 600));
    (void)id;
  });
}

// The value is tested first, so a call for any other skill leaves without drawing. On a dead skill
// one draw decides: 0 leaves the unit dead, 1 brings it back with 1 HP.
void comeBack(ScriptHost& host, BattleUnit& unit, std::optional<int>, int value) {
  if (value != kDeadSkillValue || host.random(0, 1) == 0) return;
  unit.aliveFlag = true;
  unit.hp = 1;
}

std::optional<SkillScripts> busyScripts(HeroId) { return SkillScripts{busyAttack, comeBack, comeBack, comeBack}; }

TEST(ScriptedReplay, EveryServiceReplaysExactly) {
  testing::FixtureCast cast;
  // The fights do reach the services: copies are made and shots fly.
  int copies = 0, shots = 0;
  for (std::uint64_t seed = 11; seed < 21; ++seed) {
    BattleSetup setup = randomSetup(cast.cast, seed);
    setup.scripts = busyScripts;
    auto battle = std::move(*Battle::start(setup, cast.lookup));
    fightOut(*battle, 60 * 600);
    for (const auto& unit : battle->units) copies += unit->clon ? 1 : 0;
    shots += battle->bulletCounter;
  }
  // Without these two checks the sweep below could pass on fights that never made a copy or fired
  // a shot.
  EXPECT_GT(copies, 0);
  EXPECT_GT(shots, 0);

  const SweepResult result = sweep(cast.cast, cast.lookup, 40, 11, busyScripts);
  // A sweep that ran no battles would also report no mismatches, so the count is checked as well.
  EXPECT_EQ(result.battles, 40);
  EXPECT_EQ(result.mismatches, 0) << "first differing step " << result.firstMismatchStep;
}

}  // namespace
}  // namespace hm
