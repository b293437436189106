/*
 * Runs whole battles and single hits on fixture heroes. A setup is built as JSON, read by
 * readSetup and started with the cast's lookup; the battle then moves only through step() and
 * commands. Since its random values come from the seed or from a given record, tests can script
 * each roll of a hit or compare two fights step by step. Most tests first step past the walk-in,
 * because hits, gauges and stories are tested on a running wave.
 */
#include "battle/sim/battle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"
#include "battle/sim/sweep.h"
#include "fixture_cast.h"

namespace hm {
namespace {

// A front-line hero with 5000 HP and 100 attack. The extra fields are laid over these, so {"line",
// "back"} replaces the front line.
Json record(int no, std::initializer_list<Json::Member> extra = {}) {
  return testing::with(testing::unitRecord(no, {{"maxhp", 5000}, {"atk", 100}, {"line", "front"}}), extra);
}

// Builds a single wave; waves is a list of lists, so tests with two waves write their own JSON.
// The seed passes through a double and is exact only up to 2^53. The result is dereferenced
// unchecked, so the records must be readable.
BattleSetup setupOf(std::vector<Json> players, std::vector<Json> enemies, std::uint64_t seed = 5) {
  Json json = Json::object({{"seed", static_cast<double>(seed)}, {"timeLimit", 60}});
  json.set("players", Json::array(std::move(players)));
  json.set("waves", Json::array({Json::array(std::move(enemies))}));
  return *readSetup(json);
}

// Units are numbered own side first, then enemies, so with three heroes the enemy is unit 3. x is
// where a unit begins, and startXpos is where its walk-in ends.
TEST(Formation, PlacesLinesByRangeAndStaggersFirstActions) {
  testing::FixtureCast cast;
  auto battle = *Battle::start(setupOf({record(10001, {{"range", 60}}), record(10002, {{"range", 80}}),
                                        record(10001, {{"range", 200}, {"line", "back"}})},
                                       {record(20001, {{"range", 100}})}),
                               cast.lookup);
  struct Expected {
    double x, startXpos, y, firstWait;
  };
  // The first wait is written as 140 - 40 to show the stagger: heroes 0 and 2 act 40 earlier than
  // hero 1. The two front-liners are spread to y 220 and 260, and the one in the back line begins
  // at 220 again.
  const Expected own[] = {{-72, 118, 220, 140 - 40}, {-76, 114, 260, 140}, {-190, 10, 220, 140 - 40}};
  for (int i = 0; i < 3; ++i) {
    const BattleUnit& unit = battle->unit(i);
    EXPECT_DOUBLE_EQ(unit.x, own[i].x) << i;
    EXPECT_DOUBLE_EQ(unit.startXpos, own[i].startXpos) << i;
    EXPECT_DOUBLE_EQ(unit.y, own[i].y) << i;
    EXPECT_DOUBLE_EQ(unit.atkInterval, own[i].firstWait) << i;
  }
  const BattleUnit& enemy = battle->unit(3);
  EXPECT_DOUBLE_EQ(enemy.x, 400);
  EXPECT_DOUBLE_EQ(enemy.startXpos, 210);
  EXPECT_DOUBLE_EQ(enemy.y, 240);
}

TEST(Walking, WalkInIsFasterAlongXAndEndsAtItsTarget) {
  testing::FixtureCast cast;
  auto battle = *Battle::start(setupOf({record(10001)}, {record(20001)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& own = battle->unit(0);
  // Both values are read before the step, since own is a reference into the battle and changes
  // with it.
  const double before = own.x, y = own.y;
  battle->step();
  // Speed 15 at AGI 0, 0.048 points a step per point, 1.7 while walking in, straight at the enemy's edge.
  EXPECT_NEAR(own.x - before, 15 * 0.048 * 1.7 * std::cos(std::atan2(0.0, 1.0)), 0.05);
  EXPECT_EQ(own.y, y);
  // startXpos falls to 0 once the walk-in has ended. The cap of 200 steps turns a hero that never
  // arrives into a failed check instead of an endless loop.
  for (int i = 0; i < 200 && own.startXpos != 0; ++i) battle->step();
  EXPECT_EQ(own.startXpos, 0);
  // The hero may stop a little short of its target of 118, so 2.1 points are allowed.
  EXPECT_GE(own.x, 118 - 2.1);
}

// One hit of a hero with atk 1000 on an enemy of 5000 HP, its draws given: the critical roll, the graze when the
// defence swallows the hit, the dodge roll and the dodge coin, then the flinch's heavy-hit coin.
struct HitCase {
  const char* name;
  std::vector<Json::Member> attacker, target;
  // The rolls in the order the hit asks for them. A hit that does not stagger has no last coin: a
  // loss of 500 is exactly a tenth of 5000 HP, not past it, so the weak attribute's case lists two
  // draws where the plain hit lists three.
  std::vector<std::int64_t> draws;
  double hpLost;
  std::optional<BattleEvent::Kind> event = BattleEvent::Kind::damage;  // what the target shows, if anything
  const char* label = "";
  HitType type = HitType::physical;
  int attribute = 0;
  // A state put on the target before the hit; left empty, the target has none.
  std::optional<StateKey> targetState;
  // A barrier of 0 means that none is set up.
  double barrier = 0;
};

// Takes the fields as a vector, which record() cannot, since it wants an initializer list. The
// record is a copy, and a field set here replaces an earlier one: an attacker's atk of 1 overrides
// the 1000 below.
Json withAll(Json record, const std::vector<Json::Member>& fields) {
  for (const Json::Member& field : fields) record.set(field.key, field.value);
  return record;
}

// Has no members of its own. It gives the parameterised tests their name, and each HitCase becomes
// a test called after its name field.
class OneHit : public ::testing::TestWithParam<HitCase> {};

// Evasion shows how a case is scripted. With eva 60 against hit 20, 40 is left, so the roll of 50
// does not dodge, no dodge coin is drawn, and the closing 0 is the heavy-hit coin.
TEST_P(OneHit, LandsAsItsRulesSay) {
  const HitCase& c = GetParam();
  testing::FixtureCast cast;
  auto battle = *Battle::start(
      setupOf({withAll(record(10001, {{"atk", 1000}}), c.attacker)}, {withAll(record(20001), c.target)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& target = battle->unit(1);
  // A length of 10000 keeps the state from running out before the hit lands.
  if (c.targetState) fight::setAbnormal(*battle, target, StateRequest::flagOf(*c.targetState, 10000));
  // The barrier is always a physical one. The case with a magical hit therefore passes it by and
  // loses the full 1000.
  if (c.barrier > 0) {
    target.barrier = c.barrier;
    target.barrierType = BarrierType::physical;
  }
  // Drops what the walk-in left behind, so that the search below can only find events of this hit.
  battle->events.clear();
  // The draws are swapped only now because the walk-in may use some itself. From here on, the
  // first given value is the critical roll.
  battle->draw = BattleDraw::replaying({c.draws.begin(), c.draws.end()}, 1);
  fight::attackResultFunc(
      *battle, {.attacker = 0, .targets = {1}, .damageMaster = std::nullopt, .type = c.type, .attribute = c.attribute});
  // Every draw given was taken, and no other.
  EXPECT_EQ(battle->draw.freshDraws(), 0);
  // The two checks catch different errors: freshDraws rises when the hit draws more than was given
  // or a value does not fit, and drawIndex, which starts at 1, falls short when values are left
  // over.
  EXPECT_EQ(battle->draw.drawIndex() - 1, static_cast<std::int64_t>(c.draws.size()));
  // The loss is read from the queue of HP changes and not from the unit's hp. Damage is a negative
  // delta, so subtracting it makes the loss positive.
  double lost = 0;
  for (const HpRecord& change : battle->hpQueue) {
    if (change.unit == 1) lost -= change.delta;
  }
  EXPECT_EQ(lost, c.hpLost);
  // Finds the first event on the target that tells how the hit ended. Other events, such as those
  // of the attacker, are passed over.
  const auto seen = std::find_if(battle->events.begin(), battle->events.end(), [](const BattleEvent& e) {
    return e.unit == 1 && (e.kind == BattleEvent::Kind::damage || e.kind == BattleEvent::Kind::miss ||
                           e.kind == BattleEvent::Kind::dodge || e.kind == BattleEvent::Kind::disabled);
  });
  if (!c.event) {
    // The message dereferences seen, which would be invalid at the end of the list. It is
    // evaluated only when the check fails, and then seen points at a real event.
    EXPECT_EQ(seen, battle->events.end()) << static_cast<int>(seen->kind);
    return;
  }
  ASSERT_NE(seen, battle->events.end());
  EXPECT_EQ(seen->kind, *c.event);
  EXPECT_EQ(seen->name, c.label);
}

// Both states name the front line, which is where record() puts the attacker. They bar or halve
// hits by the attacker's line, not by the target's.
const StateKey kFrontLineReduced{StateKind::lineReduction, static_cast<std::uint8_t>(Line::front)};
const StateKey kFrontLineBarred{StateKind::lineDisabled, static_cast<std::uint8_t>(Line::front)};

using Kind = BattleEvent::Kind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Branches, OneHit, ::testing::Values(
    // A hit past a tenth of the HP, or a critical one, staggers: its heavy-hit coin is the last draw.
    HitCase{.name = "plain", .draws = {100, 100, 0}, .hpLost = 1000},
    HitCase{.name = "defenceTakesItsShare", .target = {{"def", 300}}, .draws = {100, 100, 0}, .hpLost = 700},
    HitCase{.name = "grazeBelowTheDefence", .attacker = {{"atk", 1}}, .target = {{"def", 100}}, .draws = {100, 7, 100},
            .hpLost = 7},
    // The critical roll: at or under the chance doubles; the chance is at least 1 in 100 and at most 75.
    HitCase{.name = "critical", .draws = {1, 100, 0}, .hpLost = 2000},
    HitCase{.name = "criticalChanceHasAFloor", .draws = {2, 100, 0}, .hpLost = 1000},
    HitCase{.name = "criticalChanceHasACeiling", .attacker = {{"atkCritical", 200}}, .draws = {76, 100, 0},
            .hpLost = 1000},
    HitCase{.name = "criticalAtTheCeiling", .attacker = {{"atkCritical", 200}}, .draws = {75, 100, 0}, .hpLost = 2000},
    HitCase{.name = "targetAgilityGuards", .attacker = {{"atkCritical", 30}}, .target = {{"AGI", 50}},
            .draws = {11, 100, 0}, .hpLost = 1000},
    // Dodging: evasion against hit and agility, then a coin that dodges on 0.
    HitCase{.name = "dodged", .target = {{"eva", 60}}, .draws = {100, 50, 0}, .hpLost = 0, .event = Kind::dodge},
    HitCase{.name = "dodgeCoinLost", .target = {{"eva", 60}}, .draws = {100, 50, 1, 0}, .hpLost = 1000},
    HitCase{.name = "hitOutdoesEvasion", .attacker = {{"hit", 20}}, .target = {{"eva", 60}}, .draws = {100, 50, 0},
            .hpLost = 1000},
    // A barrier soaks its kind of hit, showing nothing; what breaks through it is taken.
    HitCase{.name = "barrierHolds", .draws = {100, 100}, .hpLost = 0, .event = std::nullopt, .barrier = 1500},
    HitCase{.name = "barrierBreaks", .draws = {100, 100, 0}, .hpLost = 700, .barrier = 300},
    HitCase{.name = "barrierOfAnotherKind", .attacker = {{"matk", 1000}}, .draws = {100, 100, 0}, .hpLost = 1000,
            .type = HitType::magical, .barrier = 1500},
    // Attribute against attribute: 1 beats 4 by half again and loses half against 2.
    HitCase{.name = "strongAttribute", .target = {{"atb", 4}}, .draws = {100, 100, 0}, .hpLost = 1500,
            .label = "strong", .attribute = 1},
    HitCase{.name = "weakAttribute", .target = {{"atb", 2}}, .draws = {100, 100}, .hpLost = 500, .label = "weak",
            .attribute = 1},
    HitCase{.name = "attributeWithoutRule", .target = {{"atb", 3}}, .draws = {100, 100, 0}, .hpLost = 1000,
            .attribute = 1},
    // The target's states against the attacker's line, and hits it is closed to.
    HitCase{.name = "lineReduced", .draws = {100, 100}, .hpLost = 500, .targetState = kFrontLineReduced},
    HitCase{.name = "lineBarred", .draws = {100, 100}, .hpLost = 0, .event = Kind::miss,
            .targetState = kFrontLineBarred},
    HitCase{.name = "physicalHitsBarred", .draws = {100}, .hpLost = 0, .event = Kind::disabled,
            .targetState = StateKey::physicsDisabled},
    HitCase{.name = "invincible", .draws = {100}, .hpLost = 0, .event = Kind::miss,
            .targetState = StateKey::invincible}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// What a fight told its watcher, step by step, is what fightOut hands back with each step's number.
TEST(FightOut, KeepsEveryStepsEventsWithTheirStep) {
  // Two battles from one setup and seed run alike, so the first can be played by fightOut and the
  // second stepped by hand, and their events compared.
  testing::FixtureCast cast;
  const BattleSetup setup = randomSetup(cast.cast, 7);
  auto told = *Battle::start(setup, cast.lookup);
  std::vector<SteppedEvent> kept;
  // The limit is in steps, 60 to the second, so this allows ten minutes. The two null arguments
  // leave out the other things fightOut can report.
  fightOut(*told, 60 * 600, nullptr, nullptr, &kept);
  auto watched = *Battle::start(setup, cast.lookup);
  std::vector<SteppedEvent> seen;
  while (watched->steps() < told->steps()) {
    // steps() is read after step() has returned, so each event has the number of the step that
    // made it.
    for (const BattleEvent& event : watched->step()) seen.push_back({watched->steps(), event});
    // A battle waits at a story and at the next-wave arrow. By hand these must be answered at
    // once, as fightOut does, or the two fights would drift apart.
    if (watched->storyPending) watched->command({.kind = BattleCommand::Kind::storyEnded});
    if (watched->nextArrowShown) watched->command({.kind = BattleCommand::Kind::advance});
  }
  ASSERT_EQ(kept.size(), seen.size());
  // Two empty lists would be equal as well. At least one damage event shows that there was a fight
  // to compare.
  ASSERT_GT(std::count_if(kept.begin(), kept.end(),
                          [](const SteppedEvent& e) { return e.event.kind == BattleEvent::Kind::damage; }),
            0);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].step, seen[i].step) << i;
    EXPECT_EQ(kept[i].event.kind, seen[i].event.kind) << i;
    EXPECT_EQ(kept[i].event.unit, seen[i].event.unit) << i;
    EXPECT_EQ(kept[i].event.amount, seen[i].event.amount) << i;
  }
}

// The trace has one value per step, so two equal traces mean that the fights agreed at each step
// and not only in their result.
TEST(Replay, EqualsTheFightStepByStepWithoutFreshDraws) {
  testing::FixtureCast cast;
  const BattleSetup setup = randomSetup(cast.cast, 11);
  auto live = *Battle::start(setup, cast.lookup);
  std::vector<std::uint64_t> liveTrace, replayTrace;
  fightOut(*live, 60 * 600, &liveTrace);
  // A fight cut off by the step limit would prove less, so it must have come to a decision.
  ASSERT_TRUE(live->decided());
  ASSERT_GT(live->draw.drawnRandoms().size(), 0u);
  BattleSetup again = setup;
  again.draws = live->draw.recordText();
  // The seed is changed on purpose. If the replay drew even one value of its own, it would come
  // from another sequence and show up as a fresh draw.
  again.seed = 12345;
  auto replay = *Battle::start(again, cast.lookup);
  fightOut(*replay, 60 * 600, &replayTrace);
  EXPECT_EQ(replay->draw.freshDraws(), 0);
  ASSERT_EQ(liveTrace.size(), replayTrace.size());
  // Stops at the first difference and names its step, counted from 1. The later ones would only
  // follow from it.
  for (std::size_t s = 0; s < liveTrace.size(); ++s) ASSERT_EQ(liveTrace[s], replayTrace[s]) << "step " << s + 1;
  EXPECT_EQ(live->outcome(), replay->outcome());
}

// The counterpart to the test above: without the record, a seed one higher must change the trace.
// If it did not, equal traces would say nothing about the draws.
TEST(Replay, AnotherSeedWithoutTheRecordPartsAtSomeStep) {
  testing::FixtureCast cast;
  BattleSetup setup = randomSetup(cast.cast, 11);
  auto first = *Battle::start(setup, cast.lookup);
  setup.seed += 1;
  auto second = *Battle::start(setup, cast.lookup);
  std::vector<std::uint64_t> a, b;
  fightOut(*first, 60 * 600, &a);
  fightOut(*second, 60 * 600, &b);
  EXPECT_NE(a, b);
}

// An attack of 20000 against 5000 HP ends the first fight quickly. fightOut plays on after the
// decision until the closing phase is reached.
TEST(WinCheck, AWipedOutEnemyWinsAndTimeUpLoses) {
  testing::FixtureCast cast;
  auto strong = *Battle::start(setupOf({record(10001, {{"atk", 20000}})}, {record(20001)}), cast.lookup);
  fightOut(*strong, 60 * 120);
  EXPECT_EQ(strong->outcome(), Outcome::won);
  // Played out: the victory pose has run its 3 s and the victory screen is due.
  EXPECT_EQ(strong->phase, Phase::victoryOver);

  // Neither side can hurt the other through its defence... but the small-damage floor still bites; a time limit of
  // one second ends it first.
  BattleSetup stalemate = setupOf({record(10001)}, {record(20001)});
  // The limit is in seconds. Set to 1, it leaves no time for heroes of 100 attack to wear down
  // 5000 HP.
  stalemate.timeLimit = 1;
  auto timed = *Battle::start(stalemate, cast.lookup);
  fightOut(*timed, 60 * 120);
  EXPECT_EQ(timed->outcome(), Outcome::lost);
  EXPECT_EQ(timed->timeLeft, 0);
  EXPECT_EQ(timed->phase, Phase::defeatOver);
}

// No command is given in this test, so auto has to lead the battle over to the second wave by
// itself.
TEST(WinCheck, AClearedWaveLeadsToTheNextWithCarriedHp) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 3}, {"timeLimit", 120}, {"auto", true}});
  json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
  json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  int wavesSeen = 1;
  while (!battle->decided() && battle->steps() < 60 * 200) {
    battle->step();
    // Waves count from 1. The highest one seen is kept, so the check holds whatever wave shows at
    // the end.
    wavesSeen = std::max(wavesSeen, battle->wave);
  }
  EXPECT_EQ(wavesSeen, 2);
  EXPECT_EQ(battle->outcome(), Outcome::won);
  // Shows that HP was handed over between the waves; winning both would not prove it.
  EXPECT_TRUE(battle->carriedSet);
}

// The number in waveEndStories is the wave whose end is held, here the first of two.
TEST(WinCheck, AWaveEndStoryHoldsTheBattleUntilItIsRead) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 3}, {"auto", true}, {"waveEndStories", Json::array({1})}});
  json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
  json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  while (!battle->storyPending && battle->steps() < 60 * 100) battle->step();
  ASSERT_TRUE(battle->storyPending);
  // Ten seconds of steps must not move the battle on, although auto is set. Only the storyEnded
  // command may do that.
  for (int i = 0; i < 600; ++i) battle->step();
  EXPECT_EQ(battle->phase, Phase::loading);
  EXPECT_EQ(battle->wave, 1);
  battle->command({.kind = BattleCommand::Kind::storyEnded});
  // The command itself changes the phase, before another step is made.
  EXPECT_EQ(battle->phase, Phase::nextWaveDue);
  while (battle->wave == 1) battle->step();
  // Read once, the story does not hold the wave again, and a late report changes nothing.
  battle->command({.kind = BattleCommand::Kind::storyEnded});
  while (!battle->decided() && battle->steps() < 60 * 200) battle->step();
  EXPECT_EQ(battle->outcome(), Outcome::won);
}

