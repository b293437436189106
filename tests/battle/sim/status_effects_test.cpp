// States on units as the fight applies, refreshes, resists, ticks and ends them, and what they do to a blow.
#include <gtest/gtest.h>

#include <string>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

// Each test builds a small fight, puts states on its units through the same functions the battle
// uses, and reads back the state's time and strength, the unit's values or the HP records a blow
// queues. The shared fixture steps a one-against-one battle until it runs, then swaps in fixed
// draws and empties the HP queue, so results depend only on the records, the rule and the states
// set. Requests give times in milliseconds, while states hold steps at 60 a second: 1000 ms
// becomes 60. The base attack of 101 is odd, so halved damage shows how it is rounded.
Json record(int no, std::initializer_list<Json::Member> extra = {}) {
  return testing::with(testing::unitRecord(no, {{"maxhp", 6000}, {"atk", 101}, {"line", "front"}}), extra);
}

// A running one-against-one fight whose draws all come out 100: no critical hit, no dodge.
struct Duel {
  // Declared before the battle, so it is destroyed after it: the battle is started with this
  // cast's lookup.
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;

  explicit Duel(std::initializer_list<Json::Member> own = {}, std::initializer_list<Json::Member> enemy = {},
                int rule = 0) {
    Json json = Json::object({{"seed", 7}, {"rule", rule}});
    json.set("players", Json::array({record(10001, own)}));
    json.set("waves", Json::array({Json::array({record(20001, enemy)})}));
    battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
    while (battle->phase != Phase::running) battle->step();
    // Swapped in only once the fight runs, so the opening steps cannot use up any of the 64 fixed
    // draws.
    battle->draw = BattleDraw::replaying(std::vector<std::optional<std::int64_t>>(64, 100), 1);
    battle->hpQueue.clear();
  }
  BattleUnit& own() { return battle->unit(0); }
  BattleUnit& enemy() { return battle->unit(1); }
  void set(BattleUnit& unit, const StateRequest& request) { fight::setAbnormal(*battle, unit, request); }
  // The name must be one that stateNamed can read, since the result is dereferenced unchecked.
  void flag(BattleUnit& unit, std::string_view name, double ms = 10000) {
    set(unit, StateRequest::flagOf(*stateNamed(name), ms));
  }
  // The HP the enemy would lose to one blow of the own unit, or nothing when none is queued.
  std::optional<double> blow(int attribute) {
    // Records of an earlier blow would otherwise be found first and returned in place of this
    // one's.
    battle->hpQueue.clear();
    fight::attackResultFunc(*battle,
                            {.attacker = 0, .targets = {1}, .type = HitType::physical, .attribute = attribute});
    for (const HpRecord& r : battle->hpQueue) {
      // A loss is queued as a negative delta, so -101 is returned as 101.
      if (r.unit == 1) return -r.delta;
    }
    return std::nullopt;
  }
};

TEST(StateNames, ReadBackAsTheyAreWritten) {
  for (const char* name : {"atkplus", "maxatkIntervalminus", "stop", "atbOnly_3", "atbKiller_5", "lineDisabled_back",
                           "fallHit_f", "continuedDamagefire", "NoRecovery"}) {
    const auto key = stateNamed(name);
    ASSERT_TRUE(key) << name;
    EXPECT_EQ(stateName(*key), name);
  }
  // Near misses of valid names: nothing at all, a doubled sign, an unknown line, a suffix that is
  // no number and an unknown damage type.
  for (const char* name : {"", "atkplusplus", "lineDisabled_side", "atbOnly_x", "continuedDamageice"}) {
    EXPECT_FALSE(stateNamed(name)) << name;
  }
}

TEST(Buffs, AWeakerOneIsRefusedAndAStrongerOneRefreshes) {
  struct Case {
    double held, next, expected;
  } const cases[] = {{50, 80, 80}, {80, 50, 80}, {80, 80, 80}, {-50, -30, -50}, {-30, -50, -50}};
  // Strength is compared by size, whatever the sign: -30 does not replace a held -50, so attack
  // stays at 101 - 50 = 51, while 80 over 50 gives 181.
  for (const Case& c : cases) {
    Duel duel;
    duel.set(duel.own(), StateRequest::buffOf(Stat::atk, c.held, 1000));
    duel.set(duel.own(), StateRequest::buffOf(Stat::atk, c.next, 2000));
    EXPECT_DOUBLE_EQ(fight::getCharaParams(*duel.battle, duel.own(), Stat::atk), 101 + c.expected)
        << c.held << " " << c.next;
  }
}

