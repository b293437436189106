/*
 * Checks the display tree's geometry, stacking order and handle lifetimes through the Node handles
 * that a Display gives out. The fixture builds its Display on a FakeResources, whose fixed picture
 * sizes and half-size-wide letters let the expected numbers be worked out by hand. GoogleTest
 * makes a new fixture for each test, so the stage starts empty and slot counts start afresh.
 * Objects land on the stage when made and move into a group by insert, after which the group's
 * position, turn and scale shape their canvas bounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_resources.h"
#include "platform/display.h"
#include "platform/display_transform.h"

namespace hm {
namespace {

using test::FakeResources;

// Turning by sines and cosines leaves tiny rounding errors, so the edges are compared within 1e-9
// rather than exactly.
void expectBounds(const Bounds& actual, const Bounds& expected) {
  EXPECT_NEAR(actual.xMin, expected.xMin, 1e-9);
  EXPECT_NEAR(actual.yMin, expected.yMin, 1e-9);
  EXPECT_NEAR(actual.xMax, expected.xMax, 1e-9);
  EXPECT_NEAR(actual.yMax, expected.yMax, 1e-9);
}

class DisplayTree : public testing::Test {
 protected:
  // Declared before the display, which is constructed from it and destroyed ahead of it.
  FakeResources resources;
  Display display{resources};
};

TEST_F(DisplayTree, RectangleIsMadeByItsCornerAndPlacedByItsCentre) {
  Node rect = display.rect(10, 20, 100, 40);
  EXPECT_EQ(rect.x(), 60);
  EXPECT_EQ(rect.y(), 40);
  expectBounds(rect.contentBounds(), {10, 20, 110, 60});
  // With the anchor at the top left corner, the position names that corner instead of the centre,
  // so (10, 20) gives the same box as before.
  rect.anchor(0, 0).at(10, 20);
  expectBounds(rect.contentBounds(), {10, 20, 110, 60});
}

TEST_F(DisplayTree, ShapesAndPicturesTakeTheirSizes) {
  Node hero = display.image({.path = "hero.png"});
  EXPECT_EQ(hero.width(), 40);
  EXPECT_EQ(hero.height(), 60);
  EXPECT_FALSE(display.image({.path = "missing.png"}));
  // One missing frame is enough to refuse the whole book; the caller gets an empty handle.
  EXPECT_FALSE(display.flipBook({{.path = "frame1.png"}, {.path = "missing.png"}}));

  Node book = display.flipBook({{.path = "frame1.png"}, {.path = "frame2.png"}});
  EXPECT_EQ(book.frameCount(), 2);
  // A frame number past the end is accepted and brought back into range: 3 in a book of 2 shows
  // frame 1.
  EXPECT_EQ(book.showFrame(3).frame(), 1);

  Node circle = display.circle(50, 50, 10);
  expectBounds(circle.contentBounds(), {40, 40, 60, 60});
  // The points are offsets from (100, 100), which need not be the middle of their box: y runs from
  // -5 to 15, so the box covers 95 to 115.
  Node polygon = display.polygon(100, 100, {{-10, -5}, {10, -5}, {0, 15}});
  expectBounds(polygon.contentBounds(), {90, 95, 110, 115});
  // A line sits at its first point, and its width is the horizontal reach of 30, not the length of
  // 50.
  Node line = display.line({0, 0}, {30, 40}, 2);
  EXPECT_EQ(line.x(), 0);
  EXPECT_EQ(line.width(), 30);
}

TEST_F(DisplayTree, TextIsMeasuredOrTakesItsBox) {
  Node plain = display.text("abcd", {.size = 10});
  EXPECT_EQ(plain.width(), 20);
  EXPECT_EQ(plain.height(), 10);
  // 40 points of text wrapped in 15: three lines of 10.
  Node wrapped = display.text("abcdefgh", {.size = 10, .boxWidth = 15});
  EXPECT_EQ(wrapped.width(), 15);
  EXPECT_EQ(wrapped.height(), 30);
  Node boxed = display.text("ab", {.size = 10, .boxWidth = 50, .boxHeight = 70});
  EXPECT_EQ(boxed.height(), 70);
  // New text is measured again: six letters of 5 points each make 30.
  plain.text("abcdef");
  EXPECT_EQ(plain.width(), 30);
}

struct GroupBoundsCase {
  const char* name;
  double rotation;
  double xScale;
  double yScale;
  Bounds expected;
};

class GroupBounds : public DisplayTree, public testing::WithParamInterface<GroupBoundsCase> {};

// A 40 x 20 rectangle centred 10 points right of a group at (100, 100).
TEST_P(GroupBounds, FollowRotationScaleAndMirroring) {
  const GroupBoundsCase& c = GetParam();
  Node group = display.group();
  // In the group's own coordinates this covers x from -10 to 30 and y from -10 to 10. Being off
  // centre, it shows a wrong turn or mirroring that a centred box would hide.
  group.insert(display.rect(-10, -10, 40, 20));
  group.at(100, 100).rotation(c.rotation).scale(c.xScale, c.yScale);
  expectBounds(group.contentBounds(), c.expected);
}

// A quarter turn sends (x, y) to (-y, x), so x covers -10 to 10 and y covers -10 to 30 around
// (100, 100). Mirroring turns x from -10..30 into -30..10, hence 70 to 110.
INSTANTIATE_TEST_SUITE_P(Cases, GroupBounds,
                         testing::Values(GroupBoundsCase{"plain", 0, 1, 1, {90, 90, 130, 110}},
                                         GroupBoundsCase{"quarterTurn", 90, 1, 1, {90, 90, 110, 130}},
                                         GroupBoundsCase{"doubled", 0, 2, 2, {80, 80, 160, 120}},
                                         GroupBoundsCase{"mirrored", 0, -1, 1, {70, 90, 110, 110}},
                                         GroupBoundsCase{"upsideDownAndStretched", 180, 1, 3, {70, 70, 110, 130}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTree, RotatedCircleKeepsItsBounds) {
  Node group = display.group().at(50, 50).rotation(37);
  Node circle = display.circle(0, 0, 10);
  group.insert(circle);
  // Boxing the turned 20 x 20 square would reach about 14 points each way at 37 degrees; the
  // circle's true reach stays 10.
  expectBounds(group.contentBounds(), {40, 40, 60, 60});
}

TEST_F(DisplayTree, NestedConversionsRoundTrip) {
  Node outer = display.group().at(100, 50).rotation(90);
  Node inner = display.group().at(10, 0).scale(2, -1);
  outer.insert(inner);
  const Point canvas = inner.toCanvas({5, 3});
  // Inner maps (5, 3) to (20, -3) in outer, which turns a quarter clockwise to (3, 20) and moves to (103, 70).
  EXPECT_NEAR(canvas.x, 103, 1e-9);
  EXPECT_NEAR(canvas.y, 70, 1e-9);
  const Point back = inner.fromCanvas(canvas);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 3, 1e-9);
}

TEST_F(DisplayTree, AnchoredGroupPlacesItsChildrensBox) {
  Node group = display.group();
  group.insert(display.rect(0, 0, 40, 20));
  group.insert(display.rect(60, 30, 20, 10));
  group.anchor(0.5, 0.5).at(100, 100);
  // The children cover (0, 0) to (80, 40); its centre lands on (100, 100).
  expectBounds(group.contentBounds(), {60, 80, 140, 120});
  EXPECT_EQ(group.width(), 80);
}

TEST_F(DisplayTree, NewObjectsLieOnTopOfTheStage) {
  Node a = display.rect(0, 0, 1, 1);
  Node b = display.circle(0, 0, 1);
  Node stage = display.stage();
  // Children are listed from back to front, so the newest object comes last.
  EXPECT_THAT(stage.children(), testing::ElementsAre(a, b));
  EXPECT_EQ(a.parent(), stage);
  EXPECT_FALSE(stage.parent());
}

TEST_F(DisplayTree, StackingAndReparenting) {
  Node group = display.group();
  Node a = display.rect(0, 0, 1, 1);
  Node b = display.rect(0, 0, 1, 1);
  Node c = display.rect(0, 0, 1, 1);
  group.insert(a).insert(b).insert(c);
  EXPECT_THAT(group.children(), testing::ElementsAre(a, b, c));
  a.toFront();
  EXPECT_THAT(group.children(), testing::ElementsAre(b, c, a));
  a.toBack();
  EXPECT_THAT(group.children(), testing::ElementsAre(a, b, c));
  // The index counts from 0 and applies to a node that is already a child: c leaves the end and
  // lands between a and b.
  group.insert(1, c);
  EXPECT_THAT(group.children(), testing::ElementsAre(a, c, b));

  Node other = display.group();
  other.insert(b);
  EXPECT_THAT(group.children(), testing::ElementsAre(a, c));
  EXPECT_EQ(b.parent(), other);
  EXPECT_EQ(group.child(1), c);
  EXPECT_FALSE(group.child(2));
}

TEST_F(DisplayTree, GroupCannotGoInsideItself) {
  Node outer = display.group();
  Node inner = display.group();
  outer.insert(inner);
  // Either insert would close a loop of parents, so both are ignored and the tree stays as it was.
  inner.insert(outer);
  outer.insert(outer);
  EXPECT_EQ(inner.parent(), outer);
  EXPECT_EQ(outer.parent(), display.stage());
}

TEST_F(DisplayTree, RemovedHandlesGoStaleAndStayHarmless) {
  Node group = display.group();
  Node child = display.rect(0, 0, 10, 10);
  group.insert(child);
  Node copy = child;
  // Removing a group takes its descendants along, so the copied handle to the child goes stale
  // too.
  group.remove();
  EXPECT_FALSE(group);
  EXPECT_FALSE(copy);
  copy.at(5, 5).scale(2).alpha(0.5).text("x");
  copy.remove();
  EXPECT_EQ(copy.x(), 0);
  EXPECT_TRUE(copy.contentBounds().empty());
  EXPECT_TRUE(display.stage().children().empty());

  // The freed slots are reused, and the old handles do not reach the new objects.
  Node reused = display.rect(0, 0, 3, 3);
  EXPECT_TRUE(reused);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(group);
  EXPECT_NE(reused, copy);
  EXPECT_NE(reused, group);
}

TEST_F(DisplayTree, EmptyHandleGivesDefaults) {
  Node none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.childCount(), 0);
  EXPECT_EQ(none.text(), "");
  // The new rectangle is already on the stage when the insert into nothing is ignored, so it stays
  // there as the one child.
  none.insert(display.rect(0, 0, 1, 1)).toFront().remove();
  EXPECT_EQ(display.stage().childCount(), 1);
}

TEST_F(DisplayTree, RemoveChildrenEmptiesTheGroup) {
  Node group = display.group();
  group.insert(display.rect(0, 0, 1, 1)).insert(display.group());
  group.allDelete();
  EXPECT_EQ(group.childCount(), 0);
  EXPECT_TRUE(group);
  // The rectangle and the nested group each give back a slot; the emptied group keeps its own.
  EXPECT_EQ(display.model().freeSlots.size(), 2u);
}

TEST_F(DisplayTree, FreedSlotsDoNotHoardLongChildLists) {
  // As screens come and go, a long list lands on another freed slot each time, and the slot it left comes back as a
  // leaf. What the freed slots hold must not grow with the rounds.
  const auto kept = [this] {
    std::size_t entries = 0;
    // Capacity is summed, not size, because a cleared vector keeps its memory.
    for (const NodeData& node : display.model().nodes) entries += node.children.capacity();
    return entries;
  };
  std::size_t afterOneCycle = 0;
  for (int round = 0; round < 12; ++round) {
    Node screen = display.group();
    // Zero to three extra rectangles shift the slot that the long list's group receives from round
    // to round.
    for (int i = 0; i < round % 4; ++i) screen.insert(display.rect(0, 0, 1, 1));
    Node list = display.group();
    screen.insert(list);
    for (int i = 0; i < 100; ++i) list.insert(display.rect(0, 0, 1, 1));
    screen.remove();
    // By round 3 each of the four shifts has happened once, so the eight later rounds must add
    // nothing.
    if (round == 3) afterOneCycle = kept();
  }
  EXPECT_EQ(kept(), afterOneCycle);
}

TEST_F(DisplayTree, ShapesChangeSizeInPlace) {
  Node rect = display.rect(0, 0, 10, 10);
  rect.size(30, 20);
  // The centre (5, 5) stays put: 5 ± 15 gives -10 to 20, and 5 ± 10 gives -5 to 15.
  expectBounds(rect.contentBounds(), {-10, -5, 20, 15});
  Node polygon = display.polygon(0, 0, {{-10, -10}, {10, -10}, {10, 10}});
  polygon.size(40, 10);
  expectBounds(polygon.contentBounds(), {-20, -5, 20, 5});
}

}  // namespace
}  // namespace hm
