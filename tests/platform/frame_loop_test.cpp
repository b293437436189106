#include "platform/frame_loop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"

namespace hm {
namespace {

// Steps the pacer as a loop would that wakes `rate` times a second (a monitor's vsync), with an optional wobble.
int stepsOver(double seconds, double rate, double wobbleMs = 0) {
  FramePacer pacer(0);
  int steps = 0;
  const double interval = 1000.0 / rate;
  for (int call = 0; call * interval <= seconds * 1000; ++call) {
    const double wobble = wobbleMs * std::sin(call * 1.7);
    steps += pacer.stepsDue(std::max(0.0, call * interval + wobble));
  }
  return steps;
}

TEST(FramePacer, RunsSixtyStepsASecondWhateverTheMonitorsRate) {
  for (double rate : {30.0, 50.0, 59.94, 60.0, 75.0, 120.0, 144.0, 240.0, 1000.0}) {
    const int steps = stepsOver(10, rate, 0);
    // 0 ms to 10,000 ms holds 601 step times; a slow waker may not have reached the last.
    EXPECT_GE(steps, 599) << rate << " Hz";
    EXPECT_LE(steps, 601) << rate << " Hz";
  }
}

TEST(FramePacer, KeepsTheCountWhenWakingLateOrEarly) {
  EXPECT_NEAR(stepsOver(10, 144, 3), 601, 2);
  EXPECT_NEAR(stepsOver(10, 60, 6), 601, 2);
}

TEST(FramePacer, GivesUpTimeLostInAStallInsteadOfRacing) {
  FramePacer pacer(0, 4);
  EXPECT_EQ(pacer.stepsDue(0), 1);
  EXPECT_EQ(pacer.stepsDue(5000), 4);
  // Right after the stall nothing more is owed: the next step comes a frame later.
  EXPECT_EQ(pacer.stepsDue(5001), 0);
  EXPECT_NEAR(pacer.nextDueMs(), 5000 + kFrameMs, 1e-9);
  EXPECT_EQ(pacer.stepsDue(5000 + kFrameMs), 1);
}

TEST(FramePacer, SleepsUntilTheNextStepIsDue) {
  FramePacer pacer(100);
  EXPECT_EQ(pacer.stepsDue(99), 0);
  EXPECT_EQ(pacer.stepsDue(100), 1);
  EXPECT_EQ(pacer.stepsDue(110), 0);
  EXPECT_NEAR(pacer.nextDueMs(), 100 + kFrameMs, 1e-9);
  EXPECT_EQ(pacer.stepsDue(100 + 2.5 * kFrameMs), 2);
}

TEST(FramePacer, RestartDropsTheTimeAway) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.stepsDue(0), 1);
  pacer.restart(60'000);
  EXPECT_EQ(pacer.stepsDue(60'000), 1);
  EXPECT_EQ(pacer.stepsDue(60'001), 0);
}

TEST(Finger, SendsOneTouchWithItsStartAndIdThroughEveryPhase) {
  Finger finger;
  EXPECT_FALSE(finger.held());
  const TouchEvent began = finger.press(10, 20, 100);
  EXPECT_TRUE(finger.held());
  EXPECT_EQ(began.phase, TouchPhase::began);

  // Held still, it still moves every frame, in place.
  const TouchEvent still = finger.frame(116);
  EXPECT_EQ(still.phase, TouchPhase::moved);
  EXPECT_EQ(still.x, 10);
  EXPECT_EQ(still.time, 116);

  finger.moveTo(30, 40);
  const TouchEvent moved = finger.frame(133);
  EXPECT_EQ(moved.x, 30);
  EXPECT_EQ(moved.y, 40);
  EXPECT_EQ(moved.xStart, 10);
  EXPECT_EQ(moved.yStart, 20);

  const TouchEvent ended = finger.release(35, 45, 150);
  EXPECT_FALSE(finger.held());
  EXPECT_EQ(ended.phase, TouchPhase::ended);
  EXPECT_EQ(ended.x, 35);
  EXPECT_EQ(ended.xStart, 10);
  EXPECT_EQ(began.id, moved.id);
  EXPECT_EQ(began.id, ended.id);

  const TouchEvent second = finger.press(0, 0, 200);
  EXPECT_NE(second.id, began.id);
  EXPECT_EQ(second.xStart, 0);
}

TEST(Suspension, TheGameHearsEachChangeOnceHoweverManyEventsTheWindowSends) {
  using enum SystemEvent;
  Suspension suspension;
  // Shown before it was ever minimised (the first exposure): nothing to resume.
  EXPECT_EQ(suspension.shownAgain(), std::nullopt);
  EXPECT_EQ(suspension.minimised(), applicationSuspend);
  EXPECT_EQ(suspension.minimised(), std::nullopt);
  EXPECT_TRUE(suspension.suspended());
  // Coming back sends restored, shown and exposed together.
  EXPECT_EQ(suspension.shownAgain(), applicationResume);
  EXPECT_EQ(suspension.shownAgain(), std::nullopt);
  EXPECT_EQ(suspension.shownAgain(), std::nullopt);
  EXPECT_FALSE(suspension.suspended());
  EXPECT_EQ(suspension.minimised(), applicationSuspend);
}

}  // namespace
}  // namespace hm
