// The scrolling list, gauges and the tutorial spotlight.
#include <gmock/gmock.h>

#include "core/ui/gauges.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

// Drives a scrolling list, two kinds of gauge and a tutorial cover through the fixture's stepped
// clock and reads back where their nodes stand. A drag spends one frame on each point of its path,
// so the spacing of the points is also the finger's speed, which a fling takes up on release. What
// runs by itself (settling, flinging, fading) moves only while step() or until() advances the
// clock, so a value read straight after a call shows the state before any of it. Gauges need no
// clock: an update places the bar at once. The cover's callbacks wait on its fades, and those
// tests check which still arrive after a removal, a replacement or its destruction.
class ScrollTest : public UiTest {
 protected:
  // The content is an empty group, so the range comes from scrollHeight alone: positions run from
  // 0 at the top to scrollHeight at the end. The area covers x 10 to 310 and y 90 to 390, which
  // holds the drags' starting point (160, 300).
  ScrollView list(double scrollHeight, bool longPress = false) {
    return makeScrollView(kit, {.content = display.group(),
                                .centreX = 160,
                                .centreY = 240,
                                .width = 300,
                                .height = 300,
                                .scrollHeight = scrollHeight,
                                .bar = ScrollBarStyle{},
                                .longPress = longPress});
  }
  // Moves of 10 points each from (160, 300).
  static std::vector<Point> upwards(int moves) {
    std::vector<Point> path;
    for (int i = 1; i <= moves; ++i) path.push_back({160, 300 - 10.0 * i});
    return path;
  }
};

// The first result fits 300 * 300 / (300 + 1200) = 60. The same sum gives about 70.7 for the
// second case and 28.9 for the third, so those two show the upper and lower limits.
TEST(ScrollBarLength, IsInProportionBetweenThirtyAndSeventy) {
  EXPECT_DOUBLE_EQ(scrollBarLength(300, 1200), 60);
  EXPECT_DOUBLE_EQ(scrollBarLength(290, 900), 70);
  EXPECT_DOUBLE_EQ(scrollBarLength(185, 1000), 30);
}

// Ten moves of 10 points carry the list from 200 to 300. The finger stays down (no release), so no
// fling can add to the distance before it is read.
TEST_F(ScrollTest, ADragInsideTheRangeFollowsTheFinger) {
  ScrollView view = list(1000);
  view.setYpos(200, 0);
  drag({160, 300}, upwards(10), false);
  EXPECT_DOUBLE_EQ(view.getYpos(), 300);
}

// From the very end, the 100 points of travel count for 40, hence 1040. The release starts the
// settling: at 200 ms the list is still on its way, and at 420 ms, a little over the 400, it must
// be exactly at the end.
TEST_F(ScrollTest, PastTheEndTheContentFollowsFortyPercentAndSettlesBackIn400Ms) {
  ScrollView view = list(1000);
  view.setYpos(1000, 0);
  drag({160, 300}, upwards(10));
  EXPECT_DOUBLE_EQ(view.getYpos(), 1040);
  until(clock.now() + 200);
  EXPECT_GT(view.getYpos(), 1000);
  until(clock.now() + 220);
  EXPECT_DOUBLE_EQ(view.getYpos(), 1000);
}

// With a scroll height of 0 the top is also the end, so the whole 50 points are past the range and
// the list must come back to 0.
TEST_F(ScrollTest, ContentThatFitsSettlesBackToTheTop) {
  ScrollView view = list(0);
  drag({160, 300}, upwards(5));
  EXPECT_DOUBLE_EQ(view.getYpos(), 50 * 0.4);  // the band takes 40 percent of the whole travel
  until(clock.now() + 420);
  EXPECT_DOUBLE_EQ(view.getYpos(), 0);
}

// The last move before the release is 20 points in one frame. The fling's first step is 0.8 of
// that, 16, and each later one 0.8 of the step before: 12.8, then 10.24.
TEST_F(ScrollTest, AFlickFlingsWithDecayingStepsThenStops) {
  ScrollView view = list(1000);
  view.setYpos(100, 0);
  drag({160, 300}, {{160, 290}, {160, 270}});
  std::vector<double> travelled;
  double last = view.getYpos();
  for (int i = 0; i < 4; ++i) {
    step();
    travelled.push_back(view.getYpos() - last);
    last = view.getYpos();
  }
  EXPECT_NEAR(travelled[0], 16, 1e-9);
  EXPECT_NEAR(travelled[1], 12.8, 1e-9);
  EXPECT_NEAR(travelled[2], 10.24, 1e-9);
  // Decay alone would still creep by about 0.01 points a frame after these 34 steps, so the exact
  // equality below holds only if the fling is ended outright.
  step(30);
  const double rest = view.getYpos();
  step(10);
  EXPECT_DOUBLE_EQ(view.getYpos(), rest);
  EXPECT_FALSE(view.moving());
}

