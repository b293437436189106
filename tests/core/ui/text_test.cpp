// Outlined texts, digit pictures and countdown texts.
#include <gmock/gmock.h>

#include "core/ui/countdown.h"
#include "core/ui/digits.h"
#include "core/ui/text.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

// Checks text widgets by the nodes they build and the strings they give. An outlined text is a
// group whose copies come first and the text itself last, so the tests pick copies out by index.
// The digit pictures are unknown to the fixture, and each one drawn therefore leaves its path in
// missing, which tells what was drawn and in which order. Texts looked up by number come back as #
// and the number, which is how units appear in the countdowns. The ticker needs two clocks moved
// together, the server's seconds and the frame clock that wakes it.
TEST(OutlineAlpha, FollowsTheColourAndTheMode) {
  struct Case {
    Color color;
    Outline outline;
    int alpha;
  };
  // Opaque black gets no outline, and translucent black gets one of its own alpha. Another colour
  // gets 220 whatever its alpha, and so does black under fullWhite; none gives 0.
  for (const Case& c :
       {Case{{0, 0, 0, 255}, Outline::full, 0}, Case{{0, 0, 0, 255}, Outline::shadow, 0},
        Case{{0, 0, 0, 100}, Outline::full, 100}, Case{{0, 0, 0, 100}, Outline::shadow, 100},
        Case{{0, 0, 0, 255}, Outline::fullWhite, 220}, Case{{255, 0, 0, 255}, Outline::full, 220},
        Case{{255, 255, 255, 40}, Outline::shadow, 220}, Case{{255, 255, 255, 255}, Outline::none, 0}}) {
    EXPECT_EQ(outlineAlpha(c.color, c.outline), c.alpha) << int(c.outline) << " alpha " << int(c.color.a);
  }
}

class DrawTextTest : public UiTest {};

// The counts include the text itself: 1 alone, 2 with a shadow, 9 with eight copies around it.
// Copies are inserted first, since a later child is drawn over an earlier one.
TEST_F(DrawTextTest, OpaqueBlackTextHasNoCopiesAndOtherColoursHaveEight) {
  Node black = drawText(kit, display.stage(), "ab", {.color = color::black, .outline = Outline::full});
  EXPECT_EQ(black.childCount(), 1);
  Node red = drawText(kit, display.stage(), "ab", {.color = {255, 0, 0, 255}, .outline = Outline::full});
  ASSERT_EQ(red.childCount(), 9);
  EXPECT_EQ(red.child(0).color(), (Color{20, 10, 0, 220}));
  EXPECT_EQ(red.child(8).color(), (Color{255, 0, 0, 255}));  // the text itself, on top
  Node white = drawText(kit, display.stage(), "ab", {.color = color::black, .outline = Outline::fullWhite});
  EXPECT_EQ(white.child(0).color(), (Color{255, 255, 255, 220}));
  EXPECT_EQ(drawText(kit, display.stage(), "ab", {}).childCount(), 2);  // the drop shadow
}

// At size 20 a twentieth is 1: copy 3 stands 1 to the side, while copies 0 and 2 stand 1.5 off.
TEST_F(DrawTextTest, CopiesStandOneTwentiethOfTheSizeApartOnAndroidAndLowerOnIos) {
  Node text = drawText(kit, display.stage(), "ab", {.size = 20, .outline = Outline::full});
  EXPECT_DOUBLE_EQ(text.child(0).y(), -1.5);
  EXPECT_DOUBLE_EQ(text.child(2).x(), 1.5);
  EXPECT_DOUBLE_EQ(text.child(3).x(), 1);
  EXPECT_DOUBLE_EQ(text.child(8).y(), 0);

  // The iOS layout moves the text and its copies down together, by 0.5 at this size, and sets the
  // copies wider: 2 in place of 1.5, and 2 / 1.5 = 1.333 in place of 1.
  kit.layout = TextLayout::ios;
  Node ios = drawText(kit, display.stage(), "ab", {.size = 20, .outline = Outline::full});
  EXPECT_DOUBLE_EQ(ios.child(0).y(), -2 + 0.5);
  EXPECT_NEAR(ios.child(3).x(), 1.333, 0.001);
  EXPECT_DOUBLE_EQ(ios.child(8).y(), 0.5);
  // The drop shrinks with the size but not in strict proportion, which would give 0.2375 here.
  Node small = drawText(kit, display.stage(), "ab", {.size = 9.5, .outline = Outline::none});
  EXPECT_DOUBLE_EQ(small.child(0).y(), 0.25);
}

