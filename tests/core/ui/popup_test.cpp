// Message boxes, toasts and popups.
#include <gmock/gmock.h>

#include <optional>

#include "core/ui/message_box.h"
#include "core/ui/popup.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "ui_fixture.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

// Opens message boxes, toasts, popups and confirmations, moves the fixture's clock with until()
// and taps screen points, then checks what still stands and which callbacks ran. Windows take time
// to appear and go, so the tests wait before they tap or judge an end state. State shared through
// kit ties the calls together: an open message box makes makeMessage refuse another, and a new
// toast removes the one before it. Boxes and popups given a lifetime go when it ends, without
// their closing callback.
TEST(MessageWindowSize, GrowsWithLinesButALongTextStaysMidHeight) {
  // Puts the line breaks at positions 1 to lines - 1 and counts them as characters: 3 lines of 40
  // are one letter, two breaks and 37 letters.
  const auto text = [](int lines, int characters) {
    std::string made;
    for (int i = 0; i < characters; ++i) made += (i > 0 && i < lines) ? '\n' : 'x';
    return made;
  };
  struct Case {
    int lines, characters;
    double height;
  };
  // Up to 70 characters the lines decide: 6 give 255 and 12 give 375, 20 more for each line. With
  // 80 or 90 characters the height is 255, be it 1 line or 12.
  for (const Case& c : {Case{3, 40, 175}, Case{6, 60, 255}, Case{12, 70, 375}, Case{12, 90, 255}, Case{1, 80, 255}}) {
    EXPECT_DOUBLE_EQ(messageWindowSize(text(c.lines, c.characters)).height, c.height)
        << c.lines << " lines of " << c.characters;
  }
}

// The log takes an entry from each callback as it runs, so a test can check their order as well as
// whether they ran. The boxes are put in layer, whose child count tells whether one is still
// there.
class MessageTest : public UiTest {
 protected:
  Node layer = display.group();
  std::vector<std::string> log;
};

TEST_F(MessageTest, TouchesTurnThePagesAndCloseAfterTheLast) {
  ASSERT_TRUE(makeMessage(kit, layer, {{.text = "one"}, {.text = "two"}},
                          {.onClose = [&] { log.push_back("closed@" + std::to_string(int(tweens.now()))); }}));
  tap({20, 20});  // before the cover has faded in: nothing
  EXPECT_TRUE(texts(layer).empty());
  until(250);
  EXPECT_THAT(texts(layer), ElementsAre("one"));
  tap({20, 20});
  EXPECT_THAT(texts(layer), ElementsAre("two"));
  // Two taps so far but one sound: the tap that came too early made no click either.
  EXPECT_EQ(sounds.size(), 1u);
  tap({160, 240});  // on the window counts too
  // The box stops counting as open at the last touch, while onClose and the removal from the layer
  // may follow later, hence the wait before they are checked.
  EXPECT_FALSE(kit.messageOpen());
  const double closedAt = clock.now();
  until(closedAt + 400);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(layer.childCount(), 0);
  EXPECT_TRUE(makeMessage(kit, layer, {{.text = "again"}}));
}

