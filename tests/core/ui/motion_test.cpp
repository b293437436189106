// Tween loops, flip-books, frame animations and the small display routines.
#include <gmock/gmock.h>

#include "core/ui/frame_animation.h"
#include "core/ui/motion_loops.h"
#include "core/ui/ticked_flip_book.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

// Runs tweens, flip-books and frame animations on the fixture's clock and checks what they show at
// chosen moments. Loop tests call until() with a time counted from the start of the test, then
// read a property; frame animation tests call step() and read currentFrame(). A flip-book moves on
// only when simpleAnimationFunc is called with it. The last tests check plain calculations of
// headings and dates and need no fixture.
class MotionTest : public UiTest {};

TEST_F(MotionTest, ABlinkGoesThereAndBackUntilTheObjectIsRemoved) {
  Node dot = display.rect(0, 0, 10, 10);
  // Each leg takes 500 ms, so the alpha is near 0.1 at 490 and near 1 again at 990. At 1240 it is
  // about halfway down once more: 1 - 0.9 * 240 / 500 is about 0.57.
  repeatMotionB(kit, dot, 500, {.alpha = 0.1});
  until(490);
  EXPECT_NEAR(dot.alpha(), 0.1, 0.05);
  until(990);
  EXPECT_NEAR(dot.alpha(), 1, 0.05);
  until(1240);
  EXPECT_NEAR(dot.alpha(), 0.55, 0.05);
}

TEST_F(MotionTest, ASpinJumpsBackToItsStartEachTurn) {
  Node rays = display.rect(0, 0, 10, 10);
  repeatMotion(kit, rays, 1000, {.rotation = 360});
  until(500);
  EXPECT_NEAR(rays.rotation(), 180, 3);
  // 10 ms into the second turn the angle is about 3.6 degrees; a spin that turned back instead
  // would still be near 360.
  until(1010);
  EXPECT_LT(rays.rotation(), 10);
}

TEST_F(MotionTest, DelRemovesOnlyWhatIsLive) {
  EXPECT_FALSE(del(Node()).live());
  Node gone = display.group();
  gone.remove();
  EXPECT_EQ(del(gone), gone);
  Node live = display.group();
  EXPECT_EQ(del(live), Node());
  EXPECT_FALSE(live.live());
}

TEST_F(MotionTest, FlipBookTicksThroughItsPassesThenGoes) {
  // Here fps is the number of ticks a frame stays, not frames a second: two passes of three frames
  // at 2 ticks each fill 12 ticks, and the book goes at the next change, on tick 14.
  FlipBook book{.anim = newAnim(kit, {"a.png", "b.png", "c.png"}), .fps = 2, .maxFrame = 3, .loop = 2};
  std::vector<int> shown;
  int removedAt = 0;
  for (int tick = 1; tick <= 14; ++tick) {
    const int before = book.anim.currentFrame();
    simpleAnimationFunc(book);
    if (!book.anim.node()) {
      removedAt = tick;
      break;
    }
    if (tick % 2 == 0) shown.push_back(book.anim.currentFrame());
    (void)before;
  }
  EXPECT_THAT(shown, ElementsAre(1, 2, 3, 1, 2, 3));
  EXPECT_EQ(removedAt, 14);
}

TEST_F(MotionTest, AFlipBookOfEndlessLoopsNeverEnds) {
  FlipBook book{.anim = newAnim(kit, {"a.png", "b.png"}), .fps = 1, .maxFrame = 2, .loop = 0};
  for (int tick = 0; tick < 50; ++tick) simpleAnimationFunc(book);
  EXPECT_TRUE(book.anim.node().live());
}

TEST_F(MotionTest, MissingFramesShowTheFrameBeforeOrWhite) {
  resources.pixels["image/ui/one.png"] = {20, 20};
  FrameAnimation anim = newAnim(kit, {"image/ui/one.png", "image/ui/two.png", "image/ui/three.png"});
  ASSERT_EQ(anim.totalFrames(), 3);
  const auto& nodes = display.model().nodes;
  (void)nodes;
  EXPECT_EQ(anim.node().child(1).width(), 20);
  FrameAnimation blank = newAnim(kit, {"image/ui/none.png"});
  EXPECT_EQ(blank.node().child(0).width(), 16);  // the white stand-in
}