// Runs the same battle twice: once the story of wave 2 comes due, and once the wave is decided
// before that.
TEST(WinCheck, AWaveStartStoryHoldsItsOwnWaveOnly) {
  for (const bool decidedFirst : {false, true}) {
    testing::FixtureCast cast;
    Json json = Json::object({{"seed", 3}, {"auto", true}, {"waveStartStories", Json::array({2})}});
    json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
    json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
    auto battle = *Battle::start(*readSetup(json), cast.lookup);
    while (!(battle->wave == 2 && battle->phase == Phase::running) && battle->steps() < 60 * 100) battle->step();
    // The last wave decided before its story comes due: nothing is shown, and the victory goes on.
    if (decidedFirst)
      fight::hpUpdateResultFunc(*battle, battle->unit(static_cast<int>(battle->units.size()) - 1), -1e9);
    // Counted from the first running step of wave 2, so the time spent on wave 1 does not matter.
    // The wait of up to 300 steps is well past the 91 at which the story is due.
    const std::int64_t running = battle->steps();
    while (!battle->storyPending && battle->steps() < running + 300) battle->step();
    if (decidedFirst) {
      EXPECT_FALSE(battle->storyPending);
      EXPECT_EQ(battle->outcome(), Outcome::won);
      // In this branch there is no story to end, so the checks on the hold are skipped.
      continue;
    }
    ASSERT_TRUE(battle->storyPending);
    // 1.5 s (90 steps) into the wave, ending on the step after, it holds the battle: the clock stands and the pause
    // screen's resume cannot end it.
    EXPECT_EQ(battle->steps() - running, 91);
    EXPECT_EQ(battle->phase, Phase::paused);
    // The clock is kept to show that the 100 steps below pass without using up any of the time
    // limit.
    const int clock = battle->clockSteps;
    battle->command({.kind = BattleCommand::Kind::resume});
    for (int i = 0; i < 100; ++i) battle->step();
    EXPECT_EQ(battle->phase, Phase::paused);
    EXPECT_EQ(battle->clockSteps, clock);
    battle->command({.kind = BattleCommand::Kind::storyEnded});
    EXPECT_EQ(battle->phase, Phase::running);
    // Ending the story must clear the paused flag as well as the phase; otherwise the wave would
    // be called running and still stand.
    EXPECT_FALSE(battle->paused);
  }
}