TEST_F(DrawTextTest, AWrappedTextWrapsItsOutlineAndShadowCopiesToo) {
  for (TextLayout layout : {TextLayout::android, TextLayout::ios}) {
    kit.layout = layout;
    for (Outline outline : {Outline::full, Outline::fullWhite, Outline::shadow}) {
      // Twenty characters of 5 points in a box 40 wide: three lines.
      Node text =
          drawText(kit, display.stage(), "abcdefghijklmnopqrst", {.size = 10, .outline = outline, .boxWidth = 40});
      // Without copies the loop would test the text alone and prove nothing about them. A copy
      // that was not wrapped would measure 100 by 10.
      ASSERT_GT(text.childCount(), 1);
      for (int i = 0; i < text.childCount(); ++i) {
        EXPECT_DOUBLE_EQ(text.child(i).width(), 40) << int(layout) << " outline " << int(outline) << " copy " << i;
        EXPECT_DOUBLE_EQ(text.child(i).height(), 30) << int(layout) << " outline " << int(outline) << " copy " << i;
      }
    }
  }
}

TEST_F(DrawTextTest, EscapedAndFullWidthBreaksBothBreakTheLine) {
  EXPECT_EQ(withLineBreaks("a\\nb"), "a\nb");
  // The literal is split because a hex escape takes in every hex digit that follows it, and the b
  // would become part of \x8E.
  EXPECT_EQ(withLineBreaks("a\xEF\xBF\xA5\xEF\xBD\x8E"
                           "b"),
            "a\nb");
  Node text = drawText(kit, display.stage(), "a\\nb", {.size = 10, .outline = Outline::none});
  EXPECT_DOUBLE_EQ(text.child(0).height(), 20);
}

// The budget counts bytes, not characters: six bytes against five give a scale of 5/6, and two
// characters of three bytes each against three give 3/6. A text within its budget is never
// stretched.
TEST_F(DrawTextTest, FlexibleTextSqueezesPastItsByteBudget) {
  EXPECT_DOUBLE_EQ(flexibleLengthText(kit, display.stage(), "abcde", 5).xScale(), 1);
  EXPECT_DOUBLE_EQ(flexibleLengthText(kit, display.stage(), "abcdef", 5).xScale(), 5.0 / 6);
  // Three bytes a character.
  EXPECT_DOUBLE_EQ(flexibleLengthText(kit, display.stage(), "日本", 3).xScale(), 0.5);
}

class DigitTest : public UiTest {
 protected:
  // Gives the children's x positions, cut to whole numbers, and not the pictures' paths; the order
  // is the order of drawing.
  std::vector<std::string> pictures(Node group) {
    std::vector<std::string> found;
    for (Node child : group.children()) found.push_back(std::to_string(int(child.x())));
    return found;
  }
};

TEST_F(DigitTest, CentredDigitsStandOneSpacingApartAroundX) {
  Node group = display.group();
  drawNumOld(kit, group, 123, 0, 0, {.spacing = 10});
  // Last character first.
  EXPECT_THAT(pictures(group), ElementsAre("10", "0", "-10"));
  EXPECT_THAT(missing, ElementsAre("image/font/3.png", "image/font/2.png", "image/font/1.png"));
}

// The number lies beyond x on the named side. Aligned right, the 1 is at x and the 2 one spacing
// after it; aligned left, the last digit is one spacing before x and the 1 two before.
TEST_F(DigitTest, AlignmentsPlaceTheNumberOnEitherSideOfX) {
  Node right = display.group();
  drawNumOld(kit, right, 12, 100, 0, {.align = DigitAlign::right, .spacing = 10});
  EXPECT_THAT(pictures(right), ElementsAre("110", "100"));
  Node left = display.group();
  drawNumOld(kit, left, 12, 100, 0, {.align = DigitAlign::left, .spacing = 10});
  EXPECT_THAT(pictures(left), ElementsAre("90", "80"));
}

// With lv the minus is dropped, and with shop_ it is a picture of its own, drawn after the digit
// because drawing runs from the last character. With no prefix at all, one picture named by the
// whole number is asked for.
TEST_F(DigitTest, OnlyTheShopSetsDrawTheSign) {
  struct Case {
    std::optional<std::string> prefix;
    std::vector<std::string> pictures;
  };
  for (const Case& c :
       {Case{"lv", {"image/font/lv5.png"}}, Case{"shop_", {"image/font/shop_5.png", "image/font/shop_-.png"}},
        Case{std::nullopt, {"image/font/-5.png"}}}) {
    // The list only grows, so the paths of the case before would otherwise still be in it.
    missing.clear();
    drawNumOld(kit, display.group(), -5, 0, 0, {.prefix = c.prefix});
    EXPECT_EQ(missing, c.pictures) << c.prefix.value_or("none");
  }
}