TEST(Buffs, RuleTwoHundredTenMakesThemTenTimesStronger) {
  Duel duel({}, {}, 210);
  duel.set(duel.own(), StateRequest::buffOf(Stat::atk, 5, 1000));
  // The buff of 5 counts as 50, so 101 becomes 151.
  EXPECT_DOUBLE_EQ(fight::getCharaParams(*duel.battle, duel.own(), Stat::atk), 151);
}

TEST(Resistance, IntAndStrChangeHowLongStatesLast) {
  struct Case {
    const char* what;
    std::initializer_list<Json::Member> unit;
    StateRequest request;
    StateKey key;
    double steps;
  };
  // Unresisted, 10000 ms is 600 steps, so the debuff's 480 is four fifths, while a buff under the
  // same INT and level keeps all 600. Resistance can also lengthen a state: confusion goes from
  // 180 steps to 270, and the first stun from 240 to 244.8. The last stun drops from 30 steps to
  // 6.
  const Case cases[] = {
      {"debuff, INT 300 at level 20",
       {{"INT", 300}, {"lv", 20}},
       StateRequest::buffOf(Stat::def, -10, 10000),
       StateKey::buff(Stat::def, false),
       480},
      {"confusion, INT 0 at level 100",
       {{"lv", 100}},
       StateRequest::flagOf(StateKey::confusion, 3000),
       StateKey::confusion,
       270},
      {"a buff is not resisted",
       {{"INT", 300}, {"lv", 20}},
       StateRequest::buffOf(Stat::def, 10, 10000),
       StateKey::buff(Stat::def, true),
       600},
      {"stun, STR 40 at level 10",
       {{"STR", 40}, {"lv", 10}},
       {.kind = StateRequest::Kind::stop, .time = 4000, .stop = StopType::stun},
       StateKey::stop,
       0.06 * 4080},
      {"stun, STR 600 at level 10",
       {{"STR", 600}, {"lv", 10}},
       {.kind = StateRequest::Kind::stop, .time = 500, .stop = StopType::stun},
       StateKey::stop,
       6},
  };
  for (const Case& c : cases) {
    Duel duel(c.unit);
    duel.set(duel.own(), c.request);
    const AbnormalState* state = duel.own().abn.find(c.key);
    ASSERT_TRUE(state) << c.what;
    EXPECT_DOUBLE_EQ(state->time, c.steps) << c.what;
  }
}

TEST(Resistance, HoldsAtEverySpeed) {
  Duel duel({{"lv", 100}});
  duel.battle->command({.kind = BattleCommand::Kind::speed, .value = 8});
  duel.flag(duel.own(), "confusion", 3000);
  // The same 270 steps as the confusion case above at normal speed, so the speed command must not
  // scale a state's stored time.
  EXPECT_DOUBLE_EQ(duel.own().abn.find(StateKey::confusion)->time, 270);
}

TEST(Cleanse, DebuffsAndBuffsPartTheAttackIntervalTheOtherWayRound) {
  // A plus and a minus on the same stat have different keys, so all four states stand side by
  // side.
  const auto carry = [](Duel& duel) {
    duel.set(duel.own(), StateRequest::buffOf(Stat::atk, -10, 5000));
    duel.set(duel.own(), StateRequest::buffOf(Stat::atk, 10, 5000));
    duel.set(duel.own(), StateRequest::buffOf(Stat::maxatkInterval, -10, 5000));
    duel.set(duel.own(), StateRequest::buffOf(Stat::maxatkInterval, 10, 5000));
  };
  const auto names = [](const BattleUnit& unit) {
    std::string joined;
    // The joined names follow the list's order, so the checks also require that a cleanse keeps
    // the order of the states it leaves.
    for (const AbnormalState& state : unit.abn.list) joined += stateName(state.key) + " ";
    return joined;
  };
  Duel debuffs;
  carry(debuffs);
  fight::removeAbnormal(*debuffs.battle, debuffs.own(), fight::Cleanse::debuffs);
  // A longer attack interval harms its unit, so the interval's plus goes with the debuffs and its
  // minus stays with the buffs.
  EXPECT_EQ(names(debuffs.own()), "atkplus maxatkIntervalminus ");
  Duel buffs;
  carry(buffs);
  fight::removeAbnormal(*buffs.battle, buffs.own(), fight::Cleanse::buffs);
  EXPECT_EQ(names(buffs.own()), "atkminus maxatkIntervalplus ");
}

