/*
 * Drives on-screen text fields through taps, typed text, key names, compositions and pastes, then
 * checks the stored text, the nodes that show it and the events sent. A field must have focus
 * before it accepts input, so the tests first tap it or call focus. Callbacks from all fields go
 * into one shared list of strings, which lets a test check the order of events across fields. Time
 * moves only when a test steps the frames.
 */
#include "platform/text_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "native_ui_fixture.h"

namespace hm {
namespace {

// Members are built in the order declared, and that order matters: tweens needs the clock and
// lifetimes, and fields needs tweens. The paste callback reads pasteboard when called, so a test
// can fill it after the fields exist.
struct TextFieldsTest : test::NativeUiFixture, ::testing::Test {
  FrameClock clock;
  Lifetimes lifetimes;
  Tweens tweens{display, lifetimes, clock};
  std::string pasteboard;
  TextFields fields{display, resources, tweens, layer, [this] { return pasteboard; }};
  std::vector<std::string> events;

  TextFieldId field(TextFieldOptions options) {
    // The placeholder doubles as the field's name in the log. It is copied first because options
    // is moved away below.
    const std::string name = options.placeholder;
    options.onEvent = [this, name](TextFieldPhase phase, const std::string& text) {
      // Indexed by the phase's number, so the names must stay in the order of TextFieldPhase.
      static constexpr const char* kNames[] = {"began", "editing", "submitted", "ended", "refused"};
      events.push_back(name + " " + kNames[static_cast<int>(phase)] + " " + text);
    };
    return fields.add(std::move(options));
  }

  bool key(std::string name) { return fields.keyDown({.keyName = std::move(name)}); }

  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // The clock moves before the tweens, so they see the new frame's time.
      clock.advance();
      tweens.advance();
    }
  }
};

TEST_F(TextFieldsTest, ATapGivesTheFieldTheKeyboardAndTypingEditsAtTheCaret) {
  const TextFieldId name = field({.x = 160, .y = 100, .placeholder = "Name"});
  // Nothing has focus yet, so text and keys are both turned down and leave no event.
  EXPECT_FALSE(fields.textInput("ignored"));
  EXPECT_FALSE(key("backspace"));
  tapAt({160, 100});
  ASSERT_EQ(fields.focused(), name);

  EXPECT_TRUE(fields.textInput("Aria"));
  // The caret goes from 4 to 2, so the hyphen gives "Ar-ia". Backspace restores "Aria", home and
  // delete leave "ria", and end puts the exclamation mark last.
  EXPECT_TRUE(key("left"));
  EXPECT_TRUE(key("left"));
  EXPECT_TRUE(fields.textInput("-"));
  EXPECT_EQ(fields.text(name), "Ar-ia");
  EXPECT_TRUE(key("backspace"));
  EXPECT_TRUE(key("home"));
  EXPECT_TRUE(key("delete"));
  EXPECT_TRUE(key("end"));
  EXPECT_TRUE(fields.textInput("!"));
  EXPECT_EQ(fields.text(name), "ria!");
  EXPECT_TRUE(find("ria!"));
  EXPECT_TRUE(key("return"));
  EXPECT_TRUE(key("back"));
  EXPECT_FALSE(fields.focused());
  // Moving the caret adds no entry; each change of text adds one, holding the whole text after it.
  EXPECT_EQ(events, (std::vector<std::string>{"Name began ", "Name editing Aria", "Name editing Ar-ia",
                                              "Name editing Aria", "Name editing ria", "Name editing ria!",
                                              "Name submitted ria!", "Name ended ria!"}));
}

TEST_F(TextFieldsTest, ACompositionIsShownUnderlinedAndOnlyItsCommitChangesTheText) {
  const TextFieldId name = field({.placeholder = "Name"});
  fields.focus(name);
  fields.textInput("勇者");
  // Drops the focus and typing events, so that what follows comes from the composition alone.
  events.clear();
  EXPECT_TRUE(fields.textEditing("さま", 2));
  EXPECT_EQ(fields.text(name), "勇者");
  EXPECT_TRUE(find("勇者さま"));
  // The input method owns the keys while it composes: this backspace is its own, not the field's.
  EXPECT_TRUE(key("backspace"));
  EXPECT_EQ(fields.text(name), "勇者");
  EXPECT_TRUE(events.empty());

  // The commit replaces the whole composition: "さま" goes and "様" is added to the text, with one
  // event.
  EXPECT_TRUE(fields.textInput("様"));
  EXPECT_EQ(fields.text(name), "勇者様");
  EXPECT_FALSE(fields.editing(name)->composing());
  EXPECT_EQ(events, (std::vector<std::string>{"Name editing 勇者様"}));
}

