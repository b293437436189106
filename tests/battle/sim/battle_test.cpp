#include "battle/sim/battle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/sim/battle_parts.h"
#include "battle/sim/sweep.h"
#include "fixture_cast.h"

namespace hm {
namespace {

Json record(int no, std::initializer_list<Json::Member> extra = {}) {
  return testing::with(testing::unitRecord(no, {{"maxhp", 5000}, {"atk", 100}, {"line", "front"}}), extra);
}

BattleSetup setupOf(std::vector<Json> players, std::vector<Json> enemies, std::uint64_t seed = 5) {
  Json json = Json::object({{"seed", static_cast<double>(seed)}, {"timeLimit", 60}});
  json.set("players", Json::array(std::move(players)));
  json.set("waves", Json::array({Json::array(std::move(enemies))}));
  return *readSetup(json);
}

TEST(Formation, PlacesLinesByRangeAndStaggersFirstActions) {
  testing::FixtureCast cast;
  auto battle = *Battle::start(setupOf({record(10001, {{"range", 60}}), record(10002, {{"range", 80}}),
                                        record(10001, {{"range", 200}, {"line", "back"}})},
                                       {record(20001, {{"range", 100}})}),
                               cast.lookup);
  struct Expected {
    double x, startXpos, y, firstWait;
  };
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
  const double before = own.x, y = own.y;
  battle->step();
  // Speed 15 at AGI 0, 0.048 points a step per point, 1.7 while walking in, straight at the enemy's edge.
  EXPECT_NEAR(own.x - before, 15 * 0.048 * 1.7 * std::cos(std::atan2(0.0, 1.0)), 0.05);
  EXPECT_EQ(own.y, y);
  for (int i = 0; i < 200 && own.startXpos != 0; ++i) battle->step();
  EXPECT_EQ(own.startXpos, 0);
  EXPECT_GE(own.x, 118 - 2.1);
}

struct DrawCase {
  const char* name;
  double atk, def;
  std::int64_t draws;  // Critical, small damage or not, dodge roll, heavy-hit coin or not.
  double hpLeft;
};

class AttackDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(AttackDraws, TakeTheirPlacesInOrder) {
  const DrawCase& c = GetParam();
  testing::FixtureCast cast;
  auto battle =
      *Battle::start(setupOf({record(10001, {{"atk", c.atk}})}, {record(20001, {{"def", c.def}})}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  const std::int64_t before = battle->draw.position();
  fight::resolveAttack(
      *battle, {.attacker = 0, .targets = {1}, .damage = std::nullopt, .type = HitType::physical, .attribute = 0});
  EXPECT_EQ(battle->draw.position() - before, c.draws);
  std::vector<HpRecord> queued = battle->hpQueue;
  ASSERT_EQ(queued.size(), 1u);
  // A critical hit doubles; what the draws decided is in the record.
  const bool critical = battle->draw.drawn()[static_cast<std::size_t>(before - 1)] <= 1;
  if (!critical && c.hpLeft > 0) {
    EXPECT_EQ(5000 + queued[0].delta, c.hpLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(OneHit, AttackDraws,
                         ::testing::Values(DrawCase{"heavy", 1000, 0, 3, 4000}, DrawCase{"small", 1, 100, 3, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, EqualsTheFightStepByStepWithoutFreshDraws) {
  testing::FixtureCast cast;
  const BattleSetup setup = randomSetup(cast.cast, 11);
  auto live = *Battle::start(setup, cast.lookup);
  std::vector<std::uint64_t> liveTrace, replayTrace;
  fightOut(*live, 60 * 600, &liveTrace);
  ASSERT_TRUE(live->decided());
  ASSERT_GT(live->draw.drawn().size(), 0u);
  BattleSetup again = setup;
  again.draws = live->draw.recordText();
  again.seed = 12345;
  auto replay = *Battle::start(again, cast.lookup);
  fightOut(*replay, 60 * 600, &replayTrace);
  EXPECT_EQ(replay->draw.freshDraws(), 0);
  ASSERT_EQ(liveTrace.size(), replayTrace.size());
  for (std::size_t s = 0; s < liveTrace.size(); ++s) ASSERT_EQ(liveTrace[s], replayTrace[s]) << "step " << s + 1;
  EXPECT_EQ(live->outcome(), replay->outcome());
}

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
  stalemate.timeLimit = 1;
  auto timed = *Battle::start(stalemate, cast.lookup);
  fightOut(*timed, 60 * 120);
  EXPECT_EQ(timed->outcome(), Outcome::lost);
  EXPECT_EQ(timed->timeLeft, 0);
  EXPECT_EQ(timed->phase, Phase::defeatOver);
}

TEST(WinCheck, AClearedWaveLeadsToTheNextWithCarriedHp) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 3}, {"timeLimit", 120}, {"auto", true}});
  json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
  json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  int wavesSeen = 1;
  while (!battle->decided() && battle->steps() < 60 * 200) {
    battle->step();
    wavesSeen = std::max(wavesSeen, battle->wave);
  }
  EXPECT_EQ(wavesSeen, 2);
  EXPECT_EQ(battle->outcome(), Outcome::won);
  EXPECT_TRUE(battle->carriedSet);
}

TEST(WinCheck, AWaveEndStoryHoldsTheBattleUntilItIsRead) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 3}, {"auto", true}, {"waveEndStories", Json::array({1})}});
  json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
  json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  while (!battle->storyPending && battle->steps() < 60 * 100) battle->step();
  ASSERT_TRUE(battle->storyPending);
  for (int i = 0; i < 600; ++i) battle->step();
  EXPECT_EQ(battle->phase, Phase::loading);
  EXPECT_EQ(battle->wave, 1);
  battle->command({.kind = BattleCommand::Kind::storyEnded});
  EXPECT_EQ(battle->phase, Phase::nextWaveDue);
  while (battle->wave == 1) battle->step();
  // Read once, the story does not hold the wave again, and a late report changes nothing.
  battle->command({.kind = BattleCommand::Kind::storyEnded});
  while (!battle->decided() && battle->steps() < 60 * 200) battle->step();
  EXPECT_EQ(battle->outcome(), Outcome::won);
}

