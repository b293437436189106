/*
 * Steps tweens, timers and frame listeners through a clock moved by hand, then checks positions,
 * callback order and callback times. The fixture ties one display, set of lifetimes and clock into
 * one Tweens; a test starts something, runs frames, then reads the node or the log. Three frames
 * make 50 ms, so one frame is a sixtieth of a second. Inside a callback tweens.now() is the moment
 * the callback was due, not the end of the frame, and the logged times rest on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_resources.h"
#include "platform/tween.h"

namespace hm {
namespace {

using test::FakeResources;
using testing::ElementsAre;

// Tweens is built from the display, lifetimes and clock, so these must stay declared above it.
class TweenTest : public testing::Test {
 protected:
  FakeResources resources;
  Display display{resources};
  Lifetimes lifetimes;
  FrameClock clock;
  Tweens tweens{display, lifetimes, clock};
  std::vector<std::string> log;

  // The clock moves first, so that the tweens then advance to the new frame's time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.advance();
      tweens.advance();
    }
  }
  // Runs frames until the clock has reached the time.
  void until(double ms) {
    while (clock.now() < ms) frames(1);
  }
  // The time is read when the callback fires, not when note() is called, and is cut to whole
  // milliseconds.
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(static_cast<int>(tweens.now()))); };
  }
};

TEST_F(TweenTest, MovesLinearlyAndLandsOnTheTarget) {
  Node rect = display.rect(0, 0, 10, 10).at(0, 0);
  tweens.to(rect, {.x = 100, .alpha = 0}, {.time = 100, .onComplete = note("done")});
  frames(3);  // 50 ms
  EXPECT_NEAR(rect.x(), 50, 1e-9);
  EXPECT_NEAR(rect.alpha(), 0.5, 1e-9);
  until(200);
  EXPECT_EQ(rect.x(), 100);
  EXPECT_EQ(rect.alpha(), 0);
  EXPECT_THAT(log, ElementsAre("done@100"));
}

TEST_F(TweenTest, ChainedShortTweensCarryTheirRemainder) {
  Node rect = display.rect(0, 0, 10, 10);
  double finishedAt = 0;
  // Each follow-up starts at the due time of the one before: 0 to 40, 40 to 80, 80 to 90. At 83.33
  // ms the third has run 3.33 of its 10 ms, so x is 20 + 10 * 0.333 = 23.33. Starting at frame
  // ends instead would lose the remainders.
  tweens.to(rect, {.x = 10}, {.time = 40, .onComplete = [&] {
                                tweens.to(rect, {.x = 20},
                                          {.time = 40, .onComplete = [&] {
                                             tweens.to(rect, {.x = 30},
                                                       {.time = 10, .onComplete = [&] { finishedAt = tweens.now(); }});
                                           }});
                              }});
  frames(5);  // 83.3 ms: the second has ended at 80 and the third is half through
  EXPECT_NEAR(rect.x(), 23.33333333, 1e-6);
  frames(1);
  // The sixth frame ends at 100 ms, yet the callback sees its due time of 90.
  EXPECT_DOUBLE_EQ(finishedAt, 90);
  EXPECT_EQ(rect.x(), 30);
}

TEST_F(TweenTest, DelayAndStartValuesTakenWhenItStarts) {
  Node rect = display.rect(0, 0, 10, 10).at(0, 0);
  tweens.to(rect, {.x = 100}, {.time = 100, .delay = 100, .onStart = note("start")});
  // It does not hold the object during its delay.
  frames(3);
  // Moved at 50 ms, while the tween still waits. It starts at 100 from x = 50, so halfway, at 150,
  // x is 75; a start value taken at the call would give 50.
  rect.x(50);
  until(150);
  EXPECT_NEAR(rect.x(), 75, 1e-9);
  EXPECT_THAT(log, ElementsAre("start@100"));
}

TEST_F(TweenTest, DeltaAddsToWhereTheObjectIs) {
  Node rect = display.rect(0, 0, 10, 10).at(10, 20).rotation(30);
  // With delta the values are offsets: y goes to 20 - 5 = 15 and rotation to 30 + 90 = 120. The
  // unnamed x stays as it was.
  tweens.to(rect, {.y = -5, .rotation = 90}, {.time = 50, .delta = true});
  until(100);
  EXPECT_EQ(rect.x(), 10);
  EXPECT_EQ(rect.y(), 15);
  EXPECT_EQ(rect.rotation(), 120);
}

TEST_F(TweenTest, FromJumpsToTheGivenValuesAndComesBack) {
  Node rect = display.rect(0, 0, 10, 10).at(100, 0).scale(2);
  // The jump happens at the call, before the delay is over. The way back runs from 50 to 150 ms
  // towards the values held at the call, so x is 50 at 100 ms.
  tweens.from(rect, {.x = 0, .xScale = 1}, {.time = 100, .delay = 50});
  EXPECT_EQ(rect.x(), 0);
  EXPECT_EQ(rect.xScale(), 1);
  until(100);
  EXPECT_NEAR(rect.x(), 50, 1e-9);
  until(200);
  EXPECT_EQ(rect.x(), 100);
  EXPECT_EQ(rect.xScale(), 2);
}

TEST_F(TweenTest, EasingShapesTheWay) {
  Node rect = display.rect(0, 0, 10, 10).at(0, 0);
  tweens.to(rect, {.x = 100}, {.time = 100, .easing = Easing::inQuad});
  frames(3);
  // Halfway in time, inQuad gives 0.5 * 0.5 = 0.25 of the distance.
  EXPECT_NEAR(rect.x(), 25, 1e-9);
}

TEST_F(TweenTest, ColourSizeAndEffectParameters) {
  Node rect = display.rect(0, 0, 10, 20).color({0, 100, 200, 255});
  rect.effect({.kind = Effect::brightness, .params = {0.2}});
  // An effect parameter is named by its index and target. At half time each colour channel moves
  // on its own, so alpha goes from 255 to 155, and parameter 0 from 0.2 to 0.4.
  tweens.to(rect, {.width = 30, .effectParams = {{0, 0.6}}, .color = Color{100, 100, 0, 55}}, {.time = 100});
  frames(3);
  EXPECT_EQ(rect.color(), (Color{50, 100, 100, 155}));
  EXPECT_NEAR(rect.width(), 20, 1e-9);
  EXPECT_EQ(rect.height(), 20);
  EXPECT_NEAR(rect.effect().params[0], 0.4, 1e-9);
}

TEST_F(TweenTest, PausedTweenKeepsItsRemainingTime) {
  Node rect = display.rect(0, 0, 10, 10).at(0, 0);
  const TweenId id = tweens.to(rect, {.x = 100}, {.time = 100, .onComplete = note("done")});
  frames(3);  // 50 ms
  tweens.pause(id);
  until(500);
  EXPECT_NEAR(rect.x(), 50, 1e-9);
  EXPECT_TRUE(tweens.running(id));
  tweens.resume(id);
  // Read from the clock because until() stops at the first frame that reaches its time. The pause
  // left 50 ms to run, so completion is due 50 ms after this.
  const double resumedAt = clock.now();
  frames(3);
  EXPECT_NEAR(rect.x(), 100, 1e-9);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "done@" + std::to_string(static_cast<int>(resumedAt + 50)));
}

TEST_F(TweenTest, PauseAndResumeByTagAndObject) {
  Node a = display.rect(0, 0, 10, 10).at(0, 0);
  Node b = display.rect(0, 0, 10, 10).at(0, 0);
  tweens.to(a, {.x = 100}, {.time = 100, .tag = "menu"});
  tweens.to(b, {.x = 100}, {.time = 100});
  tweens.pause("menu");
  tweens.pause(b);
  frames(3);
  EXPECT_EQ(a.x(), 0);
  EXPECT_EQ(b.x(), 0);
  tweens.resume("menu");
  tweens.resume(b);
  frames(3);
  EXPECT_NEAR(a.x(), 50, 1e-9);
  EXPECT_NEAR(b.x(), 50, 1e-9);
}

TEST_F(TweenTest, CancelledTweensNeverComplete) {
  Node a = display.rect(0, 0, 10, 10).at(0, 0);
  Node b = display.rect(0, 0, 10, 10).at(0, 0);
  Node c = display.rect(0, 0, 10, 10).at(0, 0);
  // Two tweens share node a, one stopped by id and one by tag. Cancelling leaves a value where it
  // stood, at 50, rather than jumping to the target.
  const TweenId byId = tweens.to(a, {.y = 100}, {.time = 100, .onComplete = note("byId")});
  tweens.to(a, {.x = 100}, {.time = 100, .tag = "menu", .onComplete = note("byTag")});
  tweens.to(b, {.x = 100}, {.time = 100, .onComplete = note("byObject")});
  tweens.to(c, {.x = 100}, {.time = 100, .tag = "other", .onComplete = note("kept")});
  frames(3);
  tweens.cancel(byId);
  tweens.cancel("menu");
  tweens.cancel(b);
  EXPECT_FALSE(tweens.running(byId));
  until(300);
  EXPECT_NEAR(a.x(), 50, 1e-9);
  EXPECT_NEAR(b.x(), 50, 1e-9);
  EXPECT_THAT(log, ElementsAre("kept@100"));
}

TEST_F(TweenTest, RemovedTargetStillCompletes) {
  Node rect = display.rect(0, 0, 10, 10);
  tweens.to(rect, {.x = 100}, {.time = 100, .onComplete = note("done")});
  frames(2);
  rect.remove();
  until(200);
  EXPECT_THAT(log, ElementsAre("done@100"));
}

TEST_F(TweenTest, EndedLifetimeNeverCallsBack) {
  Node rect = display.rect(0, 0, 10, 10).at(0, 0);
  {
    // The lifetime ends with this block, before any frame has run, so the tween must not even move
    // its node.
    Lifetime visit(lifetimes);
    tweens.to(rect, {.x = 100}, {.time = 100, .lifetime = visit.id(), .onComplete = note("tween")});
    tweens.after(50, note("after"), visit.id());
    tweens.every(10, note("every"), 0, visit.id());
  }
  until(300);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rect.x(), 0);
}

TEST_F(TweenTest, TimersFireInTimeOrderWithinOneFrame) {
  // The first frame ends at 16.67 ms and covers all five calls. At 10 ms the repeating timer, made
  // first, goes before the other. Its count of 3 ends it, so the log stays at five.
  tweens.every(5, note("every"), 3);
  tweens.after(12, note("after"));
  tweens.after(10, note("tie"));
  frames(1);
  EXPECT_THAT(log, ElementsAre("every@5", "every@10", "tie@10", "after@12", "every@15"));
  until(200);
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(TweenTest, TimerMadeInACallbackStartsWhenThatWasDue) {
  // New timers count from 4 ms, when this callback was due. So "six" is due at 10 and still fits
  // this frame, "zero" queues behind the sibling already due at 4, and "later" waits until 104.
  tweens.after(4, [this] {
    note("first")();
    tweens.after(0, note("zero"));
    tweens.after(6, note("six"));
    tweens.after(100, note("later"));
  });
  tweens.after(4, note("sibling"));
  frames(1);
  EXPECT_THAT(log, ElementsAre("first@4", "sibling@4", "zero@4", "six@10"));
}

TEST_F(TweenTest, RepeatingTimerCanCancelItself) {
  int fired = 0;
  // Declared before the call so that the callback can capture it by reference; it is set by the
  // time a frame first fires the timer.
  TweenId id;
  id = tweens.every(10, [&] {
    if (++fired == 2) tweens.cancel(id);
  });
  until(200);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(tweens.running(id));
}

TEST(FrameListenersTest, MayBeEditedFromInside) {
  Lifetimes lifetimes;
  FrameListeners listeners(lifetimes);
  std::vector<std::string> log;
  std::uint64_t second = 0;
  std::uint64_t self = 0;
  listeners.add([&] {
    log.push_back("first");
    // In the first run this drops a listener whose turn has not come, so it is skipped; in the
    // second run the id is already gone and nothing changes.
    listeners.remove(second);
    // A listener added during a run waits for the next one. The second run therefore logs "added"
    // once, although it adds another.
    listeners.add([&] { log.push_back("added"); });
  });
  second = listeners.add([&] { log.push_back("second"); });
  self = listeners.add([&] {
    log.push_back("self");
    listeners.remove(self);
  });
  listeners.run();
  EXPECT_THAT(log, ElementsAre("first", "self"));
  log.clear();
  listeners.run();
  EXPECT_THAT(log, ElementsAre("first", "added"));
}

TEST(FrameListenersTest, EndedLifetimeStopsThem) {
  Lifetimes lifetimes;
  FrameListeners listeners(lifetimes);
  int calls = 0;
  {
    Lifetime visit(lifetimes);
    listeners.add([&] { ++calls; }, visit.id());
    listeners.run();
  }
  listeners.run();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace hm
