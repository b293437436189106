// Buttons: press feedback, exclusive taps, and their life with tween loops.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/ui/announcement.h"
#include "core/ui/motion_loops.h"
#include "core/ui/push.h"
#include "core/ui/toolkit.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

// Checks what push() adds to a display object: growth while pressed, a click sound, and a handler
// that runs some time after the tap. The delay matters to most of these tests, since a tap under
// way blocks the other buttons until its handler has run, its button is removed or its lifetime
// has ended. Tests use tap() for a whole tap, or touch() with single phases where the state
// between press and release counts. The block and the long press timer are held in kit.shared, so
// buttons affect one another through it.
class PushTest : public UiTest {
 protected:
  // The face is 40 x 20 and centred on the given point, so a tap at that same point hits it.
  Node button(Point at) {
    Node face = display.rect(at.x - 20, at.y - 10, 40, 20);
    return face;
  }
};

TEST_F(PushTest, TwoQuickTapsOnTwoButtonsRunOneHandlerWithOneClick) {
  int first = 0, second = 0;
  push(kit, button({50, 50}), [&] { ++first; });
  push(kit, button({150, 50}), [&] { ++second; });
  tap({50, 50});
  // The first tap is still waiting to run its handler, so the next two are ignored without a
  // click.
  step(3);
  tap({150, 50});
  tap({50, 50});
  until(200);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(sounds.size(), 1u);
  // Once the handler has run, the next tap works.
  tap({150, 50});
  until(400);
  EXPECT_EQ(second, 1);
}

TEST_F(PushTest, HandlerRunsNinetyMillisecondsAfterTheTapAtTheRestSize) {
  // Starts below 0 so that a handler that never ran fails the check for 90.
  double ranAt = -1;
  Node face = button({50, 50});
  face.scale(0.5);
  push(kit, face, [&] { ranAt = tweens.now(); });
  tap({50, 50});
  step();
  // A press adds 0.1 to the rest scale rather than multiplying it: 0.5 becomes 0.6, not 0.55.
  EXPECT_DOUBLE_EQ(face.xScale(), 0.6);
  until(200);
  EXPECT_GE(ranAt, 90);
  EXPECT_LT(ranAt, 90 + kFrameMs * 2);
  EXPECT_DOUBLE_EQ(face.xScale(), 0.5);
}