TEST_F(TextFieldsTest, PastingKeepsToTheMaximumLengthAndOneLine) {
  const TextFieldId code = field({.placeholder = "Code", .maxLength = 8});
  fields.focus(code);
  // "HM-2024" fills seven of the eight places and the line break is dropped, so X fits and YZ is
  // cut.
  pasteboard = "HM-2024\r\nXYZ";
  EXPECT_TRUE(fields.paste());
  EXPECT_EQ(fields.text(code), "HM-2024X");
  // A full field still takes the input, returning true, though its text cannot grow.
  EXPECT_TRUE(fields.textInput("more"));
  EXPECT_EQ(fields.text(code), "HM-2024X");
  EXPECT_EQ(events.back(), "Code editing HM-2024X");
  fields.blur();
  EXPECT_FALSE(fields.paste());
}

TEST_F(TextFieldsTest, TappingAnotherFieldMovesTheKeyboard) {
  const TextFieldId first = field({.y = 100, .placeholder = "First"});
  const TextFieldId second = field({.y = 200, .placeholder = "Second"});
  tapAt({160, 100});
  fields.textInput("a");
  tapAt({160, 200});
  EXPECT_EQ(fields.focused(), second);
  fields.textInput("b");
  EXPECT_EQ(fields.text(first), "a");
  EXPECT_EQ(fields.text(second), "b");
  // The first field ends before the second begins, so the two never overlap in the log.
  EXPECT_EQ(events, (std::vector<std::string>{"First began ", "First editing a", "First ended a", "Second began ",
                                              "Second editing b"}));
}

TEST_F(TextFieldsTest, ASecureFieldShowsDotsAndThePlaceholderShowsWhenEmpty) {
  const TextFieldId password = field({.placeholder = "Password", .secure = true});
  EXPECT_TRUE(find("Password"));
  fields.focus(password);
  fields.textInput("s3cr");
  EXPECT_EQ(fields.text(password), "s3cr");
  EXPECT_FALSE(find("s3cr"));
  // One dot for each of the four characters typed, while text() keeps the real ones.
  EXPECT_TRUE(find("\u2022\u2022\u2022\u2022"));
  EXPECT_FALSE(find("Password"));
}

TEST_F(TextFieldsTest, ALongTextScrollsSoTheCaretStaysInTheField) {
  const TextFieldId note = field({.width = 100, .placeholder = "Note"});
  fields.focus(note);
  const std::string typed = "the quick brown fox jumps over the lazy dog";
  fields.textInput(typed);
  const Bounds box = fields.bounds(note);
  const Bounds shown = layer.child(0).child(1).contentBounds();
  EXPECT_LE(shown.xMax, box.xMax);
  EXPECT_GE(shown.xMin, box.xMin);
  // Child 1 holds just the part of the text that fits. With the caret at the end, that must be the
  // tail of what was typed.
  EXPECT_EQ(typed.substr(typed.size() - layer.child(0).child(1).text().size()), layer.child(0).child(1).text());
  // The text has 43 characters, so 60 presses run past its start; the caret must stop there and
  // the head of the text be shown.
  for (int left = 0; left < 60; ++left) key("left");
  EXPECT_EQ(typed.substr(0, layer.child(0).child(1).text().size()), layer.child(0).child(1).text());
}

TEST_F(TextFieldsTest, TheCaretBlinksOnlyInTheFocusedField) {
  const TextFieldId name = field({.placeholder = "Name"});
  Node caret = layer.child(0).child(3);
  EXPECT_FALSE(caret.visible());
  fields.focus(name);
  EXPECT_TRUE(caret.visible());
  // The caret is dark at frame 35 and lit again at frame 67, so both halves of the blink are seen.
  frames(35);
  EXPECT_FALSE(caret.visible());
  frames(32);
  EXPECT_TRUE(caret.visible());
  fields.blur();
  // Enough frames for a blink left running after the blur to light the caret again.
  frames(120);
  EXPECT_FALSE(caret.visible());
}

TEST_F(TextFieldsTest, ARemovedFieldTakesNothingMore) {
  const TextFieldId name = field({.placeholder = "Name"});
  fields.focus(name);
  // Removing a focused field gives up the keyboard without an "ended" event and takes its nodes
  // off the layer.
  fields.remove(name);
  EXPECT_FALSE(fields.exists(name));
  EXPECT_FALSE(fields.textInput("x"));
  EXPECT_EQ(layer.childCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"Name began "}));
}

}  // namespace
}  // namespace hm