TEST(WinCheck, AWaveStartStoryHoldsItsOwnWaveOnly) {
  for (const bool decidedFirst : {false, true}) {
    testing::FixtureCast cast;
    Json json = Json::object({{"seed", 3}, {"auto", true}, {"waveStartStories", Json::array({2})}});
    json.set("players", Json::array({record(10001, {{"atk", 20000}})}));
    json.set("waves", Json::array({Json::array({record(20001)}), Json::array({record(20002)})}));
    auto battle = *Battle::start(*readSetup(json), cast.lookup);
    while (!(battle->wave == 2 && battle->phase == Phase::running) && battle->steps() < 60 * 100) battle->step();
    // The last wave decided before its story comes due: nothing is shown, and the victory goes on.
    if (decidedFirst) fight::applyHp(*battle, battle->unit(static_cast<int>(battle->units.size()) - 1), -1e9);
    const std::int64_t running = battle->steps();
    while (!battle->storyPending && battle->steps() < running + 300) battle->step();
    if (decidedFirst) {
      EXPECT_FALSE(battle->storyPending);
      EXPECT_EQ(battle->outcome(), Outcome::won);
      continue;
    }
    ASSERT_TRUE(battle->storyPending);
    // 1.5 s (90 steps) into the wave, ending on the step after, it holds the battle: the clock stands and the pause
    // screen's resume cannot end it.
    EXPECT_EQ(battle->steps() - running, 91);
    EXPECT_EQ(battle->phase, Phase::paused);
    const int clock = battle->clockSteps;
    battle->command({.kind = BattleCommand::Kind::resume});
    for (int i = 0; i < 100; ++i) battle->step();
    EXPECT_EQ(battle->phase, Phase::paused);
    EXPECT_EQ(battle->clockSteps, clock);
    battle->command({.kind = BattleCommand::Kind::storyEnded});
    EXPECT_EQ(battle->phase, Phase::running);
    EXPECT_FALSE(battle->paused);
  }
}

TEST(ActiveSkills, ARigWithoutTheSkillsMotionNeverStartsIt) {
  testing::FixtureCast cast;
  CharaTables& tables = *const_cast<CharaTables*>(cast.lookup(HeroId(10002)));
  std::erase_if(tables.motions, [](const Motion& m) { return m.name == "a.skill"; });
  auto battle = *Battle::start(setupOf({record(10002)}, {record(20001)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& hero = battle->unit(0);
  fight::applyEnergy(*battle, hero, hero.maxenergy);
  hero.specialFlag = true;
  EXPECT_FALSE(fight::startActiveSkill(*battle, hero));
  EXPECT_FALSE(fight::skillFreezeActive(*battle));
}

TEST(SkillGauge, AFullGaugeLightsTheFaceAndLeavesTheChimeToTheFaceBar) {
  // The face bar chimes for the faces it shows; a chime from the fight as well would sound twice, or for a side
  // that is not shown.
  testing::FixtureCast cast;
  auto battle = *Battle::start(setupOf({record(10002)}, {record(20001)}), cast.lookup);
  while (battle->phase != Phase::running) battle->step();
  BattleUnit& hero = battle->unit(0);
  battle->events.clear();
  fight::applyEnergy(*battle, hero, hero.maxenergy);
  ASSERT_TRUE(hero.specialFlag);
  for (const BattleEvent& event : battle->events) {
    EXPECT_FALSE(event.kind == BattleEvent::Kind::sound && event.name == "common/enmax");
  }
}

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
    if (c.winlose) json.set("replayWinLose", *c.winlose);
    json.set("players", Json::array({record(10001, {{"atk", 1}})}));
    json.set("waves", Json::array({Json::array({record(20001, {{"maxhp", 900000}, {"atk", 1}})})}));
    auto battle = *Battle::start(*readSetup(json), cast.lookup);
    while (!battle->decided() && battle->steps() < 60 * 20) battle->step();
    EXPECT_EQ(battle->outcome(), c.outcome) << c.kind;
    // A time-up defeat freezes the field once the defeat shows.
    for (int i = 0; i < 3; ++i) battle->step();
    EXPECT_EQ(battle->paused, c.outcome == Outcome::lost) << c.kind;
  }
}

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
    battle->unit(0).hp = 1000;
    fight::applyHp(*battle, battle->unit(1), -1e9);
    while (!battle->carriedSet) battle->step();
    EXPECT_DOUBLE_EQ(battle->carried[0].first, c.hp) << c.kind;
  }
}

TEST(Sweep, ReplaysEveryBattleExactly) {
  testing::FixtureCast cast;
  const SweepResult result = sweep(cast.cast, cast.lookup, 20, 1);
  EXPECT_EQ(result.battles, 20);
  EXPECT_EQ(result.mismatches, 0) << "first differing step " << result.firstMismatchStep;
  EXPECT_GT(result.steps, 0);
}

}  // namespace
}  // namespace hm
