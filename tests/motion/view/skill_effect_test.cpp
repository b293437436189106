/*
 * Checks skill effects at three levels: the playback clock alone, an effect object stepped by
 * hand, and effects that an actor spawns and steps itself. All but one test use the fixture's
 * timeline, directly or copied into the tables, so the frame numbers they check refer to its keys
 * at 1, 6, 12, 19 and 30. Playback stands on frame 1 before the first step and advances before it
 * shows, so one step at speed 1 gives frame 2.
 */
#include "motion/view/skill_effect.h"

#include "motion/view/rig_actor.h"
#include "rig_fixture.h"

namespace hm::test {
namespace {

// Each key built here carries the same five-image spark, so two keys of one object differ only in
// position and removal.
EffectSprite object(int id, std::optional<double> x, bool remove = false) {
  return {.id = id,
          .label = "new",
          .image = EffectImage{.baseImg = "spark", .AnimMin = 0, .AnimMax = 4, .AnimSpd = 40},
          .x = x,
          .delFlag = remove};
}

class SkillEffects : public RigTest {
 protected:
  SkillEffects() {
    // Object 5 appears at key 6, moves to -73 by key 12 and back towards -26, and goes at key 19.
    EffectTimeline timeline{.frames = {{.frame = 1},
                                       {.frame = 6, .keyObj = {object(5, -49)}},
                                       {.frame = 12, .keyObj = {object(5, -73)}},
                                       {.frame = 19, .keyObj = {object(5, -26, true)}},
                                       {.frame = 30}},
                            .idMax = 6};
    set.folder = "image/fx/";
    set.timelines["a.skill"] = timeline;
  }
  EffectSet set;
};

TEST_F(SkillEffects, FollowTheirTimelineFrameByFrame) {
  Node owner = display.group();
  EffectObject effect(kit, display.stage(), set, set.timelines["a.skill"], owner, {});
  // Keyed by frame, so begin() is the first frame that had the sprite and rbegin() the last.
  std::map<int, double> xs;
  while (effect.SkillPlayAnim(1)) {
    if (Node sprite = effect.sprite(5)) xs[effect.playback().frame()] = sprite.x();
  }
  EXPECT_EQ(xs.begin()->first, 6);    // not before its key
  EXPECT_EQ(xs.rbegin()->first, 18);  // removed at key 19
  // From -49 to -73 over six frames is -4 a frame: -53 at frame 7, -69 at frame 11.
  EXPECT_DOUBLE_EQ(xs[7], -53);
  EXPECT_DOUBLE_EQ(xs[11], -69);
  EXPECT_DOUBLE_EQ(xs[12], -73);
  // The removing key still gives the x to head for: 47 over seven frames, about -66.29 here. The
  // -26 itself is never shown.
  EXPECT_NEAR(xs[13], -73 + 47.0 / 7, 1e-9);
  EXPECT_FALSE(effect.node().live());  // the last key ends it at once
}

TEST_F(SkillEffects, FollowTheOwnersSpeed) {
  struct Case {
    double speed;
    std::vector<int> frames;
  };
  // The position runs on in fractions and the frame is its whole part: from 1 at speed 1.5 it goes
  // 2.5, 4, 5.5, 7, 8.5, which shows 2, 4, 5, 7, 8.
  for (const Case& c : {Case{1.5, {2, 4, 5, 7, 8}}, Case{0.5, {1, 2, 2, 3, 3}}, Case{1, {2, 3, 4, 5, 6}}}) {
    EffectPlayback playback(set.timelines["a.skill"]);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
      playback.step(c.speed);
      shown.push_back(playback.frame());
    }
    EXPECT_EQ(shown, c.frames) << c.speed;
  }
}

TEST_F(SkillEffects, FlipBooksStandOnTheirPointAndStillsAreSmaller) {
  EffectTimeline timeline{
      .frames = {{.frame = 1,
                  .keyObj = {object(1, 0),
                             {.id = 2,
                              .label = "new",
                              .image = EffectImage{.baseImg = "../other/ice", .AnimMin = 0, .AnimMax = 0},
                              .x = 10}}},
                 {.frame = 40}},
      .idMax = 3};
  EffectObject effect(kit, display.stage(), set, timeline, display.group(), {});
  // Half a step leaves the position at 1.5, so the objects of key 1 are seen before any movement.
  ASSERT_TRUE(effect.SkillPlayAnim(0.5));  // frame 1
  const Node book = effect.sprite(1).child(0);
  EXPECT_NEAR(book.xScale(), 1 / 0.7, 1e-12);
  // Raised by half the drawn height, 40 / 0.7 / 2, so the lower edge is on the point. The still,
  // 10 high at scale 1, is raised by 5.
  EXPECT_NEAR(book.y(), -40 * 0.5 / 0.7, 1e-9);
  const Node still = effect.sprite(2).child(0);
  EXPECT_DOUBLE_EQ(still.xScale(), 1);
  EXPECT_DOUBLE_EQ(still.y(), -5);  // borrowed from the neighbouring folder, found there
  EXPECT_TRUE(missing.empty());
}

TEST_F(SkillEffects, AnEffectWhoseOwnerIsGoneDeletesItself) {
  Node owner = display.group();
  EffectObject effect(kit, display.stage(), set, set.timelines["a.skill"], owner, {});
  // Six steps reach frame 7, one past the key that brings object 5.
  for (int i = 0; i < 6; ++i) effect.SkillPlayAnim(1);
  ASSERT_TRUE(effect.sprite(5).live());
  owner.remove();
  EXPECT_FALSE(effect.SkillPlayAnim(1));
  EXPECT_FALSE(effect.node().live());
}

TEST_F(SkillEffects, OnlyListedMotionsWithATimelineSpawn) {
  tables.effectSets["1"] = set;
  tables.effectData.byMotion = {{"a.skill", {"1"}}, {"skill1", {"1"}}};
  EXPECT_EQ(spawnEffects(kit, display.stage(), tables, "a.skill", display.group(), {}).size(), 1u);
  EXPECT_TRUE(spawnEffects(kit, display.stage(), tables, "skill1", display.group(), {}).empty());  // no timeline
  EXPECT_TRUE(spawnEffects(kit, display.stage(), tables, "attack", display.group(), {}).empty());  // not listed
}

TEST_F(SkillEffects, AnActorStartsItsMotionsEffectsAndStepsThemWithItsFrames) {
  tables.effectSets["1"] = set;
  tables.effectData.byMotion = {{"a.skill", {"1"}}};
  addMotion("a.skill", false, {{.frame = 1, .parts = {}}, {.frame = 40}});
  Node layer = display.group();
  RigActor actor(kit, std::make_unique<CharaRig>(kit, tables), {.effectLayer = layer});
  actor.change("a.skill");
  ASSERT_EQ(actor.effects().size(), 1u);
  const EffectObject& effect = *actor.effects().front();
  while (actor.clock().frame() < 10) actor.step();
  // The effect trails its owner's motion by about a frame, and shows object 5 from key 6.
  EXPECT_NEAR(effect.playback().frame(), 9, 1);
  // Frames 8 to 10 all lie between key 6 and the removal at 19, so the tolerance above cannot
  // upset this check.
  EXPECT_TRUE(effect.sprite(5).live());
  actor.change("idle");
  EXPECT_TRUE(actor.effects().empty());
  EXPECT_EQ(layer.childCount(), 0);
}

}  // namespace
}  // namespace hm::test
