// The shop's drag window and the scroll test page's variant of it.
#include <gmock/gmock.h>

#include "core/net/loading_cover.h"
#include "core/ui/drag_window.h"
#include "core/ui/scroll_test_page.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

// window() points area and content at the newest window, so a test that makes a second one checks
// that one from then on.
class DragWindowTest : public UiTest {
 protected:
  // Content at the origin, dragged on a full-screen area beneath it.
  DragWindow window(DragAxes axes, DragLimits limits) {
    Node layer = display.group();
    area = display.rect(0, 0, 320, 480);
    layer.insert(area);
    content = display.group();
    layer.insert(content);
    return makeScrollWindow(kit, content, axes, area, limits);
  }
  // One move event a frame, each `by` from the last.
  void pull(Point by, int moves, bool release = true) {
    // Positions are absolute and start from (160, 240), so move i lies i times `by` away.
    std::vector<Point> path;
    for (int i = 1; i <= moves; ++i) path.push_back({160 + by.x * i, 240 + by.y * i});
    drag({160, 240}, path, release);
  }

  Node area;
  Node content;
};

TEST_F(DragWindowTest, TheContentFollowsAtHalfTheFingersSpeedAlongItsAxesOnly) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 100, .disable_y_down = -100});
  // Four moves of 10 take the finger 40 points down and the content 20. The 8 points sideways in
  // each move are dropped because only y is dragged.
  pull({8, 10}, 4, false);
  EXPECT_DOUBLE_EQ(content.y(), 20);
  EXPECT_DOUBLE_EQ(content.x(), 0);

  DragWindow both = window(
      DragAxes::both, {.disable_x_top = 100, .disable_x_down = -100, .disable_y_top = 100, .disable_y_down = -100});
  pull({8, -10}, 4, false);
  EXPECT_DOUBLE_EQ(content.x(), 16);
  EXPECT_DOUBLE_EQ(content.y(), -20);
}

TEST_F(DragWindowTest, PastALimitTheContentGoesFifteenPointsAndIsBackOnRelease) {
  struct Case {
    Point by;
    Point held;
    Point released;
  };
  // Ten moves of 20 would bring the content to 100, but it is held at 30 + 15 = 45 and returns to
  // 30. Upwards it is held at -150 - 15 = -165. With both x limits at 0, it can move sideways only
  // by the 15 points of give.
  for (const Case& c :
       {Case{{0, 20}, {0, 45}, {0, 30}}, Case{{0, -40}, {0, -165}, {0, -150}}, Case{{30, 0}, {15, 0}, {0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.by.x << ", " << c.by.y);
    DragWindow drag =
        window(DragAxes::both, {.disable_x_top = 0, .disable_x_down = 0, .disable_y_top = 30, .disable_y_down = -150});
    pull(c.by, 10, false);
    EXPECT_DOUBLE_EQ(content.x(), c.held.x);
    EXPECT_DOUBLE_EQ(content.y(), c.held.y);
    touch(TouchPhase::ended, {160, 240}, {160, 240});
    EXPECT_DOUBLE_EQ(content.x(), c.released.x);
    EXPECT_DOUBLE_EQ(content.y(), c.released.y);
    step(30);
    EXPECT_DOUBLE_EQ(content.y(), c.released.y);  // no glide after a snap back
    // Removes this case's content and area, so the next case's window does not share the screen
    // with them.
    drag.timerCancel();
  }
}

TEST_F(DragWindowTest, AfterReleaseTheContentGlidesEachTenMillisecondsLosingATenthUntilBelowAFifth) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 1000, .disable_y_down = -1000});
  pull({0, 20}, 3);  // the last step is 10 points
  const double released = content.y();
  const double start = clock.now();
  // Whatever the frames, the n-th step falls due n x 10 ms after release and adds 10 x 0.9^(n-1).
  for (int frame = 0; frame < 6; ++frame) {
    step();
    // The small addition keeps an elapsed time that rounding has left just under a multiple of 10
    // ms from losing a step.
    const double steps = std::floor((clock.now() - start) / 10 + 1e-9);
    EXPECT_NEAR(content.y() - released, 100 * (1 - std::pow(0.9, steps)), 1e-9) << steps;
  }
  // 10 x 0.9^n falls below 0.2 after 38 steps; the whole glide is 10 (1 - 0.9^38) / 0.1.
  until(start + 2000);
  EXPECT_NEAR(content.y() - released, 100 * (1 - std::pow(0.9, 38)), 1e-6);
  EXPECT_FALSE(drag.moving());
}