TEST_F(PushTest, AButtonWithoutPressFeedbackNeitherGrowsNorBouncesYetClicksAndRunsOnce) {
  int ran = 0;
  Node row = button({50, 50});
  row.scale(0.5);
  push(kit, row, [&] { ++ran; }, {.pressEffect = false});
  // The press is made by hand, not with tap(), so that the scale can be read while the finger is
  // down. The tap after it falls within the first one's delay and is ignored, hence one run and
  // one click.
  ++touchId;
  touch(TouchPhase::began, {50, 50}, {50, 50});
  EXPECT_DOUBLE_EQ(row.xScale(), 0.5);
  touch(TouchPhase::ended, {50, 50}, {50, 50});
  tap({50, 50});
  double largest = row.xScale();
  for (int frame = 0; frame < 12; ++frame) {
    step();
    largest = std::max(largest, row.xScale());
  }
  EXPECT_DOUBLE_EQ(largest, 0.5);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(PushTest, APressedGeneralButtonGrowsAboutItsOwnCentre) {
  Node parent = display.group();
  GeneralButton button = makeGeneralButton(kit, parent, "image/ui/button.png", {200, 300}, "OK");
  push(kit, button.group, [] {});
  // push acts on the group, but the picture is measured: growth about any point other than the
  // button's centre would shift the middle of its bounds away from (200, 300).
  const Bounds rest = button.picture.contentBounds();
  ++touchId;
  touch(TouchPhase::began, {200, 300}, {200, 300});
  const Bounds pressed = button.picture.contentBounds();
  EXPECT_GT(pressed.width(), rest.width());
  EXPECT_NEAR(pressed.centre().x, 200, 0.01);
  EXPECT_NEAR(pressed.centre().y, 300, 0.01);
  touch(TouchPhase::cancelled, {200, 300}, {200, 300});
}

TEST_F(PushTest, AGeneralButtonsCaptionStandsInsideItsFaceInEverySize) {
  // The face is 110 x 56 at 0.55: 60.5 x 30.8 points, of which a caption may take 51.4 x 20.3.
  struct Case {
    std::string caption;
    double size;
    double xScale;  // the caption's own scale, as drawn
    double yScale;
  };
  // In these cases a letter is half its size wide and its full size high: 12 letters at 12 are 72
  // wide, 8 at 26 are 104. Width and height have separate limits, so the last caption is scaled by
  // about 0.49 across and 0.78 down.
  const std::vector<Case> cases{
      {"OK", 12, 1, 1},                           // fits as asked
      {"OK", 26, 20.33 / 26, 20.33 / 26},         // too tall: shrunk whole
      {"ABCDEFGHIJKL", 12, 51.43 / 72, 1},        // too long: narrowed only
      {"ABCDEFGH", 26, 51.43 / 104, 20.33 / 26},  // both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + " at " + std::to_string(c.size));
    Node parent = display.group();
    GeneralButton button =
        makeGeneralButton(kit, parent, "image/ui/button.png", {100, 100}, c.caption, {.size = c.size});
    Node label = button.group.child(1);
    EXPECT_NEAR(label.xScale(), c.xScale, 0.01);
    EXPECT_NEAR(label.yScale(), c.yScale, 0.01);
    const Bounds face = button.picture.contentBounds();
    const Bounds words = label.contentBounds();
    EXPECT_GE(words.yMin, face.yMin);
    EXPECT_LE(words.yMax, face.yMax);
    EXPECT_GE(words.xMin, face.xMin);
    EXPECT_LE(words.xMax, face.xMax);
  }
  // A caption whose size is fixed keeps it.
  Node parent = display.group();
  GeneralButton fixed =
      makeGeneralButton(kit, parent, "image/ui/button.png", {100, 100}, "OK", {.size = 26, .fit = false});
  // With fitting on, the same caption at 26 was scaled to about 0.78.
  EXPECT_DOUBLE_EQ(fixed.group.child(1).yScale(), 1);
}

TEST_F(PushTest, APressThatEndsWhileAnotherTapRunsStillLetsTheButtonGo) {
  Node face = button({50, 50});
  push(kit, face, [] {});
  ++touchId;
  touch(TouchPhase::began, {50, 50}, {50, 50});
  EXPECT_GT(face.xScale(), 1.0);
  // Another button's tap is under way, which blocks new presses, when the finger lifts off this one.
  Node other = display.group();
  // Set by hand to put the kit in the state of a running tap. The block may stop new presses, but
  // the end of a press already begun must still bring the face back to its rest scale.
  kit.shared->tapPushFlag = other;
  touch(TouchPhase::cancelled, {50, 50}, {50, 50});
  EXPECT_DOUBLE_EQ(face.xScale(), 1.0);
  kit.shared->tapPushFlag = {};
}

TEST_F(PushTest, APulsePausesWhilePressedAndEndsAtItsRestScaleAfterATap) {
  Node face = button({50, 50});
  repeatMotionB(kit, face, 500, {.xScale = 0.8, .yScale = 0.8});
  push(kit, face, [] {});
  until(250);
  ++touchId;
  touch(TouchPhase::began, {50, 50}, {50, 50});
  // At 250 ms the pulse has the face near 0.9, so adding the press to that would give about 1.0.
  EXPECT_DOUBLE_EQ(face.xScale(), 1.1);  // from the rest size, not the pulse's
  step(10);
  // Ten more frames at the same scale show that the pulse stands still under the finger.
  const double held = face.xScale();
  step(10);
  EXPECT_DOUBLE_EQ(face.xScale(), held);
  touch(TouchPhase::ended, {50, 50}, {50, 50});  // and its tap
  until(700);
  EXPECT_DOUBLE_EQ(face.xScale(), 1);
  step(30);
  EXPECT_DOUBLE_EQ(face.xScale(), 1);  // the pulse has ended for good
}

TEST_F(PushTest, LettingGoOfAButtonCancelsAPendingLongPress) {
  bool fired = false;
  Node face = button({50, 50});
  push(kit, face, [] {});
  ++touchId;
  touch(TouchPhase::began, {50, 50}, {50, 50});
  // The timer is put in place by hand; ending the press must cancel it and also empty the shared
  // handle, which is checked before the 100 ms are up.
  kit.shared->longTouch = tweens.after(100, [&] { fired = true; });
  touch(TouchPhase::cancelled, {50, 50}, {50, 50});
  EXPECT_FALSE(kit.shared->longTouch);
  until(300);
  EXPECT_FALSE(fired);
}

TEST_F(PushTest, AReplacedHandlerIsTheOneThatRuns) {
  std::string ran;
  PushButton pushed = push(kit, button({50, 50}), [&] { ran = "old"; });
  pushed.handler([&] { ran = "new"; });
  tap({50, 50});
  until(200);
  EXPECT_EQ(ran, "new");
}

TEST_F(PushTest, AHandlerMayRemoveItsOwnButtonAndTheNextButtonWorksAtOnce) {
  int other = 0;
  Node face = button({50, 50});
  // The handler destroys the button whose tap is still being finished, yet the block on the others
  // must be lifted all the same.
  push(kit, face, [&] { face.remove(); });
  push(kit, button({150, 50}), [&] { ++other; });
  tap({50, 50});
  until(200);
  EXPECT_FALSE(face.live());
  tap({150, 50});
  until(400);
  EXPECT_EQ(other, 1);
}

TEST_F(PushTest, AButtonRemovedDuringItsTapNeverRunsAndBlocksNothing) {
  int first = 0, second = 0;
  Node face = button({50, 50});
  push(kit, face, [&] { ++first; });
  push(kit, button({150, 50}), [&] { ++second; });
  tap({50, 50});
  step();
  // One step into the tap the handler is still pending. Removing the face drops it and lifts the
  // block at once, so the tap on the other button, made with no wait, counts.
  face.remove();
  tap({150, 50});
  until(300);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(PushTest, AHandlerOfAnEndedVisitNeverRuns) {
  int ran = 0;
  Lifetime visit(lifetimes);
  push(kit, button({50, 50}), [&] { ++ran; }, {.lifetime = visit.id()});
  tap({50, 50});
  visit.end();
  until(200);
  EXPECT_EQ(ran, 0);
  // Dropping the handler is not enough: the block raised by its tap must go too, or no button
  // would answer again.
  EXPECT_FALSE(kit.buttonsBlocked());
}

}  // namespace
}  // namespace hm::test