// Here the finger goes down the screen, 15 points in all, and pulls the list above its top to a
// negative position. It must stay there for 40 frames, unlike the 50-point pull in the test of
// content that fits, which settles.
TEST_F(ScrollTest, AShortReleaseNeitherFlingsNorSettles) {
  ScrollView view = list(1000);
  drag({160, 300}, {{160, 305}, {160, 315}});
  const double pulled = view.getYpos();
  EXPECT_LT(pulled, 0);
  step(40);
  EXPECT_DOUBLE_EQ(view.getYpos(), pulled);
}

TEST_F(ScrollTest, ANewTouchStopsAFling) {
  ScrollView view = list(1000);
  view.setYpos(100, 0);
  drag({160, 300}, {{160, 290}, {160, 270}});
  step();
  // The drag has already ended its own touch, so this one gets a new id and counts as another
  // finger going down. The position is read after it and must then hold.
  ++touchId;
  touch(TouchPhase::began, {160, 300}, {160, 300});
  const double held = view.getYpos();
  step(5);
  EXPECT_DOUBLE_EQ(view.getYpos(), held);
}

// Seven or eight calls, one every five frames, fill only 35 to 40 of the 60 frames; the rest pass
// before the repeating starts. The finger reports a move each frame but stays one point from its
// start, which must not cancel the press.
TEST_F(ScrollTest, AHeldPressRepeatsEveryFiveFramesOnlyWithLongPressAndAHandler) {
  for (bool longPress : {false, true}) {
    ScrollView view = list(1000, longPress);
    int calls = 0;
    view.setLongFunc([&] { ++calls; });
    ++touchId;
    touch(TouchPhase::began, {160, 300}, {160, 300});
    for (int frame = 0; frame < 60; ++frame) {
      step();
      touch(TouchPhase::moved, {161, 300}, {160, 300});
    }
    touch(TouchPhase::ended, {161, 300}, {160, 300});
    if (longPress) {
      EXPECT_GE(calls, 7);
      EXPECT_LE(calls, 8);
    } else {
      EXPECT_EQ(calls, 0);
    }
    // Both rounds put their list at the same place, so the first is taken away before the second
    // is touched. It also goes before calls, which its handler refers to, leaves scope.
    view.node().remove();
  }
}

TEST_F(ScrollTest, AListRemovedInMidFlingStopsItsListeners) {
  ScrollView view = list(1000);
  view.setYpos(100, 0);
  drag({160, 300}, {{160, 290}, {160, 270}});
  step();
  // The fling is still running here. The two frames that follow give its listener the chance to
  // notice that the node has gone.
  view.node().remove();
  step(2);
  EXPECT_FALSE(view.moving());
}

class GaugeTest : public UiTest {};

// The bar is scaled about its middle, so its x must shift to hold the left edge at -50: at 50 of
// 100 it is 50 wide with x -25, and at 150 it is 150 wide with x 25. Zero and negative values keep
// a scale of 0.001 and hide the bar by alpha instead.
TEST_F(GaugeTest, TheBarGrowsFromTheLeftEdgeUncapped) {
  Node group = display.group();
  Gauge gauge = makeGauge(kit, group, 100, 4, {50, 50, 50, 255}, {255, 80, 0, 255});
  struct Case {
    double value, scale, alpha;
  };
  for (const Case& c : {Case{0, 0.001, 0}, Case{-5, 0.001, 0}, Case{50, 0.5, 1}, Case{100, 1, 1}, Case{150, 1.5, 1}}) {
    updateGauge(gauge, c.value, 100);
    EXPECT_DOUBLE_EQ(gauge.bar.xScale(), c.scale) << c.value;
    EXPECT_DOUBLE_EQ(gauge.bar.alpha(), c.alpha) << c.value;
    EXPECT_DOUBLE_EQ(gauge.bar.x() - 100 * c.scale / 2, -50) << c.value;
  }
}

// The second update names neither place nor colour, so both must be remembered. The left edge is
// at 20 - 50 = -30, and a quarter bar, 25 wide, has its middle 12.5 further on, at -17.5.
TEST_F(GaugeTest, AColourGivenOnceStaysAndAMoveShiftsTheLeftEdge) {
  Gauge gauge = makeGauge(kit, display.group(), 100, 4, {50, 50, 50, 255}, {255, 80, 0, 255});
  updateGauge(gauge, 50, 100, Point{20, 10}, Color{0, 255, 0, 255});
  updateGauge(gauge, 25, 100);
  EXPECT_EQ(gauge.bar.color(), (Color{0, 255, 0, 255}));
  EXPECT_DOUBLE_EQ(gauge.bar.x(), 20 - 50 + 12.5);
  EXPECT_DOUBLE_EQ(gauge.bar.y(), 10);
}