TEST_F(MessageTest, ATouchBesideTheButtonsClosesWithoutEitherHandler) {
  ASSERT_TRUE(makeMessage(kit, layer, confirmPage("sure?", [&] { log.push_back("yes"); }),
                          {.onClose = [&] { log.push_back("closed"); }}));
  until(250);
  // This point is on neither button; the next test finds yes at (100, 320). The touch still closes
  // the box, so only onClose is logged.
  tap({160, 200});
  until(700);
  EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_F(MessageTest, YesClosesTheBoxThenActs) {
  ASSERT_TRUE(makeMessage(kit, layer, confirmPage("sure?", [&] { log.push_back("yes"); }),
                          {.onClose = [&] { log.push_back("closed"); }}));
  until(250);
  tap({100, 320});
  until(800);
  // The button's own handler runs before onClose, so code in onClose may rely on what yes has
  // done.
  EXPECT_THAT(log, ElementsAre("yes", "closed"));
}

TEST_F(MessageTest, ASecondBoxIsDroppedAndAShowOnceBoxShowsOnce) {
  ASSERT_TRUE(makeMessage(kit, layer, {{.text = "first"}}, {.onceKey = "intro"}));
  EXPECT_FALSE(makeMessage(kit, layer, {{.text = "second"}}));
  until(250);
  tap({20, 20});
  until(700);
  // The key is stored with the prefix msg_. By now the first box has closed, so it is this entry
  // that makes the next call return false, not a box still open.
  EXPECT_EQ(keyFiles["msg_intro"], "true");
  EXPECT_FALSE(makeMessage(kit, layer, {{.text = "first"}}, {.onceKey = "intro"}));
}

TEST_F(MessageTest, ABoxRemovedWithItsLayerCountsAsClosed) {
  ASSERT_TRUE(makeMessage(kit, layer, {{.text = "first"}}));
  until(250);
  // No touch closes this box. Its removal alone must give up the open state, or makeMessage would
  // refuse each later box.
  layer.allDelete();
  EXPECT_TRUE(makeMessage(kit, layer, {{.text = "next"}}));
}

TEST_F(MessageTest, ClosingClearsOtherPopupsOnTheLayer) {
  Node other = display.group();
  layer.insert(other);
  ASSERT_TRUE(makeMessage(kit, layer, {{.text = "first"}}));
  until(250);
  tap({20, 20});
  EXPECT_FALSE(other.live());
}

// Left standing after its visit, the box's buttons were dead and it kept every later box from opening.
TEST_F(MessageTest, ABoxGoesWithItsVisitAndFreesTheLayerForTheNext) {
  // Held in an optional so that the test can end the visit midway with reset(), which destroys the
  // Lifetime.
  std::optional<Lifetime> visit(std::in_place, lifetimes);
  ASSERT_TRUE(makeMessage(kit, layer, confirmPage("sure?", [&] { log.push_back("yes"); }),
                          {.onClose = [&] { log.push_back("closed"); }, .lifetime = visit->id()}));
  until(250);
  visit.reset();
  EXPECT_FALSE(kit.messageOpen());
  // Long enough for a closing box to have called back, so the empty log shows that neither yes nor
  // onClose runs when the visit ends.
  until(800);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(layer.childCount(), 0u);
  EXPECT_TRUE(makeMessage(kit, layer, {{.text = "next"}}));
}

class ToastTest : public UiTest {};

TEST_F(ToastTest, ANewToastReplacesTheOldAtOnceAndLastsTwoSeconds) {
  makeNoticeWindow(kit, "first");
  // Keep a handle to the first group now, because the next notice puts its own in MNW_POINTA.
  Node first = kit.shared->MNW_POINTA.group;
  until(500);
  makeNoticeWindow(kit, "second");
  EXPECT_FALSE(first.live());
  Node second = kit.shared->MNW_POINTA.group;
  const double shownAt = clock.now();
  // Still at full alpha after 1490 ms and below 0.1 after 1980, so the fade falls in the last half
  // second before the toast goes at about 2000.
  until(shownAt + 1490);
  EXPECT_DOUBLE_EQ(second.alpha(), 1);
  until(shownAt + 1980);
  EXPECT_TRUE(second.live());
  EXPECT_LT(second.alpha(), 0.1);
  until(shownAt + 2020);
  EXPECT_FALSE(second.live());
}

TEST_F(ToastTest, TouchesPassThroughAToast) {
  int touched = 0;
  Node beneath = display.rect(0, 0, 320, 480);
  beneath.onTouch([&](const TouchEvent&) { return ++touched > 0; });
  makeNoticeWindow(kit, "hello");
  tap({160, 240});
  // A tap is two touches, began and ended, and both must get through to the rectangle.
  EXPECT_EQ(touched, 2);
}

TEST_F(ToastTest, ANoticeGrowsToKeepItsWordsInsideItsFrame) {
  // Lines the byte budget lets through whole may still be wider than the frame: 30 and 60 letters here.
  const std::string wide(30, 'w');
  // The string views in the list only point into wide and wider, so both need to be named strings
  // that outlive the loop.
  const std::string wider(60, 'w');
  for (const std::string_view words :
       {std::string_view("one line"), std::string_view("a first line\na second\nand a third"), std::string_view(wide),
        std::string_view(wider)}) {
    makeNoticeWindow(kit, words);
    Node group = kit.shared->MNW_POINTA.group;
    // The words are the last child of the group; the margins below are measured from them to the
    // bounds of the whole notice.
    const Bounds text = group.child(group.childCount() - 1).contentBounds();
    const Bounds whole = group.contentBounds();
    EXPECT_GE(whole.height(), 40) << words;
    EXPECT_GE(text.yMin - whole.yMin, 8) << words;
    EXPECT_GE(whole.yMax - text.yMax, 8) << words;
    EXPECT_GE(text.xMin - whole.xMin, 12) << words;
    EXPECT_GE(whole.xMax - text.xMax, 12) << words;
    EXPECT_GE(whole.xMin, 0) << words;
    EXPECT_LE(whole.xMax, 320) << words;
  }
}

class PopupTest : public UiTest {};

TEST_F(PopupTest, AClosedPopupOpensAgainAtFullSize) {
  Node popup = display.group();
  Node dim = display.rect(0, 0, 320, 480);
  popup.insert(dim);
  int done = 0;
  popupWindow(kit, popup, dim, {100, 100}, 250, PopupMode::open, [&] { ++done; });
  until(300);
  popupWindow(kit, popup, dim, {100, 100}, 250, PopupMode::close, [&] { ++done; });
  until(600);
  EXPECT_EQ(done, 2);
  // Closing ends with the scale back at 1, not at a shrunken size, so that the next opening can
  // reach full size.
  EXPECT_DOUBLE_EQ(popup.xScale(), 1);
  popupWindow(kit, popup, dim, {100, 100}, 250, PopupMode::open);
  until(900);
  EXPECT_DOUBLE_EQ(popup.alpha(), 1);
  EXPECT_DOUBLE_EQ(popup.x(), 0);
  // No blocker is left behind.
  EXPECT_EQ(display.stage().childCount(), 1);
}

TEST_F(PopupTest, ADimTapShrinksThePopupAwayOnceAndATapOnTheWindowKeepsIt) {
  Node layer = display.group();
  display.stage().insert(layer);
  int closed = 0;
  Popup popup = openPopup(kit, layer, {.centre = {160, 240}, .size = {200, 100}, .onClosed = [&] { ++closed; }});
  until(300);
  // The window covers x 60 to 260 and y 190 to 290, so this tap is on it and (10, 10) is on the
  // dim area.
  tap({160, 240});
  until(600);
  EXPECT_TRUE(popup.open());
  tap({10, 10});
  // This second tap comes while the popup is already closing and must not run onClosed again.
  tap({10, 10});
  until(900);
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(layer.childCount(), 0u);
}

TEST_F(PopupTest, ADimTapClicksUnlessThePopupClosesQuietly) {
  for (const bool clicks : {true, false}) {
    Node layer = display.group();
    display.stage().insert(layer);
    sounds.clear();
    Popup popup = openPopup(kit, layer, {.size = {200, 100}, .dimClicks = clicks});
    until(clock.now() + 300);
    tap({10, 10});
    EXPECT_EQ(sounds.size(), clicks ? 1u : 0u) << clicks;
    until(clock.now() + 300);
    EXPECT_FALSE(popup.open()) << clicks;
  }
}

TEST_F(PopupTest, TheCloseButtonComesOnceGrownAndNothingCallsBackAfterItsLifetime) {
  Node layer = display.group();
  display.stage().insert(layer);
  Lifetime visit(lifetimes);
  int closed = 0;
  Popup popup = openPopup(kit, layer,
                          {.size = {200, 100},
                           .closeOnDim = false,
                           .closeButton = Point{250, 200},
                           .onClosed = [&] { ++closed; },
                           .lifetime = visit.id()});
  tap({10, 10});
  until(300);
  EXPECT_TRUE(popup.open());
  tap({250, 200});
  until(800);
  EXPECT_EQ(closed, 1);

  Popup second = openPopup(kit, layer, {.onClosed = [&] { ++closed; }, .lifetime = visit.id()});
  until(1100);
  // close() only starts the closing. The visit ends before onClosed is due, so the count stays at
  // the 1 from the first popup.
  second.close();
  visit.end();
  until(1500);
  EXPECT_EQ(closed, 1);
}

// A popup in a layer above the screens goes with the visit it belongs to, instead of standing over the next screen
// with every button dead; one asked for after its visit never stands.
TEST_F(PopupTest, APopupGoesWhenItsLifetimeEnds) {
  Node layer = display.group();
  display.stage().insert(layer);
  std::optional<Lifetime> visit(std::in_place, lifetimes);
  // The id is copied out because it is needed again after reset() has destroyed the Lifetime.
  const LifetimeId id = visit->id();
  int closed = 0;
  Popup popup = openPopup(kit, layer, {.closeButton = Point{250, 200}, .onClosed = [&] { ++closed; }, .lifetime = id});
  // A popup of another lifetime in the same layer shows that only the visit's own popup is taken
  // away; it is the one child counted below.
  Popup other = openPopup(kit, layer, {.lifetime = kGameLifetime});
  until(300);
  visit.reset();
  EXPECT_FALSE(popup.open());
  EXPECT_TRUE(other.open());
  EXPECT_EQ(layer.childCount(), 1u);
  EXPECT_EQ(closed, 0);

  Popup late = openPopup(kit, layer, {.lifetime = id});
  EXPECT_FALSE(late.open());
  EXPECT_EQ(layer.childCount(), 1u);
}

TEST_F(PopupTest, AConfirmationRunsOkWithoutClosingAndCancelCloses) {
  Node layer = display.group();
  display.stage().insert(layer);
  int asked = 0;
  Popup popup = openConfirm(kit, layer,
                            {.popup = {.centre = {160, 240}, .size = {250, 150}},
                             .question = "buy?",
                             .okText = "ok",
                             .cancelText = "no",
                             .onOk = [&](Popup&) { ++asked; }});
  until(300);
  // The window spans x 35 to 285 and y 165 to 315, with ok left of its centre and cancel right of
  // it. OK runs onOk and leaves the popup standing; the handler is passed the popup.
  tap({100, 285});
  until(500);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(popup.open());
  tap({220, 285});
  until(800);
  EXPECT_FALSE(popup.open());
}

TEST_F(PopupTest, AConfirmationsWindowIsOpaqueWhateverColourItIsGiven) {
  Node layer = display.group();
  display.stage().insert(layer);
  Popup popup = openConfirm(kit, layer,
                            {.popup = {.size = {250, 150}, .window = {.color = {24, 30, 44, 200}}},
                             .question = "buy?",
                             .okText = "ok",
                             .cancelText = "no"});
  // contentBounds measures a piece as drawn, scale included, so the window must be fully grown
  // before its fill can be found by the size 250 x 150.
  until(300);
  // The window's fill: the piece of the panel as large as the window that is not its invisible touch guard.
  std::vector<Color> fills;
  for (const Node& piece : popup.window().children())
    for (const Node& part : piece.children())
      if (std::abs(part.contentBounds().width() - 250) < 0.01 && std::abs(part.contentBounds().height() - 150) < 0.01 &&
          part.color().a > 1)
        fills.push_back(part.color());
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0], (Color{24, 30, 44, 255}));
}

}  // namespace
}  // namespace hm::test