TEST_F(DigitTest, DrawNumStepsFromTheLeftAndGivesTheLastX) {
  Node group = display.group();
  // A child put in beforehand shows the emptying: two digits leave 2 children, not 3. With keep
  // set, the second call adds its two to make 4.
  group.insert(display.group());
  EXPECT_DOUBLE_EQ(drawNum(kit, "12", group, 0, 0, {.align = DigitAlign::left}), 38);
  EXPECT_EQ(group.childCount(), 2);  // emptied first
  EXPECT_DOUBLE_EQ(drawNum(kit, "12", group, 0, 0, {.align = DigitAlign::right, .keep = true}), 0);
  EXPECT_EQ(group.childCount(), 4);
}

class CountdownTest : public UiTest {};

// A day's text is the count, the unit #10007 and then the remaining time, so 1#1000700:00 reads as
// 1, #10007, 00:00. Hours appear only when there are some: 90061 is a day and 3661 seconds,
// 01:01:01. Negative times count as zero.
TEST_F(CountdownTest, RunningCountdownsShowDaysHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    std::string text;
  };
  for (const Case& c :
       {Case{0, "00:00"}, Case{-5, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"}, Case{3600, "01:00:00"},
        Case{3661, "01:01:01"}, Case{86400, "1#1000700:00"}, Case{90061, "1#1000701:01:01"}}) {
    EXPECT_EQ(makeCountDown(kit, c.seconds), c.text) << c.seconds;
  }
}

// The largest unit that fits is kept and rounded down: 7199 seconds, one short of two hours, is
// still 1 hour.
TEST_F(CountdownTest, OneUnitCountdownsDropTheRest) {
  EXPECT_EQ(makeCountDownB(kit, 90061), "1#10007");
  EXPECT_EQ(makeCountDownB(kit, 7199), "1#10008");
  EXPECT_EQ(makeCountDownB(kit, 60), "1#10009");
  EXPECT_EQ(makeCountDownB(kit, 59), "59#10010");
}

// The ticker reads now and moment afresh as it runs, so a test steers it by changing these members
// after start(). They begin three seconds apart.
class TickerTest : public UiTest {
 protected:
  Node layer = display.group();
  std::int64_t now = 1000;
  std::int64_t moment = 1003;
  int zeros = 0;

  Ticker start(bool repeat = false, LifetimeId lifetime = kGameLifetime) {
    return makeTicker(kit, now,
                      {.parent = layer,
                       .at = {300, 30},
                       .rightAligned = true,
                       .moment = [this] { return moment; },
                       .onZero = [this] { ++zeros; },
                       .repeatAtZero = repeat,
                       .lifetime = lifetime});
  }
  // A second of the server's clock and of the timer.
  void second() {
    // The server's clock moves first, so that the tick falling within the next 1000 ms already
    // sees the new second.
    ++now;
    until(clock.now() + 1000);
  }
  // The text itself is drawn after any copies, so it is the last one found.
  std::string shown() { return texts(layer).empty() ? "" : texts(layer).back(); }
};

TEST_F(TickerTest, CountsDownEachSecondCallsBackOnceAtZeroAndAgainForALaterMoment) {
  Ticker ticker = start();
  EXPECT_EQ(shown(), "00:03");
  EXPECT_NEAR(ticker.text().contentBounds().xMax, 300, 1);
  second();
  EXPECT_EQ(shown(), "00:02");
  second();
  second();
  EXPECT_EQ(shown(), "00:00");
  EXPECT_EQ(zeros, 1);
  second();
  EXPECT_EQ(zeros, 1);
  // The moment had passed and its callback was spent; a later moment arms it again. Now is 1004
  // here, so the next second shows 1006 - 1005 = 1.
  moment = now + 2;
  second();
  EXPECT_EQ(shown(), "00:01");
  second();
  EXPECT_EQ(zeros, 2);
  ticker.stop();
  // Eight seconds would remain after the next tick, so an unchanged 00:00 proves that the ticker
  // no longer writes.
  moment = now + 9;
  second();
  EXPECT_FALSE(ticker.running());
  EXPECT_EQ(shown(), "00:00");  // left as it was
}

// The moment is already reached at the start, so one call comes on creation and one with each of
// the two seconds: 3. Ending the lifetime stops the ticker without a call to stop().
TEST_F(TickerTest, RepeatsPastTheMomentUntilItMovesAndNothingRunsAfterItsLifetime) {
  moment = now;
  Lifetime visit{lifetimes};
  Ticker ticker = start(true, visit.id());
  second();
  second();
  EXPECT_EQ(zeros, 3);
  visit.end();
  second();
  EXPECT_EQ(zeros, 3);
  EXPECT_FALSE(ticker.running());
}

}  // namespace
}  // namespace hm::test