TEST_F(MotionTest, TwoPassesOfFourFramesStopOnTheLast) {
  FrameAnimation anim = newAnim(kit, {"a.png", "b.png", "c.png", "d.png"});
  // Frame 1 shows before play, which leaves it there, so seven steps add the other entries and the
  // eighth removes the animation. The limit of 10 only ends the loop if that never happens.
  std::vector<int> shown{anim.currentFrame()};
  anim.play(AnimPlay{.loop = 2, .remove = true});
  for (int frame = 0; frame < 10 && anim.node(); ++frame) {
    step();
    if (anim.node()) shown.push_back(anim.currentFrame());
  }
  EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 1, 2, 3, 4));
  EXPECT_FALSE(anim.node().live());
}

TEST_F(MotionTest, PlayingOnFromAFrameKeepsTheLastPlaysLoop) {
  FrameAnimation anim = newAnim(kit, {"a.png", "b.png", "c.png", "d.png"});
  anim.play(AnimPlay{.startFrame = 2, .endFrame = 3});
  step();
  anim.playAtFrame(4);
  std::vector<int> shown{anim.currentFrame()};
  for (int frame = 0; frame < 5; ++frame) {
    step();
    shown.push_back(anim.currentFrame());
  }
  // On past the last frame to the first, then round the loop from its own start.
  EXPECT_THAT(shown, ElementsAre(4, 1, 2, 3, 2, 3));
  // A frame out of range changes nothing, and leaves one stepper running.
  anim.playAtFrame(9);
  // From frame 3 a single stepper goes to 2; a second one left running would have gone on to 3.
  step();
  EXPECT_EQ(anim.currentFrame(), 2);
}

TEST_F(MotionTest, UnknownLabelsAndOutOfRangeStartsChangeNothingHarmful) {
  FrameAnimation anim = newAnim(kit, {"a.png", "b.png", "c.png", "d.png"});
  anim.setLabels({{"open", 3}});
  anim.stopAtFrame(std::string("open"));
  EXPECT_EQ(anim.currentFrame(), 3);
  anim.stopAtFrame(std::string("shut"));
  EXPECT_EQ(anim.currentFrame(), 3);
  anim.play(AnimPlay{.startFrame = 9});
  EXPECT_EQ(anim.currentFrame(), 1);
}

TEST(GetAngle, GivesDistanceAngleAndStep) {
  // A positive third argument is a number of steps, so each covers 3 / 5 and 4 / 5. A negative one
  // is the length of a step: -2 gives 2 * 3 / 5 = 1.2 and 2 * 4 / 5 = 1.6.
  const Heading heading = getAngle({0, 0}, {3, 4}, 5);
  EXPECT_DOUBLE_EQ(heading.distance, 5);
  EXPECT_NEAR(heading.angle, 53.13, 0.01);
  EXPECT_DOUBLE_EQ(heading.stepX, 0.6);
  EXPECT_DOUBLE_EQ(heading.stepY, 0.8);
  const Heading byLength = getAngle({0, 0}, {3, 4}, -2);
  EXPECT_DOUBLE_EQ(byLength.stepX, 1.2);
  EXPECT_DOUBLE_EQ(byLength.stepY, 1.6);
}

TEST(MkTime, GivesLocalMidnightOfTheDate) {
  const std::time_t midnight = mkTime({.year = 2015, .month = 4, .day = 1});
  std::tm local{};
  localtime_r(&midnight, &local);
  // std::tm counts years from 1900 and months from 0, while mkTime takes calendar numbers.
  EXPECT_EQ(local.tm_year, 115);
  EXPECT_EQ(local.tm_mon, 3);
  EXPECT_EQ(local.tm_mday, 1);
  EXPECT_EQ(local.tm_hour, 0);
}

}  // namespace
}  // namespace hm::test
