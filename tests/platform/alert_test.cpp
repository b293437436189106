/*
 * Opens alerts on an offscreen display and answers them by tapping a button's text or by number,
 * then checks which callback ran and what is left on the layer. Open alerts form a stack: taps and
 * numbered answers go to the newest, and closing it uncovers the one below. Each callback made by
 * the helper writes the alert's title and button into one shared list, so the tests can check
 * order as well as choice. Later tests measure the drawn nodes to check how buttons are placed and
 * how the message's size is chosen.
 */
#include "platform/alert.h"

#include <gtest/gtest.h>

#include <vector>

#include "native_ui_fixture.h"

namespace hm {
namespace {

// The fixture is a base class, so its display and layer exist before the alerts that are built on
// them.
struct AlertsTest : test::NativeUiFixture, ::testing::Test {
  Alerts alerts{display, layer};
  // One "title:button" entry for each answer, in the order the callbacks ran.
  std::vector<std::string> heard;

  // The title is copied, not moved, because the message and the callback need it too; the callback
  // keeps its own copy, which outlives this call. The message differs from the title, so a search
  // for either text finds just that one.
  AlertId ask(std::string title, std::vector<std::string> buttons) {
    return alerts.show(
        {.title = title,
         .message = "message of " + title,
         .buttons = std::move(buttons),
         .onAnswer = [this, title](int button) { heard.push_back(title + ":" + std::to_string(button)); }});
  }
};

TEST_F(AlertsTest, TheNewestOfTwoOpenAlertsTakesTheTapAndAnswersItsOwnCallback) {
  ask("Network", {"Retry"});
  ask("Quit?", {"No", "Yes"});
  ASSERT_EQ(alerts.openCount(), 2);
  EXPECT_EQ(alerts.topmost()->title, "Quit?");

  // Beside the panels, a tap lands on the covers and answers nothing.
  tapAt({10, 10});
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(alerts.openCount(), 2);

  ASSERT_TRUE(find("Yes"));
  tap("Yes");
  EXPECT_EQ(heard, (std::vector<std::string>{"Quit?:2"}));
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "Network");
  EXPECT_FALSE(find("Yes"));

  tap("Retry");
  EXPECT_EQ(heard, (std::vector<std::string>{"Quit?:2", "Network:1"}));
  EXPECT_EQ(alerts.openCount(), 0);
  // Once the last alert is answered, nothing of its drawing may stay on the layer.
  EXPECT_EQ(layer.childCount(), 0);
}

// Each alert is answered before the next one opens, so every number meets a fresh alert with the
// same four buttons.
TEST_F(AlertsTest, AnsweringByNumberPicksTheButtonFromOne) {
  for (const int button : {1, 2, 3, 4}) {
    ask("Choose", {"Summon", "Shop", "Later", "Never"});
    ASSERT_TRUE(alerts.answer(button));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"Choose:1", "Choose:2", "Choose:3", "Choose:4"}));
}

// Covers an answer with no alert open, then the numbers on either side of the only valid one. A
// refused answer leaves the alert open and its callback unrun.
TEST_F(AlertsTest, AnswersThatNoButtonHasAreRefused) {
  EXPECT_FALSE(alerts.answer(1));
  ask("Notice", {"OK"});
  EXPECT_FALSE(alerts.answer(0));
  EXPECT_FALSE(alerts.answer(2));
  EXPECT_EQ(alerts.openCount(), 1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(AlertsTest, ClosingByHandleTakesThatAlertAwaySilently) {
  const AlertId lower = ask("Lower", {"OK"});
  const AlertId upper = ask("Upper", {"OK"});
  alerts.close(lower);
  EXPECT_FALSE(alerts.isOpen(lower));
  EXPECT_TRUE(alerts.isOpen(upper));
  EXPECT_EQ(alerts.topmost()->title, "Upper");
  EXPECT_FALSE(find("message of Lower"));
  // The handle is already closed. Closing it again must leave the upper alert alone, which the
  // answer on the next line shows.
  alerts.close(lower);
  EXPECT_TRUE(alerts.answer(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"Upper:1"}));
}

// The second alert is opened from inside the first one's answer. A count of one afterwards means
// that the first was taken away and that the new one was not swept off with it.
TEST_F(AlertsTest, ACallbackMayOpenTheNextAlert) {
  alerts.show({.title = "Step 1", .buttons = {"Next"}, .onAnswer = [this](int) { ask("Step 2", {"Done"}); }});
  ASSERT_TRUE(find("Next"));
  tap("Next");
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "Step 2");
  EXPECT_EQ(alerts.topmost()->buttons, (std::vector<std::string>{"Done"}));
  tap("Done");
  EXPECT_EQ(heard, (std::vector<std::string>{"Step 2:1"}));
}