TEST_F(DragWindowTest, AGlideRestsAtTheLimitItReaches) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 40, .disable_y_down = -40});
  // The drag leaves the content at 30 with a last step of 10, so the glide's first step already
  // reaches 40. Without the limit it would run on to about 128.
  pull({0, 20}, 3);
  EXPECT_DOUBLE_EQ(content.y(), 30);
  until(clock.now() + 500);
  EXPECT_DOUBLE_EQ(content.y(), 40);
  EXPECT_FALSE(drag.moving());
}

TEST(SnapBack, TakesNoTimeUnderFiftyPointsElseTwoHundredMillisecondsForEveryFifteen) {
  // The sign does not matter: 60 / 15 = 4 lots of 200 ms make 800, and 150 / 15 = 10 lots make
  // 2000.
  for (auto [distance, ms] :
       std::vector<std::pair<double, double>>{{0, 0}, {49.9, 0}, {-30, 0}, {60, 800}, {-150, 2000}}) {
    EXPECT_DOUBLE_EQ(snapBackMs(distance), ms) << distance;
  }
}

TEST_F(DragWindowTest, ContentFarPastANewLimitSnapsBackWithAnEaseOut) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 0, .disable_y_down = -300});
  drag.changeParams({.y = -300});
  // Moving the limit does not move the content, which stays at -300 until a touch is released.
  drag.changeParams({.disable_y_down = -150});
  tap({160, 240});  // let go 150 points past the limit
  EXPECT_DOUBLE_EQ(content.y(), -300);
  const double start = clock.now();
  until(start + 400);
  // 400 ms is a fifth of the 2000 ms. At an even pace the content would have covered 30 of the 150
  // points, but more than 90 are expected.
  EXPECT_GT(content.y(), -300 + 150 * 0.6);  // an ease-out covers most of the way early
  EXPECT_LT(content.y(), -150);
  // The extra 20 ms leave room for the frame in which the move ends.
  until(start + snapBackMs(150) + 20);
  EXPECT_DOUBLE_EQ(content.y(), -150);
}

TEST_F(DragWindowTest, ChangeParamsMovesTheContentAtOnceOrOverTwoHundredMilliseconds) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 0, .disable_y_down = -300});
  drag.changeParams({.y = -120});
  EXPECT_DOUBLE_EQ(content.y(), -120);
  const double start = clock.now();
  // With effect the content travels to its new place, so halfway through it has to lie strictly
  // between the two values.
  drag.changeParams({.y = -20, .effect = true});
  until(start + 100);
  EXPECT_GT(content.y(), -120);
  EXPECT_LT(content.y(), -20);
  until(start + 210);
  EXPECT_DOUBLE_EQ(content.y(), -20);
}

TEST_F(DragWindowTest, TimerCancelStopsTheGlideAndRemovesContentAndArea) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 1000, .disable_y_down = -1000});
  Node row = display.rect(0, 0, 10, 10);
  content.insert(row);
  pull({0, 20}, 3);
  // One frame puts the glide under way, so the cancel has something to stop.
  step();
  EXPECT_TRUE(drag.moving());
  drag.timerCancel();
  EXPECT_FALSE(drag.moving());
  EXPECT_FALSE(content.live());
  EXPECT_FALSE(area.live());
  EXPECT_FALSE(row.live());
  // Frames after the cancel have to pass without the glide reaching for the removed nodes.
  step(20);
}

TEST_F(DragWindowTest, ContentRemovedInMidGlideEndsTheGlide) {
  DragWindow drag = window(DragAxes::y, {.disable_y_top = 1000, .disable_y_down = -1000});
  pull({0, 20}, 3);
  step();
  // Here the content goes without timerCancel, so the glide has to notice by itself that its node
  // is gone and stop.
  content.remove();
  step(5);
  EXPECT_FALSE(drag.moving());
}

