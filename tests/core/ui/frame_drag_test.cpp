// Dragging a frame animation: the grab point stays under the finger, locks and bounds hold, the transposed turn, and
// touches that stop at the animation.
#include <gmock/gmock.h>

#include "core/ui/frame_animation.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

class FrameDragTest : public UiTest {
 protected:
  FrameDragTest() {
    beneath = display.rect(0, 0, 320, 480);
    beneath.onTouch([this](const TouchEvent&) { return ++touchesBeneath > 0; });
    anim = newAnim(kit, {"image/ui/button.png", "image/ui/button.png"});  // 110 x 56
    anim.node().at(100, 100);
  }
  // A finger that takes the animation 10 points right of its centre and moves to the points.
  void move(const std::vector<Point>& path) { drag({110, 100}, path); }

  Node beneath;
  int touchesBeneath = 0;
  FrameAnimation anim;
};

TEST_F(FrameDragTest, TheGrabPointFollowsTheFingerAndTheCallBacksComeInOrder) {
  std::vector<std::string> calls;
  anim.setDrag(AnimDrag{.onPress = [&](const TouchEvent&) { calls.push_back("press"); },
                        .onDrag = [&](const TouchEvent&) { calls.push_back("drag"); },
                        .onRelease = [&](const TouchEvent&) { calls.push_back("release"); }});
  move({{130, 120}, {170, 90}});
  EXPECT_DOUBLE_EQ(anim.node().x(), 160);
  EXPECT_DOUBLE_EQ(anim.node().y(), 90);
  EXPECT_THAT(calls, testing::ElementsAre("press", "drag", "drag", "release"));
  EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(FrameDragTest, LocksAndBoundsHoldTheirAxes) {
  struct Case {
    AnimDrag drag;
    Point ends;
  };
  const std::vector<Case> cases{
      {{.limitX = true}, {100, 160}},
      {{.limitY = true}, {190, 100}},
      {{.bounds = DragBounds{.left = 50, .top = 80, .width = 100, .height = 40}}, {150, 120}},
      {{.limitY = true, .bounds = DragBounds{.left = 0, .top = 0, .width = 120, .height = 480}}, {120, 100}},
  };
  for (const Case& c : cases) {
    anim.node().at(100, 100);
    anim.setDrag(c.drag);
    move({{150, 130}, {200, 160}});
    EXPECT_DOUBLE_EQ(anim.node().x(), c.ends.x);
    EXPECT_DOUBLE_EQ(anim.node().y(), c.ends.y);
  }
}

TEST_F(FrameDragTest, TransposedTheFingersFallMovesItRightAndItsTravelRightMovesItUp) {
  anim.setDrag(AnimDrag{.transpose = true, .bounds = DragBounds{.left = 0, .top = 0, .width = 1, .height = 1}});
  drag({110, 100}, {{110, 110}}, false);
  const Point first{anim.node().x(), anim.node().y()};
  touch(TouchPhase::moved, {130, 130}, {110, 100});
  EXPECT_DOUBLE_EQ(anim.node().x() - first.x, 20);   // 20 points further down
  EXPECT_DOUBLE_EQ(anim.node().y() - first.y, -20);  // 20 points further right; and no bounds
  touch(TouchPhase::ended, {130, 130}, {110, 100});
}

TEST_F(FrameDragTest, WithoutDraggingTheAnimationStaysAndTouchesGoBeneath) {
  anim.setDrag(AnimDrag{});
  anim.setDrag(std::nullopt);
  move({{150, 130}});
  EXPECT_DOUBLE_EQ(anim.node().x(), 100);
  EXPECT_GT(touchesBeneath, 0);
}

}  // namespace
}  // namespace hm::test