TEST(Cleanse, PutsTheRuleStateBackOnAnEnemy) {
  Duel duel({}, {}, 23);
  // Rule 23 gives the enemy this state from the start, and a cleanse of debuffs must not leave the
  // enemy without it. The own unit never gets it.
  ASSERT_TRUE(duel.enemy().has(StateKey::NoRecovery));
  fight::removeAbnormal(*duel.battle, duel.enemy(), fight::Cleanse::debuffs);
  EXPECT_TRUE(duel.enemy().has(StateKey::NoRecovery));
  EXPECT_FALSE(duel.own().has(StateKey::NoRecovery));
}

TEST(Stops, ASecondStopIsRefusedAndTheFirstKeepsItsTime) {
  Duel duel;
  duel.set(duel.own(), {.kind = StateRequest::Kind::stop, .time = 1000, .stop = StopType::freeze});
  duel.set(duel.own(), {.kind = StateRequest::Kind::stop, .time = 4000, .stop = StopType::stun});
  // 60 steps are the freeze's 1000 ms; the longer stun neither replaces nor extends it.
  EXPECT_DOUBLE_EQ(duel.own().abn.find(StateKey::stop)->time, 60);
  EXPECT_FALSE(duel.own().motionPlayFlag);
}

TEST(DamageOverTime, SpreadsItsShareOverTheRequestedTime) {
  struct Case {
    const char* what;
    std::initializer_list<Json::Member> unit;
    DotType type;
    double ms, par, steps, perStep;
  };
  // The share per step comes from the requested time, not the shortened one. Poison gives 0.00025
  // over 600 steps, 0.15 in all, its full 15 percent. Fire on attribute 2 keeps the rate for 5000
  // ms but runs 150 steps instead of 300, so it deals 5 of its 10 percent. A time of zero must
  // give a share of 0, not a division by zero.
  const Case cases[] = {
      {"fire on attribute 2 lasts half", {{"atb", 2}}, DotType::fire, 5000, 10, 150, 10.0 / 5000 / 60 * 10},
      {"poison", {}, DotType::poison, 10000, 15, 600, 15.0 / 10000 / 60 * 10},
      {"over no time it deals nothing", {}, DotType::poison, 0, 15, 0, 0},
  };
  for (const Case& c : cases) {
    Duel duel(c.unit);
    duel.set(duel.own(), {.kind = StateRequest::Kind::continuedDamage, .time = c.ms, .dot = c.type, .par = c.par});
    const AbnormalState* state = duel.own().abn.find(StateKey::dot(c.type));
    ASSERT_TRUE(state) << c.what;
    EXPECT_DOUBLE_EQ(state->time, c.steps) << c.what;
    EXPECT_DOUBLE_EQ(state->par, c.perStep) << c.what;
  }
}

TEST(DamageOverTime, NeverTakesTheLastHp) {
  Duel duel({{"hp", 5}});
  duel.own().hp = 5;
  duel.set(duel.own(), {.kind = StateRequest::Kind::continuedDamage, .time = 100, .dot = DotType::other, .par = 100});
  fight::tickStates(*duel.battle, duel.own());
  // A tick that would take the last HP queues no record at all, rather than a smaller loss.
  EXPECT_TRUE(duel.battle->hpQueue.empty());
}

TEST(KnockBack, AttributeFourTakesHalfAndTheFieldEdgeHolds) {
  Duel duel({{"atb", 4}});
  duel.own().x = 300;
  duel.set(duel.own(), {.kind = StateRequest::Kind::knockBack, .power = 100});
  // Only the tweens are stepped, not the battle, so nothing else can move the unit. The lookup
  // offers x alone and answers null for other fields.
  for (int i = 0; i < 20; ++i)
    duel.battle->tweens.ownTransPlay(
        [&](ObjectRef, TweenField field) -> double* { return field == TweenField::x ? &duel.own().x : nullptr; });
  // Half of 100 would carry the unit from 300 to 350, but the edge stops it at 315.
  EXPECT_DOUBLE_EQ(duel.own().x, 315);
}

TEST(KnockBack, CarriesItsTargetThroughASkillFreeze) {
  Duel duel;
  duel.enemy().x = 200;
  // The pause comes first, so the push is both requested and played while the battle is frozen.
  fight::setBattlePause(*duel.battle, true);
  duel.set(duel.enemy(), {.kind = StateRequest::Kind::knockBack, .power = 60});
  for (int i = 0; i < 20; ++i)
    duel.battle->tweens.ownTransPlay(
        [&](ObjectRef, TweenField field) -> double* { return field == TweenField::x ? &duel.enemy().x : nullptr; });
  EXPECT_DOUBLE_EQ(duel.enemy().x, 260);
}

