/*
 * Sends made-up touches through a Display and checks which objects hear of them, in what order,
 * and when a tap follows. Handlers append to one shared log, so a single comparison covers both
 * who was called and the sequence. A touch goes to the objects under the point from the top down,
 * unless objects have taken focus, and it stops once a handler consumes it. The later tests ask
 * hitTest directly how visibility, rotation, shape and masks decide what lies under a point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_resources.h"
#include "platform/display.h"

namespace hm {
namespace {

using test::FakeResources;
using testing::ElementsAre;

// The display is built on resources, so resources must be declared before it.
class Touch : public testing::Test {
 protected:
  FakeResources resources;
  Display display{resources};
  std::vector<std::string> log;

  // Logs each phase it gets as "name:phase" and consumes when told.
  Node& listen(Node& node, std::string name, bool consumes = false) {
    // The name is captured by value because the handler runs long after this call returns.
    node.onTouch([this, name, consumes](const TouchEvent& e) {
      // Indexed by the phase's number, so the names must stay in the order of TouchPhase.
      static constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(name + ":" + kPhases[static_cast<int>(e.phase)]);
      return consumes;
    });
    return node;
  }

  // Consumes by default, unlike listen, so a tap stops at the first such object unless a test says
  // otherwise.
  Node& listenTaps(Node& node, std::string name, bool consumes = true) {
    node.onTap([this, name, consumes](const TapEvent&) {
      log.push_back(name + ":tap");
      return consumes;
    });
    return node;
  }

  // The caller gives the start point and must repeat it in each phase of one touch. A new id
  // stands for a new touch. The result tells whether an object consumed it.
  bool touch(TouchPhase phase, double x, double y, Point start, std::int64_t id = 1, double time = 0) {
    return display.dispatchTouch(
        {.phase = phase, .x = x, .y = y, .xStart = start.x, .yStart = start.y, .time = time, .id = id});
  }

  // A press and release at one point.
  void press(double x, double y, std::int64_t id = 1, double time = 0) {
    // Start and end are the same point and 100 apart in time, so the pair counts as a tap and not
    // as a drag.
    touch(TouchPhase::began, x, y, {x, y}, id, time);
    touch(TouchPhase::ended, x, y, {x, y}, id, time + 100);
  }
};

TEST_F(Touch, GoesTopDownThroughEachObjectAndItsGroups) {
  Node panel = display.group();
  Node back = display.rect(0, 0, 100, 100);
  Node button = display.group();
  Node face = display.rect(10, 10, 20, 20);
  Node label = display.text("ok", {.size = 10});
  label.at(20, 20);
  // Later siblings lie on top: label over face within button, and button over back within panel.
  button.insert(face).insert(label);
  panel.insert(back).insert(button);
  listen(panel, "panel");
  listen(back, "back");
  listen(button, "button");
  listen(face, "face");
  listen(label, "label");
  display.stage().onTouch([this](const TouchEvent&) {
    log.push_back("stage");
    return false;
  });

  EXPECT_FALSE(touch(TouchPhase::began, 20, 20, {20, 20}));
  // The label and its groups up to the stage; then the face and the back, whose groups were already reached.
  EXPECT_THAT(log, ElementsAre("label:began", "button:began", "panel:began", "stage", "face:began", "back:began"));
}

TEST_F(Touch, ConsumedTouchGoesNoFurtherAndUnconsumedReachesTheScene) {
  Node back = display.rect(0, 0, 100, 100);
  Node front = display.rect(0, 0, 50, 50);
  listen(back, "back");
  listen(front, "front", true);
  display.onUnconsumedTouch([this](const TouchEvent&) {
    log.push_back("scene");
    return true;
  });

  EXPECT_TRUE(touch(TouchPhase::began, 10, 10, {10, 10}));
  // The point (80, 80) misses front, back declines, and the scene gets the touch; (200, 200) hits
  // nothing and goes straight there. Both return false although the scene's handler returns true,
  // so that answer does not count as consuming.
  EXPECT_FALSE(touch(TouchPhase::began, 80, 80, {80, 80}, 2));
  EXPECT_FALSE(touch(TouchPhase::began, 200, 200, {200, 200}, 3));
  EXPECT_THAT(log, ElementsAre("front:began", "back:began", "scene", "scene"));
}

TEST_F(Touch, ObjectsThatTookFocusInOneBeganGetTheLaterPhasesInOrder) {
  Node list = display.group();
  Node row = display.rect(0, 0, 100, 100);
  Node button = display.rect(10, 10, 20, 20);
  list.insert(row).insert(button);
  Node elsewhere = display.rect(200, 200, 50, 50);
  listen(elsewhere, "elsewhere");
  button.onTouch([this, button](const TouchEvent& e) {
    log.push_back("button");
    // The list takes focus in the same began, which adds to the button's focus and does not
    // replace it. Both then get every later phase, the button first as in the first pass.
    if (e.phase == TouchPhase::began) display.setFocus(button);
    return false;
  });
  list.onTouch([this, list](const TouchEvent& e) {
    log.push_back("list");
    if (e.phase == TouchPhase::began) display.setFocus(list);
    return false;
  });

  touch(TouchPhase::began, 20, 20, {20, 20});
  // Off both of them, over another object: still only the focused ones.
  touch(TouchPhase::moved, 220, 220, {20, 20});
  touch(TouchPhase::ended, 220, 220, {20, 20});
  EXPECT_THAT(log, ElementsAre("button", "list", "button", "list", "button", "list"));

  // The focus ended with the touch.
  log.clear();
  // The same spot under a new id reaches the object there, which it could not while the others
  // held focus.
  touch(TouchPhase::began, 220, 220, {220, 220}, 2);
  EXPECT_THAT(log, ElementsAre("elsewhere:began"));
}

TEST_F(Touch, ReleasedFocusGoesBackToTopDown) {
  Node a = display.rect(0, 0, 50, 50);
  Node b = display.rect(100, 0, 50, 50);
  listen(b, "b");
  a.onTouch([this, a](const TouchEvent& e) {
    log.push_back("a");
    // An empty Node releases the focus. The first move, at x 110, still goes to a because it is
    // focused, and there a lets go; the second, at 120, is looked up by position and finds b.
    display.setFocus(e.phase == TouchPhase::began ? a : Node{});
    return true;
  });
  touch(TouchPhase::began, 10, 10, {10, 10});
  touch(TouchPhase::moved, 110, 10, {10, 10});
  touch(TouchPhase::moved, 120, 10, {10, 10});
  EXPECT_THAT(log, ElementsAre("a", "a", "b:moved"));
}

TEST_F(Touch, HandlersMayRemoveTheirObjectOrItsGroups) {
  Node popup = display.group();
  Node button = display.rect(0, 0, 50, 50);
  popup.insert(button);
  listen(popup, "popup");
  // The handler holds its own copy of the popup handle. Removing the group takes the button with
  // it, so both handles turn false in the middle of the dispatch.
  button.onTouch([this, popup](const TouchEvent&) mutable {
    log.push_back("button");
    popup.remove();
    return false;
  });
  Node beneath = display.rect(0, 0, 50, 50);
  beneath.toBack();
  listen(beneath, "beneath");

  touch(TouchPhase::began, 10, 10, {10, 10});
  // The popup was next in line but is gone by its turn, so it logs nothing; the touch carries on
  // to the object beneath.
  EXPECT_THAT(log, ElementsAre("button", "beneath:began"));
  EXPECT_FALSE(button);
  EXPECT_FALSE(popup);

  // A focused object that removes itself leaves nothing behind to call.
  Node self = display.rect(0, 0, 50, 50);
  self.onTouch([this, self](const TouchEvent& e) mutable {
    log.push_back("self");
    if (e.phase == TouchPhase::began) {
      display.setFocus(self);
    } else {
      self.remove();
    }
    return true;
  });
  log.clear();
  touch(TouchPhase::began, 10, 10, {10, 10}, 2);
  // This move reaches self through its focus and makes it remove itself. The next one finds no
  // focus and is looked up by position.
  touch(TouchPhase::moved, 12, 10, {10, 10}, 2);
  touch(TouchPhase::moved, 14, 10, {10, 10}, 2);
  EXPECT_THAT(log, ElementsAre("self", "self", "beneath:moved"));
}

TEST_F(Touch, TapFollowsTheEndedTouchAndPassesSurfacesThatOnlyTouch) {
  Node button = display.rect(0, 0, 50, 50);
  listenTaps(button, "button");
  Node surface = display.rect(0, 0, 100, 100);
  listen(surface, "surface", true);

  // The surface consumes both phases, yet the tap is passed down separately and skips it because
  // it has no tap handler.
  press(20, 20);
  EXPECT_THAT(log, ElementsAre("surface:began", "surface:ended", "button:tap"));
}

TEST_F(Touch, TapGoesDownUntilConsumed) {
  Node low = display.rect(0, 0, 50, 50);
  Node mid = display.rect(0, 0, 50, 50);
  Node top = display.rect(0, 0, 50, 50);
  listenTaps(low, "low");
  listenTaps(mid, "mid");
  listenTaps(top, "top", false);
  // The top one declines, mid consumes, and low never hears of it.
  press(20, 20);
  EXPECT_THAT(log, ElementsAre("top:tap", "mid:tap"));
}

TEST_F(Touch, NoTapAfterADragEvenBackToTheStart) {
  Node button = display.rect(0, 0, 100, 100);
  listenTaps(button, "button");
  touch(TouchPhase::began, 20, 20, {20, 20});
  // Moving 40 away rules out a tap for good, even though the release is back at the start: the
  // whole path counts, not just its ends. The second touch is cancelled, which gives no tap
  // either.
  touch(TouchPhase::moved, 60, 20, {20, 20});
  touch(TouchPhase::ended, 20, 20, {20, 20});
  touch(TouchPhase::began, 20, 20, {20, 20}, 2);
  touch(TouchPhase::cancelled, 20, 20, {20, 20}, 2);
  EXPECT_TRUE(log.empty());
  // A small wobble is still a tap.
  touch(TouchPhase::began, 20, 20, {20, 20}, 3);
  // The offset of 6 and 4 is about 7.2 from the start, near enough to remain a tap.
  touch(TouchPhase::moved, 26, 24, {20, 20}, 3);
  touch(TouchPhase::ended, 26, 24, {20, 20}, 3);
  EXPECT_THAT(log, ElementsAre("button:tap"));
}

TEST_F(Touch, QuickSecondTapCountsAsDouble) {
  Node button = display.rect(0, 0, 100, 100);
  std::vector<int> counts;
  button.onTap([&](const TapEvent& e) {
    counts.push_back(e.numTaps);
    return true;
  });
  // The second press comes 200 after the first and 2 away, so it counts as 2. The third comes much
  // later, and the count starts again at 1.
  press(20, 20, 1, 0);
  press(22, 20, 2, 200);
  press(22, 20, 3, 2000);
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

// The first fields set up an object inside a group; touchable is the expected outcome.
struct HiddenCase {
  const char* name;
  double alpha;
  bool visible;
  double groupAlpha;
  bool hitTestable;
  bool touchable;
};

class HiddenObjects : public Touch, public testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenObjects, TakeTouchesOnlyWhenShownOrHitTestable) {
  const HiddenCase& c = GetParam();
  Node group = display.group().alpha(c.groupAlpha);
  // A colour alpha of 1 in 255 is still a surface.
  Node rect = display.rect(0, 0, 50, 50).color({0, 0, 0, 1}).alpha(c.alpha).visible(c.visible);
  // Being hit-testable overrides a zero alpha or invisibility, including a zero alpha on the group
  // around it.
  rect.hitTestable(c.hitTestable);
  group.insert(rect);
  // A hit lists the rect alone: the group around it is not an entry of its own.
  EXPECT_EQ(display.hitTest({10, 10}).size(), c.touchable ? 1u : 0u);
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HiddenObjects,
                         testing::Values(HiddenCase{"shown", 1, true, 1, false, true},
                                         HiddenCase{"faint", 0.01, true, 1, false, true},
                                         HiddenCase{"clear", 0, true, 1, false, false},
                                         HiddenCase{"invisible", 1, false, 1, false, false},
                                         HiddenCase{"clearGroup", 1, true, 0, false, false},
                                         HiddenCase{"clearButHitTestable", 0, true, 1, true, true},
                                         HiddenCase{"invisibleButHitTestable", 1, false, 1, true, true},
                                         HiddenCase{"clearGroupHitTestable", 1, true, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touch, HitShapeFollowsTheTransformedBox) {
  Node rect = display.rect(0, 0, 100, 10);
  // Placed by its centre and turned, the box covers x 95 to 105 and y 50 to 150. So (102, 140) is
  // inside and (140, 102) is not, the reverse of the unturned box.
  rect.at(100, 100).rotation(90);
  EXPECT_EQ(display.hitTest({102, 140}).size(), 1u);
  EXPECT_TRUE(display.hitTest({140, 102}).empty());
  // A circle takes touches on its disc, not its box's corners.
  rect.remove();
  display.circle(100, 100, 10);
  // (106, 106) is about 8.5 from the centre, inside the radius of 10. (109, 109) is about 12.7
  // away, though still within the bounding box.
  EXPECT_EQ(display.hitTest({106, 106}).size(), 1u);
  EXPECT_TRUE(display.hitTest({109, 109}).empty());
}

TEST_F(Touch, MaskLetsTouchesThroughItsTransparentPart) {
  // The mask's disc of radius 10, moved 20 right and doubled: opaque within 20 of (20, 0) from the centre.
  Node masked = display.rect(0, 0, 100, 100).mask({.path = "disc_mask.png"}, 20, 0, 2, 2);
  Node beneath = display.rect(0, 0, 100, 100);
  beneath.toBack();
  // The mask's centre lies at (70, 50). The point at x 85 is 15 from it and hits both objects,
  // topmost first; x 45 is 25 away, so the touch passes to the one beneath.
  EXPECT_THAT(display.hitTest({85, 50}), ElementsAre(masked, beneath));
  EXPECT_THAT(display.hitTest({45, 50}), ElementsAre(beneath));
}

TEST_F(Touch, MaskedGroupHidesItsChildrensTouches) {
  // The mask is centred on the group at (50, 50) with radius 10, while the child covers 0 to 100.
  // (55, 55) is about 7 away and hits; (70, 50) is 20 away and is hidden, though well inside the
  // child.
  Node group = display.group().at(50, 50).mask({.path = "disc_mask.png"});
  Node child = display.rect(-50, -50, 100, 100);
  group.insert(child);
  EXPECT_THAT(display.hitTest({55, 55}), ElementsAre(child));
  EXPECT_TRUE(display.hitTest({70, 50}).empty());
}

}  // namespace
}  // namespace hm