// Shows nothing and only counts the calls, so a test can tell which of them the page made.
class NoCover : public LoadingCover {
 public:
  void playFunc() override { ++plays; }
  void noimgPlayFunc() override { ++quietPlays; }
  void stopFunc() override { ++stops; }
  int plays = 0, quietPlays = 0, stops = 0;
};

class ScrollTestPageTest : public UiTest {
 protected:
  void SetUp() override { resources.pixels["image/ui/general/bar_400x110.png"] = {400, 110}; }
  Node camera = display.group();
  NoCover cover;
  Lifetime visit{lifetimes};
};

TEST_F(ScrollTestPageTest, TheBarDragsBetweenThirtyAndMinusThreeHundredWithAFifteenPointEdge) {
  ScrollTestPage page(kit, camera, cover, visit.id());
  EXPECT_EQ(cover.plays, 0);  // the cover never shows
  EXPECT_EQ(cover.stops, 1);
  Node buttons = page.buttons();
  ASSERT_EQ(buttons.childCount(), 1);
  EXPECT_DOUBLE_EQ(buttons.child(0).y(), 190);

  // The tinted area, centred at (160, 200), 150 x 400, lies beneath the bar.
  Node area = buttons.parent().child(0);
  EXPECT_EQ(area.color(), (Color{100, 0, 0, 100}));
  EXPECT_DOUBLE_EQ(area.width(), 150);
  EXPECT_DOUBLE_EQ(area.height(), 400);
  EXPECT_DOUBLE_EQ(area.x(), 160);
  EXPECT_DOUBLE_EQ(area.y(), 200);

  std::vector<Point> down, up;
  // The finger travels 200 points, which at half speed would be 100; the content is held at 30 +
  // 15 = 45 instead.
  for (int i = 1; i <= 10; ++i) down.push_back({160, 200 + 20.0 * i});
  drag({160, 200}, down, false);
  EXPECT_DOUBLE_EQ(buttons.y(), 45);
  touch(TouchPhase::ended, down.back(), {160, 200});
  EXPECT_DOUBLE_EQ(buttons.y(), 30);

  // The finger travels 800 points up, worth 400 from y 30, which is far enough to pass -300 and
  // the 15 points beyond it.
  for (int i = 1; i <= 40; ++i) up.push_back({160, 380 - 20.0 * i});
  drag({160, 380}, up, false);
  EXPECT_DOUBLE_EQ(buttons.y(), -315);  // the bottom limit moved on from -150 to -300
  touch(TouchPhase::ended, up.back(), {160, 380});
  EXPECT_DOUBLE_EQ(buttons.y(), -300);
  // Outside the area nothing drags.
  drag({20, 200}, {{20, 260}, {20, 300}});
  EXPECT_DOUBLE_EQ(buttons.y(), -300);
}

TEST_F(ScrollTestPageTest, TheVariantGlidesInStepsOfEightMillisecondsAndAThirdUntilItsLifetimeEnds) {
  auto page = std::make_unique<ScrollTestPage>(kit, camera, cover, visit.id());
  Node buttons = page->buttons();
  drag({160, 200}, {{160, 190}, {160, 180}});  // the last step is -5
  const double released = buttons.y();
  EXPECT_DOUBLE_EQ(released, -10);
  const double start = clock.now();
  // Steps fall due every 8.333 ms from the page's start, whatever the frame: count them in a hundred milliseconds.
  until(start + 100);
  const double moved = buttons.y() - released;
  // Finds the number of steps from the distance: n steps starting at -5 add up to -50 (1 - 0.9^n),
  // so 1 + moved / 50 is 0.9^n. The next check fails if the distance does not fit a whole number
  // of steps.
  const int steps = static_cast<int>(std::round(std::log(1 + moved / 50) / std::log(0.9)));
  EXPECT_NEAR(moved, -50 * (1 - std::pow(0.9, steps)), 1e-9);
  // 100 / 8.333 is 12 steps. One either way is allowed because the steps are timed from the page's
  // start and not from the release.
  EXPECT_THAT(steps, testing::AllOf(testing::Ge(11), testing::Le(13)));

  // Destroying the page takes its nodes off the camera. The frames after the visit's end then have
  // to run without the page.
  page.reset();
  EXPECT_EQ(camera.childCount(), 0);
  visit.end();
  step(30);
}

}  // namespace
}  // namespace hm::test