TEST_F(GaugeTest, PictureGaugesSpanTheirWidthAndIgnoreARemovedBar) {
  Gauge gauge = makeImgGauge(kit, display.group(), 70, 8);
  updateImgGauge(gauge, 1, 1, Point{0, 0});
  EXPECT_DOUBLE_EQ(gauge.bar.width() * gauge.bar.xScale(), 70);
  EXPECT_DOUBLE_EQ(gauge.bar.x(), 0);
  // Updating a gauge whose bar has gone must do nothing. The empty list of missing pictures also
  // shows that the gauge asked only for pictures the fixture knows.
  gauge.bar.remove();
  updateImgGauge(gauge, 1, 2);
  EXPECT_TRUE(missing.empty());
}

TEST_F(GaugeTest, APictureGaugeMovedByItsUpdateTakesItsGroundAndCapsAlong) {
  Gauge gauge = makeImgGauge(kit, display.group(), 130, 8);
  updateImgGauge(gauge, 0, 100, Point{161, 46});
  for (Node piece : {gauge.trough, gauge.caps, gauge.base}) {
    EXPECT_DOUBLE_EQ(piece.x(), 161);
    EXPECT_DOUBLE_EQ(piece.y(), 46);
  }
  // This update gives no point, so the gauge stays at 161. Its left edge is then half of 130 to
  // the left, at 96.
  updateImgGauge(gauge, 50, 100);
  EXPECT_DOUBLE_EQ(gauge.bar.x() - gauge.bar.width() * gauge.bar.xScale() / 2, 161 - 65);
}

class SpotlightTest : public UiTest {};

// The ignored second set would add 100, so an end taken from it would show in the count. The last
// remove finds nothing showing and must not call the end again.
TEST_F(SpotlightTest, RemoveCallsTheEndOnceAfterItsFade) {
  TutorialSpot spot(kit, display.group());
  int ended = 0;
  spot.set({160, 240}, {1.2, 1.2}, {}, [&] { ++ended; });
  spot.set({0, 0}, {1, 1}, {}, [&] { ended += 100; });  // ignored while one shows
  spot.remove();
  EXPECT_EQ(ended, 0);
  until(clock.now() + 120);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(spot.group().childCount(), 0);
  spot.remove(0);
  EXPECT_EQ(ended, 1);
}

TEST_F(SpotlightTest, AHintsWindowFollowsItsWordsFortyPointsLargerEachWay) {
  for (const std::string words : {"Tap", "Tap a place on the map\nto choose its stage.\nDrag to see more."}) {
    SCOPED_TRACE(words);
    Node group = display.group();
    const Node text = drawSpotMessage(kit, group, words, {160, 330}, 13);
    ASSERT_EQ(group.childCount(), 2);
    // The window is inserted before the words and so lies beneath them; its panel is its first
    // child. The 40 points are 20 on each side, as both share a centre.
    const Node panel = group.child(0).child(0);
    const Bounds said = text.contentBounds();
    const Bounds frame = panel.contentBounds();
    EXPECT_NEAR(frame.width(), said.width() + 40, 0.01);
    EXPECT_NEAR(frame.height(), said.height() + 40, 0.01);
    EXPECT_NEAR(frame.centre().x, 160, 0.01);
    EXPECT_NEAR(frame.centre().y, 330, 0.01);
    EXPECT_NEAR(said.centre().y, 330, 0.5);
    EXPECT_EQ(panel.color(), (Color{0, 0, 0, 200}));
    group.remove();
  }
}

TEST_F(SpotlightTest, ASpotGoneWhileItFadesCallsItsOwnerNoMore) {
  // Its owner, a screen, is gone with it: neither the fade-in's nor the removal's end may reach it.
  for (const bool removing : {false, true}) {
    SCOPED_TRACE(removing ? "fading out" : "fading in");
    int calls = 0;
    {
      // The inner block destroys the spot before the clock moves, so whichever fade was started is
      // still pending when it goes.
      TutorialSpot spot(kit, display.group());
      spot.set(
          {160, 240}, {1, 1}, [&](Node) { ++calls; }, [&] { ++calls; });
      if (removing) spot.remove();
    }
    until(clock.now() + 200);
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(SpotlightTest, ASpotSetDuringAnotherRemovalKeepsItsOwnEnd) {
  TutorialSpot spot(kit, display.group());
  std::vector<std::string> ended;
  spot.set({160, 240}, {1, 1}, {}, [&] { ended.push_back("first"); });
  // The first spot is still fading out when the second is set, and that set is accepted, unlike
  // one made while a spot shows. Each removal must therefore call the end of its own spot, and
  // clear only its own cover.
  spot.remove();
  spot.set({100, 100}, {1, 1}, {}, [&] { ended.push_back("second"); });
  until(clock.now() + 200);
  EXPECT_THAT(ended, ElementsAre("first"));
  EXPECT_TRUE(spot.shown());
  EXPECT_EQ(spot.group().childCount(), 1);
  spot.remove(0);
  EXPECT_THAT(ended, ElementsAre("first", "second"));
}

// Its words come when the cover has faded in; a spot taken away (or replaced) before then must not add them, as
// nothing would take them away again.
TEST_F(SpotlightTest, ASpotTakenAwayWhileItFadesInLeavesNoWords) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "removed");
    TutorialSpot spot(kit, display.group());
    std::vector<std::string> drawn;
    spot.set({160, 240}, {1, 1}, [&](Node group) {
      drawn.push_back("first");
      // This rect stands for the words. If the first spot's callback still ran after the removal,
      // it would show both in drawn and as an extra child in the group.
      group.insert(display.rect(0, 0, 10, 10));
    });
    until(clock.now() + 50);
    spot.remove();
    if (replaced) spot.set({100, 100}, {1, 1}, [&](Node) { drawn.push_back("second"); });
    until(clock.now() + 300);
    EXPECT_EQ(drawn, replaced ? std::vector<std::string>{"second"} : std::vector<std::string>{});
    EXPECT_EQ(spot.group().childCount(), replaced ? 1 : 0);
  }
}

