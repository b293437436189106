/*
 * Checks that tweens advance by whole passes, not by elapsed time. ownTransSet registers a tween,
 * and each ownTransPlay moves the registered ones on by a pass, reaching their fields through a
 * resolver. A plain struct takes the place of the fight's objects, so no battle is needed.
 */
#include "battle/sim/frame_tweens.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// The resolver ignores which object is asked for and points into this struct, so the Target must
// outlive its use.
struct Target {
  double x = 0, rotation = 0, xScale = 1;
  FrameTweens::Resolve resolve() {
    return [this](ObjectRef, TweenField field) -> double* {
      if (field == TweenField::x) return &x;
      if (field == TweenField::rotation) return &rotation;
      if (field == TweenField::xScale) return &xScale;
      return nullptr;
    };
  }
};

TEST(FrameTweens, CountSteps) {
  Target t;
  FrameTweens tweens;
  int doneOn = 0, step = 0;
  tweens.ownTransSet(ObjectRef::unit(0), 500, {{.field = TweenField::x, .target = 30}}, TweenTag::none,
                     [&] { doneOn = step; });
  // 500 ms are 30 passes, so x moves by 1 each time and reaches 30 on pass 30. The completion runs
  // one pass later.
  for (step = 1; step <= 31; ++step) {
    tweens.ownTransPlay(t.resolve());
    if (step == 1) {
      EXPECT_EQ(t.x, 1);
    }
  }
  EXPECT_EQ(t.x, 30);
  EXPECT_EQ(doneOn, 31);
}

TEST(FrameTweens, AFractionalTweenStopsShortOfItsTarget) {
  Target t;
  FrameTweens tweens;
  bool done = false;
  // 40 ms are 2.4 passes, so each adds 12 / 2.4 = 5. The third pass is past the end: it completes
  // the tween without moving it, and 10 stays.
  tweens.ownTransSet(ObjectRef::unit(0), 40, {{.field = TweenField::rotation, .target = 12}}, TweenTag::none,
                     [&] { done = true; });
  tweens.ownTransPlay(t.resolve());
  EXPECT_EQ(t.rotation, 5);
  tweens.ownTransPlay(t.resolve());
  EXPECT_EQ(t.rotation, 10);
  EXPECT_FALSE(done);
  tweens.ownTransPlay(t.resolve());
  EXPECT_TRUE(done);
  EXPECT_EQ(t.rotation, 10);
}

TEST(FrameTweens, AScaleNeverReachesZero) {
  Target t;
  FrameTweens tweens;
  tweens.ownTransSet(ObjectRef::unit(0), 100, {{.field = TweenField::xScale, .target = 0}});
  for (int i = 0; i < 6; ++i) tweens.ownTransPlay(t.resolve());
  EXPECT_EQ(t.xScale, 0.0001);
}

TEST(FrameTweens, HeldTagsKeepTheirProgressWhileOthersRun) {
  Target held;
  FrameTweens tweens;
  tweens.ownTransSet(ObjectRef::unit(0), 100, {{.field = TweenField::x, .target = 6}}, TweenTag::battle);
  tweens.hold(TweenTag::battle, true);
  for (int i = 0; i < 3; ++i) tweens.ownTransPlay(held.resolve());
  EXPECT_EQ(held.x, 0);
  tweens.hold(TweenTag::battle, false);
  tweens.ownTransPlay(held.resolve());
  // 6 over 100 ms, or 6 passes, is 1 a pass. The three held passes are not made up afterwards, or
  // x would be 4.
  EXPECT_EQ(held.x, 1);
}

TEST(FrameTweens, ATweenAddedByACompletionWaitsForTheNextPass) {
  Target t;
  FrameTweens tweens;
  int second = 0;
  // Both tweens have no length and complete in the first pass that sees them. Leaving the new one
  // to the next pass keeps completions that add tweens from prolonging a pass without end.
  tweens.ownTransSet(ObjectRef::unit(0), 0, {}, TweenTag::none,
                     [&] { tweens.ownTransSet(ObjectRef::unit(0), 0, {}, TweenTag::none, [&] { ++second; }); });
  tweens.ownTransPlay(t.resolve());
  EXPECT_EQ(second, 0);
  tweens.ownTransPlay(t.resolve());
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace hm