TEST_F(AlertsTest, AnOpenAlertKeepsTouchesFromTheGameBeneath) {
  int gameTaps = 0;
  Node backdrop = display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  backdrop.onTap([&](const TapEvent&) { return ++gameTaps, true; });
  // Behind everything else, the backdrop gets a tap only when no alert's cover takes it first.
  backdrop.toBack();
  tapAt({20, 20});
  EXPECT_EQ(gameTaps, 1);
  ask("Busy", {"OK"});
  tapAt({20, 20});
  EXPECT_EQ(gameTaps, 1);
  alerts.answer(1);
  tapAt({20, 20});
  EXPECT_EQ(gameTaps, 2);
}

TEST_F(AlertsTest, TheTextsAndButtonsAreDrawnInsideThePanel) {
  ask("A title long enough to wrap over two lines of the panel", {"One", "Two", "Three"});
  const Bounds panel = layer.child(0).contentBounds();
  for (const std::string_view text : {"One", "Two", "Three"}) {
    const std::optional<Point> at = find(text);
    ASSERT_TRUE(at) << text;
    EXPECT_TRUE(panel.contains(*at)) << text;
  }
  // Three buttons stand in a column, each below the one before.
  EXPECT_LT(find("One")->y, find("Two")->y);
  EXPECT_LT(find("Two")->y, find("Three")->y);
  EXPECT_LT(find("message of A title long enough to wrap over two lines of the panel")->y, find("One")->y);
}

// A label too long for half the panel once wrapped onto two lines inside its button.
TEST_F(AlertsTest, TwoButtonsStackWhenALabelWouldNotFitBesideTheOther) {
  ask("short", {"Wait", "Go"});
  EXPECT_DOUBLE_EQ(find("Wait")->y, find("Go")->y);
  // With the first alert gone, the search for "Wait" below can only meet the second alert's
  // button.
  alerts.answer(1);
  ask("long", {"Wait", "Go back to the title screen once"});
  EXPECT_LT(find("Wait")->y, find("Go back to the title screen once")->y);
}

// Each character of the test's texts is half its size wide, and the panel holds 232 points of text a line.
TEST_F(AlertsTest, AMessageTakesASmallerSizeOnlyWhenThatSavesALine) {
  struct Case {
    int characters;
    double height;  // lines times the size
  };
  // A character is 6 points wide at size 12 and 5.5 at size 11. 40 characters need 240 points at
  // 12, over the 232 of a line, but 220 at 11, so the smaller size saves a line. 100 characters
  // need 600 or 550 points, three lines either way, so the size stays 12 and the height is 36.
  const Case cases[] = {
      {30, 12},       // one line at the full size
      {40, 11},       // two lines at 12, one at 11
      {100, 3 * 12},  // three lines at either size
  };
  for (const Case& test : cases) {
    const std::string message(static_cast<std::size_t>(test.characters), 'm');
    alerts.show({.title = "t", .message = message, .buttons = {"OK"}});
    const auto& nodes = display.model().nodes;
    double height = 0;
    // The test has no handle to the message's node, so it looks through the model for the text.
    // Slots that are no longer live are passed over.
    for (std::uint32_t slot = 0; slot < nodes.size(); ++slot) {
      if (nodes[slot].live && nodes[slot].text == message) height = display.handle(slot).height();
    }
    EXPECT_DOUBLE_EQ(height, test.height) << test.characters;
    alerts.answer(1);
  }
}

}  // namespace
}  // namespace hm