TEST(Blows, StatesOfTheTargetAndAttackerScaleTheDamage) {
  struct Case {
    const char* what;
    const char* targetState;
    const char* attackerState;
    int attribute;
    std::optional<double> damage;
  };
  // Damage comes out whole: half of 101 is 50.5 and gives 51, three quarters is 75.75 and gives
  // 76. An empty result means that no HP record was queued for the target, which differs from a
  // blow of 0.
  const Case cases[] = {
      {"plain", nullptr, nullptr, 0, 101},
      {"attribute halved", "atbReduction_3", nullptr, 3, 51},
      {"other attribute unharmed", "atbReduction_3", nullptr, 2, 101},
      {"only its own attribute hurts", "atbOnly_3", nullptr, 3, 101},
      {"any other does nothing", "atbOnly_3", nullptr, 0, std::nullopt},
      {"line sealed", "lineDisabled_front", nullptr, 0, std::nullopt},
      {"line halved", "lineReduction_front", nullptr, 0, 51},
      {"a killer doubles against the target's attribute", nullptr, "atbKiller_0", 0, 101},
      {"no flinch takes three quarters", "noFlinch", nullptr, 0, 76},
  };
  for (const Case& c : cases) {
    Duel duel;
    if (c.targetState) duel.flag(duel.enemy(), c.targetState);
    if (c.attackerState) duel.flag(duel.own(), c.attackerState);
    EXPECT_EQ(duel.blow(c.attribute), c.damage) << c.what;
  }
  // The killer state looks at the target's own attribute, not the blow's: a blow of attribute 0
  // against a target of attribute 5 deals 2 * 101 = 202.
  Duel killer({}, {{"atb", 5}});
  killer.flag(killer.own(), "atbKiller_5");
  EXPECT_EQ(killer.blow(0), 202);
}

TEST(Barriers, SoakWhatTheyCanAndPassTheRest) {
  Duel duel;
  duel.set(duel.enemy(), {.kind = StateRequest::Kind::barrier,
                          .flag = StateKey::magicAbsorption,
                          .time = 5000,
                          .maxbarrier = 50,
                          .barrierType = BarrierType::all});
  duel.set(duel.enemy(), {.kind = StateRequest::Kind::barrier,
                          .flag = StateKey::physicsAbsorption,
                          .time = 5000,
                          .maxbarrier = 500,
                          .barrierType = BarrierType::physical});
  // The second barrier is refused while the first still holds, although it is stronger and has
  // another flag.
  EXPECT_DOUBLE_EQ(duel.enemy().barrier, 50);
  EXPECT_EQ(duel.blow(0), 51);
  // The whole blow is taken off the barrier, 50 - 101 = -51, and the part below zero is what
  // reached the HP. A value below zero counts as broken.
  EXPECT_DOUBLE_EQ(duel.enemy().barrier, -51);
  // Broken, it takes a new barrier; the old state's end will clear that one too.
  duel.set(duel.enemy(), {.kind = StateRequest::Kind::barrier,
                          .flag = StateKey::physicsAbsorption,
                          .time = 5000,
                          .maxbarrier = 500,
                          .barrierType = BarrierType::magical});
  EXPECT_DOUBLE_EQ(duel.enemy().barrier, 500);
  // The new barrier stops only magical blows, so this physical one passes in full.
  EXPECT_EQ(duel.blow(0), 101);
}

TEST(Rules, TwoHundredNineDrainsAnEnemyThatHitsAnOwnUnit) {
  Duel duel({}, {}, 209);
  duel.battle->hpQueue.clear();
  // The sides are swapped here: the enemy, unit 1, strikes the own unit, and the drain is then
  // looked for on the attacker.
  fight::attackResultFunc(*duel.battle, {.attacker = 1, .targets = {0}, .type = HitType::physical, .attribute = 0});
  const AbnormalState* drain = duel.enemy().abn.find(StateKey::dot(DotType::hpDecrease209));
  ASSERT_TRUE(drain);
  // Six steps are 100 ms.
  EXPECT_DOUBLE_EQ(drain->time, 6);
  EXPECT_DOUBLE_EQ(fight::getCharaParams(*duel.battle, duel.enemy(), Stat::def), 9999999);
}

}  // namespace
}  // namespace hm