TEST_F(SpotlightTest, WithoutAHoleATapAnywhereCloses) {
  TutorialSpot spot(kit, display.group());
  int ended = 0;
  spot.set({0, 0}, {1, 1}, {}, [&] { ++ended; }, {.noMask = true, .alpha = 0.8});
  until(150);
  tap({30, 400});
  until(clock.now() + 120);
  EXPECT_EQ(ended, 1);
}

TEST_F(SpotlightTest, TouchesReachTheControlThroughTheHoleOnlyWhereverTheHoleLies) {
  // A hole near a corner leaves the screen beyond the mask picture covered too.
  for (Point hole : {Point{160, 240}, Point{30, 450}, Point{300, 20}}) {
    SCOPED_TRACE(testing::Message() << hole.x << ", " << hole.y);
    Node layer = display.group();
    int reached = 0;
    Node control = display.rect(0, 0, 320, 480);
    layer.insert(control);
    // The control fills the canvas under the cover and takes each tap it gets, so reached counts
    // exactly the taps let through.
    control.onTap([&](const TapEvent&) { return ++reached > 0; });
    TutorialSpot spot(kit, display.group());
    spot.set(hole, {1.2, 1.2});
    until(clock.now() + 150);
    tap(hole);
    // Towards the middle of the canvas, so that the second tap stays on it: from x 30 it lands at
    // 75, from 300 at 255. The fixture's hole has a radius of 40, or 48 at scale 1.2, so 45 points
    // away is inside and 70 is outside.
    const double inwards = hole.x < 160 ? 1 : -1;
    tap({hole.x + 45 * inwards, hole.y});  // inside the hole at this scale
    EXPECT_EQ(reached, 2);
    for (Point away : {Point{5, 5}, Point{315, 475}, Point{hole.x + 70 * inwards, hole.y},
                       Point{160, hole.y < 240 ? 470.0 : 10.0}}) {
      tap(away);
    }
    EXPECT_EQ(reached, 2);
    spot.remove(0);
    layer.remove();
  }
}

TEST_F(ScrollTest, AMaskedListShowsAndPassesTouchesOnlyInsideItsArea) {
  Node holder = display.group();
  holder.at(0, 40);
  Node rows = display.group();
  std::vector<int> tapped;
  for (int i = 0; i < 10; ++i) {
    Node row = display.rect(20, i * 50.0, 280, 48);
    rows.insert(row);
    row.onTap([&tapped, i](const TapEvent&) {
      tapped.push_back(i);
      return true;
    });
  }
  ScrollView view = makeScrollView(
      kit, {.content = rows, .centreX = 160, .centreY = 100, .width = 280, .height = 200, .scrollHeight = 300});
  holder.insert(view.node());
  // The area is given in the holder's own coordinates, the same as the list's, so both shift down
  // together by the holder's 40 points.
  maskToArea(holder, 160, 100, 280, 200);
  // On the canvas the area runs from y 40 to 240: rows 0 to 3 show.
  for (double y : {45.0, 230.0, 260.0, 20.0, 400.0}) tap({160, y});
  // The taps at 45 and 230 fall 5 and 190 points into the list, on rows 0 and 3. Those at 260 and
  // 400 would hit rows 4 and 7, which lie below the area, and 20 is above it.
  EXPECT_THAT(tapped, ElementsAre(0, 3));
  tapped.clear();
  tap({15, 60});  // beside the area, on no row
  tap({305, 60});
  EXPECT_TRUE(tapped.empty());
}

}  // namespace
}  // namespace hm::test
