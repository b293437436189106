// Scripted battles: the demo's timeline of skills, the tutorial prompts that hold the battle, rule 97's weakened
// start, and rule 100's forced fall with the rescue that follows it.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

Json record(int no, double maxhp = 5000) {
  return testing::unitRecord(no, {{"maxhp", maxhp}, {"atk", 1}, {"skill1type", "p"}});
}

Json heroes(std::initializer_list<int> numbers) {
  Json list = Json::array();
  for (const int no : numbers) list.push(record(no));
  return list;
}

TEST(Demo, FiresItsHeroesSkillsOnItsTimelineAndFadesOut) {
  testing::FixtureCast cast;
  Json json = Json::object({{"mode", "demo"}});
  json.set("player", heroes({10028, 10007, 10020, 10032, 10031}));
  json.set("enemy", Json::array({record(20001, 900000)}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  std::int64_t running = -1;
  std::vector<std::int64_t> skills;
  std::int64_t fading = -1;
  while (!battle->ended() && battle->steps() < 60 * 60) {
    for (const BattleEvent& e : battle->step()) {
      if (e.kind == BattleEvent::Kind::skill) skills.push_back(battle->steps() - running);
    }
    if (running < 0 && battle->phase == Phase::running) running = battle->steps();
    if (fading < 0 && battle->demoFading) fading = battle->steps() - running;
  }
  // Each wait ends on the step after its last: 3000 ms is 180 steps, so the skill starts on the 181st.
  EXPECT_EQ(skills, (std::vector<std::int64_t>{181, 361, 415, 601, 691}));
  // The view's black cover starts with the closing fade, 12.5 s in.
  EXPECT_EQ(fading, 751);
  EXPECT_TRUE(battle->demoEnded);
  EXPECT_EQ(battle->draw.drawnRandoms().size(), 0u);
}

struct Tutorial {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;
  explicit Tutorial(int rule, std::initializer_list<int> own = {10001, 10022}, int waves = 1, int guest = 0) {
    Json json = Json::object({{"seed", 2}, {"rule", rule}, {"timeLimit", 120}});
    json.set("players", heroes(own));
    Json list = Json::array();
    for (int w = 0; w < waves; ++w) list.push(Json::array({record(20001, 900000)}));
    json.set("waves", list);
    BattleSetup setup = *readSetup(json);
    setup.guestNo = guest;
    battle = std::move(*Battle::start(std::move(setup), cast.lookup));
  }
  // Through rule 98's first wave to its second prompt.
  void toTheSecondLesson() {
    until([&] { return battle->prompt.has_value(); });
    battle->command({.kind = BattleCommand::Kind::promptTap});
    for (const auto& unit : battle->units)
      if (unit->side != Side::player) fight::hpUpdateResultFunc(*battle, *unit, -1e9);
    until([&] { return battle->nextArrowShown; });
    battle->command({.kind = BattleCommand::Kind::advance});
    until([&] { return battle->wave == 2 && battle->prompt.has_value(); });
  }
  void until(const std::function<bool()>& done, int limit = 60 * 60) {
    for (int i = 0; i < limit && !done(); ++i) battle->step();
  }
};

TEST(Tutorial, RuleNinetySevenHalvesAllButOneHero) {
  Tutorial t(97);
  EXPECT_DOUBLE_EQ(t.battle->unit(0).hp, 2500);
  EXPECT_DOUBLE_EQ(t.battle->unit(1).hp, 5000);
}

TEST(Tutorial, APromptReadiesItsHeroAndHoldsTheBattleUntilTapped) {
  Tutorial t(95, {10001, 10017});
  t.until([&] { return t.battle->prompt.has_value(); });
  ASSERT_TRUE(t.battle->prompt);
  EXPECT_EQ(t.battle->phase, Phase::paused);
  EXPECT_TRUE(t.battle->unit(1).specialFlag);
  const int clock = t.battle->clockSteps;
  for (int i = 0; i < 100; ++i) t.battle->step();
  EXPECT_EQ(t.battle->clockSteps, clock);
  t.battle->command({.kind = BattleCommand::Kind::promptTap});
  EXPECT_EQ(t.battle->phase, Phase::running);
}

TEST(Tutorial, RuleNinetyEightClosesItsSecondPromptOnlyByTheHighlightedSkill) {
  Tutorial t(98, {10001, 10002}, 2);
  // No pause button in this tutorial.
  t.until([&] { return t.battle->phase == Phase::running; });
  t.battle->command({.kind = BattleCommand::Kind::pause});
  EXPECT_EQ(t.battle->phase, Phase::running);
  t.until([&] { return t.battle->prompt.has_value(); });
  t.battle->command({.kind = BattleCommand::Kind::promptTap});
  // Wave 1 done by hand: the enemy falls at once.
  fight::hpUpdateResultFunc(*t.battle, t.battle->unit(2), -1e9);
  t.until([&] { return t.battle->nextArrowShown; });
  t.battle->command({.kind = BattleCommand::Kind::advance});
  t.until([&] { return t.battle->wave == 2 && t.battle->prompt.has_value(); });
  ASSERT_TRUE(t.battle->prompt);
  ASSERT_TRUE(t.battle->prompt->closesBySkillOf);
  BattleUnit& highlighted = t.battle->unit(*t.battle->prompt->closesBySkillOf);
  EXPECT_TRUE(highlighted.specialFlag);
  const int other = highlighted.index == 1 ? 2 : 1;
  t.battle->command({.kind = BattleCommand::Kind::promptTap});
  t.battle->command({.kind = BattleCommand::Kind::activeSkill, .unit = other});
  EXPECT_TRUE(t.battle->prompt);
  EXPECT_EQ(t.battle->phase, Phase::paused);
  t.battle->command({.kind = BattleCommand::Kind::activeSkill, .unit = highlighted.index});
  EXPECT_FALSE(t.battle->prompt);
  EXPECT_TRUE(fight::skillRunning(*t.battle, highlighted));
}

// The guest stands first here, but has no face to tap: the lesson lights the next hero's, and with no other hero
// it closes with any touch, so it never waits for a tap that cannot be made.
TEST(Tutorial, TheSkillLessonNeverWaitsOnTheGuestsFace) {
  Tutorial lit(98, {10001, 10002}, 2, 10001);
  lit.toTheSecondLesson();
  ASSERT_TRUE(lit.battle->prompt && lit.battle->prompt->closesBySkillOf);
  EXPECT_EQ(lit.battle->unit(*lit.battle->prompt->closesBySkillOf).entry.no.value, 10002);

  Tutorial alone(98, {10001}, 2, 10001);
  alone.toTheSecondLesson();
  ASSERT_TRUE(alone.battle->prompt);
  EXPECT_FALSE(alone.battle->prompt->closesBySkillOf);
  alone.battle->command({.kind = BattleCommand::Kind::promptTap});
  EXPECT_FALSE(alone.battle->prompt);
}

TEST(Tutorial, TheAutoButtonsPromptClosesOnlyByTurningAutoOn) {
  testing::FixtureCast cast;
  Json json = Json::object({{"seed", 2}, {"timeLimit", 120}, {"autoTutorial", true}});
  json.set("players", heroes({10001}));
  json.set("waves", Json::array({Json::array({record(20001, 900000)})}));
  auto battle = *Battle::start(*readSetup(json), cast.lookup);
  std::int64_t running = -1;
  while (!battle->prompt && battle->steps() < 60 * 10) {
    battle->step();
    if (running < 0 && battle->phase == Phase::running) running = battle->steps();
  }
  ASSERT_TRUE(battle->prompt);
  // Three seconds into the running battle: 180 steps, and the wait ends on the step after.
  EXPECT_EQ(battle->steps() - running, 181);
  for (const BattleCommand::Kind kind : {BattleCommand::Kind::promptTap, BattleCommand::Kind::resume}) {
    battle->command({.kind = kind});
    EXPECT_TRUE(battle->prompt);
    EXPECT_EQ(battle->phase, Phase::paused);
  }
  battle->command({.kind = BattleCommand::Kind::autoOn});
  EXPECT_FALSE(battle->prompt);
  EXPECT_EQ(battle->phase, Phase::running);
  EXPECT_TRUE(battle->setup.autoOn);
  EXPECT_FALSE(battle->setup.autoTutorial);
}

// A rule 100 battle of three waves: the first two won by hand, the third running.
void intoTheThirdWave(Tutorial& t) {
  t.battle->setup.autoOn = true;
  for (int w = 1; w < 3; ++w) {
    t.until([&] { return t.battle->phase == Phase::running && t.battle->wave == w; });
    fight::hpUpdateResultFunc(*t.battle, t.battle->unit(static_cast<int>(t.battle->units.size()) - 1), -1e9);
  }
  t.until([&] { return t.battle->wave == 3 && t.battle->phase == Phase::running; });
}

TEST(Tutorial, TheThirdWavesFirstEnemyIsABossWhoseFlinchCounterReloadsToTen) {
  Tutorial t(99, {10001}, 3);
  intoTheThirdWave(t);
  const BattleUnit& boss = t.battle->unit(static_cast<int>(t.battle->units.size()) - 1);
  ASSERT_EQ(boss.index, 1);
  EXPECT_DOUBLE_EQ(boss.maxhp, 9000000);
  EXPECT_DOUBLE_EQ(fight::getCharaParams(*t.battle, boss, Stat::atk), 100);
  EXPECT_DOUBLE_EQ(boss.ac, 10);
  EXPECT_DOUBLE_EQ(fight::getCharaParams(*t.battle, boss, Stat::maxac), 10);
}

TEST(Tutorial, RuleHundredFellsTheOwnSideTwoSecondsIntoTheThirdWave) {
  Tutorial t(100, {10001}, 3);
  intoTheThirdWave(t);
  const std::int64_t began = t.battle->steps();
  t.until([&] { return t.battle->decided(); });
  EXPECT_EQ(t.battle->phase, Phase::scriptedDefeat);
  EXPECT_NEAR(static_cast<double>(t.battle->steps() - began), 121, 1);
}

TEST(Tutorial, RuleHundredsDragonBurnsTheEnemiesAndTheLossEventFollows) {
  Tutorial t(100, {10001, 10002}, 3);
  intoTheThirdWave(t);
  // The dragon's attack brings one effect.
  CharaTables& dragonTables = *const_cast<CharaTables*>(t.cast.lookup(kRescueDragon));
  dragonTables.effectData.byMotion["attack"] = {"1"};
  dragonTables.effectSets["1"].timelines["attack"].frames = {EffectFrame{.frame = 1}, EffectFrame{.frame = 30}};
  Battle& battle = *t.battle;
  const int enemy = static_cast<int>(battle.units.size()) - 1;
  std::vector<std::string> stages;
  std::vector<double> felled;
  std::int64_t decided = -1, entered = -1, lossAt = -1;
  while (lossAt < 0 && battle.steps() < 60 * 120) {
    for (const BattleEvent& e : battle.step()) {
      if (e.kind == BattleEvent::Kind::rescue) stages.push_back(e.name);
      if (e.kind == BattleEvent::Kind::outcome) decided = battle.steps();
      if (e.kind == BattleEvent::Kind::rescue && e.name == "dragon") entered = battle.steps();
      if (e.kind == BattleEvent::Kind::number && e.critical) felled.push_back(e.amount);
      if (e.kind == BattleEvent::Kind::lossEvent) lossAt = battle.steps();
    }
    if (!battle.rescue || battle.rescue->dragon < 0) continue;
    const double x = battle.unit(battle.rescue->dragon).x;
    if (battle.rescue->walkStep == 0) {
      EXPECT_LT(x, 0);
    } else if (battle.rescue->walkStep == 60) {
      // Half-way through its walk it has come more than half the way.
      EXPECT_GT(x, (80 - 150) / 2);
    }
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"darken", "dragon", "lighten", "frontEffects"}));
  // Counting the step that decided: the dragon comes in the 120th (2 s), and the loss event is due in the 960th
  // (16 s: 2 to the dragon, 3 before its walk, 2 of walk, 9 after it).
  EXPECT_EQ(entered - decided, 119);
  EXPECT_EQ(lossAt - decided, 959);
  EXPECT_TRUE(battle.playedOut());
  const BattleUnit& dragon = battle.unit(battle.rescue->dragon);
  EXPECT_DOUBLE_EQ(dragon.x, 80);
  EXPECT_TRUE(fight::motionIs(dragon, "victory") || fight::motionIs(dragon, "idle"));
  // The one enemy shows the whole of its HP and falls out of sight; the heroes are stopped, not killed.
  EXPECT_EQ(felled, (std::vector<double>{-std::ceil(battle.unit(enemy).maxhp)}));
  EXPECT_TRUE(fight::motionIs(battle.unit(enemy), "die"));
  EXPECT_DOUBLE_EQ(battle.unit(enemy).alpha, 0);
  EXPECT_EQ(battle.starCount, 3);
  // Three bursts over the enemy side, and the breath narrowed and set 120 ahead of the dragon.
  int bursts = 0;
  for (const FieldSprite& s : battle.sprites) {
    if (s.picture == kRescueBurstPicture) ++bursts;
    if (s.effect && s.owner == dragon.id) {
      EXPECT_DOUBLE_EQ(s.xScale, 0.25);
      EXPECT_DOUBLE_EQ(s.x, 80 + 120);
    }
  }
  EXPECT_EQ(bursts, 3);
}

}  // namespace
}  // namespace hm
