// Skill effects of motions: a stub per listed set, in the depth order, waiting for the owner's blend and ending
// with its timeline.
#include <gtest/gtest.h>

#include "battle/sim/battle.h"
#include "battle/sim/battle_parts.h"
#include "fixture_cast.h"

namespace hm {
namespace {

TEST(SkillEffects, AStubPerSetRunsItsTimelineAfterTheBlend) {
  testing::FixtureCast cast;
  // Hero 10001's "skill1" lists two sets; one has a timeline of 6 frames, the other none for the motion.
  CharaTables& tables = *const_cast<CharaTables*>(cast.lookup(HeroId(10001)));
  tables.effectData.byMotion["skill1"] = {"1", "2"};
  EffectTimeline timeline;
  timeline.frames = {EffectFrame{.frame = 1}, EffectFrame{.frame = 6}};
  tables.effectSets["1"].timelines["skill1"] = timeline;
  tables.effectSets["2"];
  auto battle = testing::runningDuel(cast);
  BattleUnit& hero = battle->unit(0);
  fight::changeMotion(*battle, hero, "skill1");
  fight::skillEditView(*battle, hero, "skill1");
  ASSERT_EQ(battle->sprites.size(), 1u);
  const FieldSprite& stub = battle->sprites[0];
  EXPECT_TRUE(std::find(battle->field.begin(), battle->field.end(), ObjectRef::sprite(0)) != battle->field.end());
  // During the blend it stands still.
  std::int64_t steps = 0;
  while (hero.clock.frame() <= 1) {
    fight::stepMotions(*battle);
    ++steps;
    EXPECT_DOUBLE_EQ(stub.stub->selectFrame, 1) << steps;
  }
  int frames = 0;
  while (!stub.removed && frames < 100) {
    fight::stepMotions(*battle);
    ++frames;
  }
  // Five more motion frames at speed 1, one every second step, bring it to its last frame, and that step ends it.
  EXPECT_TRUE(stub.removed);
  EXPECT_DOUBLE_EQ(stub.stub->selectFrame, 6);
  EXPECT_NEAR(frames, 10, 1);
}

TEST(SkillEffects, ATimelineOfOneKeyEndsAtItsFirstStep) {
  testing::FixtureCast cast;
  CharaTables& tables = *const_cast<CharaTables*>(cast.lookup(HeroId(10001)));
  tables.effectData.byMotion["skill1"] = {"1"};
  EffectTimeline timeline;
  timeline.frames = {EffectFrame{.frame = 1}};
  tables.effectSets["1"].timelines["skill1"] = timeline;
  auto battle = testing::runningDuel(cast);
  BattleUnit& hero = battle->unit(0);
  fight::changeMotion(*battle, hero, "skill1");
  fight::skillEditView(*battle, hero, "skill1");
  const FieldSprite& stub = battle->sprites[0];
  while (hero.clock.frame() <= 1) fight::stepMotions(*battle);
  // The owner's first frame past key 1 is the effect's first step.
  for (int step = 0; step < 2; ++step) fight::stepMotions(*battle);
  EXPECT_TRUE(stub.removed);
  EXPECT_DOUBLE_EQ(stub.stub->selectFrame, 1);
}

}  // namespace
}  // namespace hm
