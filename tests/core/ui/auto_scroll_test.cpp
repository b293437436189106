// The auto-scrolling list: drag within its limits, fling, the bar's fades, and touches that go on beneath.
#include <gmock/gmock.h>

#include "core/ui/auto_scroll_list.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

class AutoScrollTest : public UiTest {
 protected:
  // A list 1000 points high centred on its origin, starting with its top edge at the top of the screen; its lower
  // edge may rise to y 480, so its y runs from 500 down to -520.
  AutoScrollTest() {
    parent = display.group();
    content = display.group();
    parent.insert(content);
    Node rows = display.rect(-150, -500, 300, 1000);
    rows.onTouch([this](const TouchEvent& event) { return event.phase == TouchPhase::began && ++rowTouches > 0; });
    content.insert(rows);
    content.at(160, 500);
    list = setScrollFunc(kit, parent, content, {.top = 500, .lowestEdge = 480});
  }
  // Moves of `by` points each from (160, 300), one frame apart.
  void pull(double by, int moves, bool release = true) {
    std::vector<Point> path;
    for (int i = 1; i <= moves; ++i) path.push_back({160, 300 + by * i});
    drag({160, 300}, path, release);
  }

  Node parent;
  Node content;
  AutoScrollList list;
  int rowTouches = 0;
};

TEST_F(AutoScrollTest, TheBarStartsClearAtTheListsTopAndRunsDownToY430) {
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 0);
  EXPECT_DOUBLE_EQ(list.scrollBar().y(), 50);
  EXPECT_DOUBLE_EQ(list.scrollBar().x(), 317);
  EXPECT_DOUBLE_EQ(list.scrollBar().width(), 3);
  list.moveTo(-2000);
  EXPECT_DOUBLE_EQ(content.y(), -520);
  EXPECT_DOUBLE_EQ(list.scrollBar().y() + 50, 430);
  list.moveTo(-10);
  EXPECT_DOUBLE_EQ(list.scrollBar().y(), 50 + 330 * 510.0 / 1020);
}

TEST_F(AutoScrollTest, ADragPastTheStartHoldsTheListAndLeavesTheBarClear) {
  pull(10, 5, false);
  EXPECT_DOUBLE_EQ(content.y(), 500);
  step(15);
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 0);
}

TEST_F(AutoScrollTest, MovingFadesTheBarInOver200Ms) {
  pull(-10, 4, false);
  EXPECT_DOUBLE_EQ(content.y(), 460);
  EXPECT_LT(list.scrollBar().alpha(), 1);
  until(clock.now() + 200);
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 1);
}

TEST_F(AutoScrollTest, AFlingAtSpeedTenLosesATenthEachStepAndEndsAtATenthOfAPoint) {
  pull(-10, 3);
  EXPECT_DOUBLE_EQ(list.speed(), -10);
  const double released = content.y();
  const double start = clock.now();
  for (int frame = 0; frame < 5; ++frame) {
    step();
    const double steps = std::floor((clock.now() - start) / 10 + 1e-9);
    EXPECT_NEAR(content.y() - released, -100 * (1 - std::pow(0.9, steps)), 1e-9) << steps;
  }
  // 10 x 0.9^n is first at most 0.1 after 44 steps; then the bar fades out.
  while (clock.now() + 17 < start + 440) step();
  EXPECT_TRUE(list.flinging());
  until(start + 440 + 1);
  EXPECT_FALSE(list.flinging());
  EXPECT_NEAR(content.y() - released, -100 * (1 - std::pow(0.9, 44)), 1e-9);
  EXPECT_GT(list.scrollBar().alpha(), 0.5);
  until(clock.now() + 200);
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 0);
}

TEST_F(AutoScrollTest, AFingerThatTurnsBackWithinAMoveGivesNoFling) {
  drag({160, 300}, {{160, 290}, {160, 280}, {160, 285}});
  EXPECT_DOUBLE_EQ(list.speed(), 0);
  const double released = content.y();
  until(clock.now() + 300);
  EXPECT_DOUBLE_EQ(content.y(), released);
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 0);
}

TEST_F(AutoScrollTest, AFlingStopsAtOnceAtALimitAndTheBarFadesOut) {
  list.moveTo(-500);
  until(clock.now() + 200);
  pull(-15, 3);
  step(3);
  EXPECT_DOUBLE_EQ(content.y(), -520);
  EXPECT_FALSE(list.flinging());
  until(clock.now() + 210);
  EXPECT_DOUBLE_EQ(list.scrollBar().alpha(), 0);
}

TEST_F(AutoScrollTest, TouchesGoOnToTheRowsBeneath) {
  tap({160, 200});
  EXPECT_EQ(rowTouches, 1);
}

TEST_F(AutoScrollTest, AListRemovedInMidFlingStops) {
  pull(-10, 3);
  step();
  EXPECT_TRUE(list.flinging());
  content.remove();
  step(5);
  EXPECT_FALSE(list.flinging());
}

}  // namespace
}  // namespace hm::test
