// Scripted battles: the demo's timeline of skills, the tutorial prompts that hold the battle, rule 97's weakened
// start and rule 100's forced fall.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

Json record(int no, double maxhp = 5000) {
  return Json::object({{"no", no}, {"STR", 0}, {"AGI", 0}, {"INT", 0}, {"maxhp", maxhp}, {"hpRecover", 0},
                       {"ac", 0}, {"def", 0}, {"atk", 1}, {"range", 60}, {"skill1type", "p"}});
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
  EXPECT_EQ(battle->draw.drawn().size(), 0u);
}

struct Tutorial {
  testing::FixtureCast cast;
  std::unique_ptr<Battle> battle;
  explicit Tutorial(int rule, std::initializer_list<int> own = {10001, 10022}, int waves = 1) {
    Json json = Json::object({{"seed", 2}, {"rule", rule}, {"timeLimit", 120}});
    json.set("players", heroes(own));
    Json list = Json::array();
    for (int w = 0; w < waves; ++w) list.push(Json::array({record(20001, 900000)}));
    json.set("waves", list);
    battle = std::move(*Battle::start(*readSetup(json), cast.lookup));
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
  fight::applyHp(*t.battle, t.battle->unit(2), -1e9);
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

TEST(Tutorial, RuleHundredFellsTheOwnSideTwoSecondsIntoTheThirdWave) {
  Tutorial t(100, {10001}, 3);
  t.battle->setup.autoOn = true;
  for (int w = 1; w < 3; ++w) {
    t.until([&] { return t.battle->phase == Phase::running && t.battle->wave == w; });
    fight::applyHp(*t.battle, t.battle->unit(static_cast<int>(t.battle->units.size()) - 1), -1e9);
  }
  t.until([&] { return t.battle->wave == 3 && t.battle->phase == Phase::running; });
  const std::int64_t began = t.battle->steps();
  t.until([&] { return t.battle->decided(); });
  EXPECT_EQ(t.battle->phase, Phase::scriptedDefeat);
  EXPECT_NEAR(static_cast<double>(t.battle->steps() - began), 121, 1);
}

}  // namespace
}  // namespace hm