TEST(ActiveSkills, ARigWithoutTheSkillsMotionNeverStartsIt) {
  testing::FixtureCast cast;
  // The lookup hands out constant tables, so the cast is needed to change them. The motion has to
  // go before Battle::start, so that the battle is built on the rig without it.
  CharaTables& tables = *const_cast<CharaTables*>(cast.lookup(HeroId(10002)));
  std::erase_if(tables.MotionData, [](const Motion& m) { return m.name == "a.skill"; });
  auto battle = *Battle::start(setupOf({record(10002)}, {record(20001)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& hero = battle->unit(0);
  fight::addENResultFunc(*battle, hero, hero.maxenergy);
  // Energy and flag are both set, so the missing motion is the only reason left for the skill not
  // to start.
  hero.specialFlag = true;
  EXPECT_FALSE(fight::startActiveSkill(*battle, hero));
  // The refused start must not leave a freeze behind either, since no skill is running that could
  // end it.
  EXPECT_FALSE(fight::skillFreezeActive(*battle));
}

TEST(SkillGauge, AFullGaugeLightsTheFaceAndLeavesTheChimeToTheFaceBar) {
  // The face bar chimes for the faces it shows; a chime from the fight as well would sound twice, or for a side
  // that is not shown.
  testing::FixtureCast cast;
  auto battle = *Battle::start(setupOf({record(10002)}, {record(20001)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& hero = battle->unit(0);
  // Clears the events of the walk-in, so that only sounds from filling the gauge are looked at.
  battle->events.clear();
  fight::addENResultFunc(*battle, hero, hero.maxenergy);
  // Must be an ASSERT: if the gauge had not filled, the missing chime would prove nothing.
  ASSERT_TRUE(hero.specialFlag);
  for (const BattleEvent& event : battle->events) {
    EXPECT_FALSE(event.kind == BattleEvent::Kind::sound && event.name == "common/enmax");
  }
}

// An arena replay takes its result at time-up from the recorded winlose: 1 wins and 0 loses. The
// empty kind has no record to follow and loses.
TEST(WinCheck, TimeUpIsAWinOnlyWhereTheKindSaysSo) {
  struct Case {
    const char* kind;
    std::optional<int> winlose;
    Outcome outcome;
  } const cases[] = {
      {"arena_replay", 1, Outcome::won}, {"arena_replay", 0, Outcome::lost}, {"", std::nullopt, Outcome::lost}};
  for (const Case& c : cases) {
    testing::FixtureCast cast;
    Json json = Json::object({{"seed", 3}, {"timeLimit", 1}, {"kind", c.kind}});
    // Left out of the JSON when the case has none, so that the reader sees a missing value and not
    // a 0.
    if (c.winlose) json.set("replayWinLose", *c.winlose);
    json.set("players", Json::array({record(10001, {{"atk", 1}})}));
    // With 900000 HP against an attack of 1, the second on the clock always runs out before either
    // side falls.
    json.set("waves", Json::array({Json::array({record(20001, {{"maxhp", 900000}, {"atk", 1}})})}));
    auto battle = *Battle::start(*readSetup(json), cast.lookup);
    while (!battle->decided() && battle->steps() < 60 * 20) battle->step();
    EXPECT_EQ(battle->outcome(), c.outcome) << c.kind;
    // A time-up defeat freezes the field once the defeat shows.
    for (int i = 0; i < 3; ++i) battle->step();
    // Only the defeat freezes the field. After a win at time-up the battle must stay unpaused so
    // that the victory can go on.
    EXPECT_EQ(battle->paused, c.outcome == Outcome::lost) << c.kind;
  }
}

// The hero ends the wave at 1000 of 5000 HP and is carried over with 1005 in the empty kind and
// 1500 in a crusade, so the amount of recovery depends on the kind.
TEST(WinCheck, RecoveryBetweenWavesDependsOnTheKind) {
  struct Case {
    const char* kind;
    double hp;
  } const cases[] = {{"", 1005}, {"crusade", 1500}};
  for (const Case& c : cases) {
    testing::FixtureCast cast;
    Json json = Json::object({{"seed", 3}, {"auto", true}, {"kind", c.kind}});
    json.set("players", Json::array({record(10001)}));
    json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
    auto battle = *Battle::start(*readSetup(json), cast.lookup);
    while (battle->phase != Phase::running) battle->step();
    // Set by hand, so that the damage taken in the fight cannot blur the starting value. The enemy
    // is felled right after, before it can hit again.
    battle->unit(0).hp = 1000;
    fight::hpUpdateResultFunc(*battle, battle->unit(1), -1e9);
    while (!battle->carriedSet) battle->step();
    // carried holds one entry per own hero, whose first value is the HP taken into the next wave.
    EXPECT_DOUBLE_EQ(battle->carried[0].first, c.hp) << c.kind;
  }
}

// Plays random battles, each fought and replayed, and counts those whose replay differs. On a
// failure the message gives the first step that differed.
TEST(Sweep, ReplaysEveryBattleExactly) {
  testing::FixtureCast cast;
  const SweepResult result = sweep(cast.cast, cast.lookup, 20, 1);
  EXPECT_EQ(result.battles, 20);
  EXPECT_EQ(result.mismatches, 0) << "first differing step " << result.firstMismatchStep;
  // Guards against a sweep that made no steps at all and so found no mismatch.
  EXPECT_GT(result.steps, 0);
}

}  // namespace
}  // namespace hm
