#include "platform/text_editing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>

#include "base/player_text_cases.h"
#include "base/strings.h"

namespace hm {
namespace {

TEST(TextEditing, EditsAtTheCaretInCharactersNotBytes) {
  struct Case {
    const char* name;
    std::function<void(TextEditing&)> edit;
    std::string text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"insert in the middle", [](TextEditing& e) { e.setText("勇者"), e.left(), e.insert("の"); }, "勇の者", 2},
      {"backspace before the caret", [](TextEditing& e) { e.setText("竜魂石"), e.left(), e.backspace(); }, "竜石", 1},
      {"delete after the caret", [](TextEditing& e) { e.setText("竜魂石"), e.home(), e.deleteForward(); }, "魂石", 0},
      {"backspace at the start does nothing", [](TextEditing& e) { e.setText("ab"), e.home(), e.backspace(); }, "ab",
       0},
      {"delete at the end does nothing", [](TextEditing& e) { e.setText("ab"), e.deleteForward(); }, "ab", 2},
      {"right stops at the end", [](TextEditing& e) { e.setText("ab"), e.home(), e.right(), e.right(), e.right(); },
       "ab", 2},
      {"line breaks and tabs are dropped", [](TextEditing& e) { e.insert("AB\r\n\tC\n"); }, "ABC", 3},
      {"home then typing goes first", [](TextEditing& e) { e.setText("gems"), e.home(), e.insert("200 "); }, "200 gems",
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditing editing;
    c.edit(editing);
    EXPECT_EQ(editing.text(), c.text);
    EXPECT_EQ(editing.caret(), c.caret);
    EXPECT_EQ(editing.length(), utf8Length(editing.text()));
  }
}

// What the server would refuse for a character never enters the field, whether typed or pasted in one piece; what
// is left is what the player sees, and the server takes it.
TEST(TextEditing, KeepsOnlyWhatThePlayerTextRuleLetsThrough) {
  for (const auto& c : player_text_cases::kCases) {
    SCOPED_TRACE(c.why);
    TextEditing editing;
    editing.insert(c.typed);
    EXPECT_EQ(editing.text(), c.field);
    EXPECT_NE(checkPlayerText(editing.text()).verdict, TextVerdict::refused);
    TextEditing typed;
    const std::string whole = validUtf8(c.typed);
    for (const std::string_view character : utf8Characters(whole)) typed.insert(character);
    EXPECT_EQ(typed.text(), c.field);
  }
}

// The field says when it left a letter out, so the player can be told why nothing appeared; a line break pasted
// with a code is dropped without a word.
TEST(TextEditing, SaysWhenItLeftALetterOut) {
  const std::pair<std::string_view, bool> cases[] = {
      {"😀", true},
      {"Rio😀", true},
      {"\xf0\x9f\x87\xaf\xf0\x9f\x87\xb5", true},
      {"\xef\xb7\xbd", true},
      {"HM-2024\r\n", false},
      {"勇者", false},
  };
  for (const auto& [typed, refused] : cases) {
    SCOPED_TRACE(typed);
    TextEditing editing;
    editing.insert(typed);
    EXPECT_EQ(editing.refusedSome(), refused);
  }
}

TEST(TextEditing, TheMaximumLengthCountsCharactersAndDropsTheRest) {
  TextEditing editing(4);
  editing.setText("ゆうしゃさま");
  EXPECT_EQ(editing.text(), "ゆうしゃ");
  EXPECT_FALSE(editing.insert("x"));
  EXPECT_FALSE(editing.refusedSome());
  editing.home();
  editing.deleteForward();
  EXPECT_TRUE(editing.insert("勇者"));
  EXPECT_EQ(editing.text(), "勇うしゃ");
  EXPECT_EQ(editing.caret(), 1u);
}

TEST(TextEditing, ACompositionShowsAtTheCaretUntilItIsCommitted) {
  TextEditing editing;
  editing.setText("名前");
  editing.left();
  editing.compose("かな", 1);
  EXPECT_EQ(editing.text(), "名前");
  EXPECT_EQ(editing.shown(), "名かな前");
  EXPECT_EQ(editing.shownCaret(), 2u);

  EXPECT_TRUE(editing.insert("仮名"));
  EXPECT_FALSE(editing.composing());
  EXPECT_EQ(editing.text(), "名仮名前");
  EXPECT_EQ(editing.shown(), editing.text());
  EXPECT_EQ(editing.caret(), 3u);

  // Abandoned: the committed text is as it was.
  editing.compose("あ", 5);
  EXPECT_EQ(editing.compositionCursor(), 1u);
  editing.compose("", 0);
  EXPECT_EQ(editing.shown(), "名仮名前");
}

// A replacement mark in a name would be refused by the server, so broken bytes leave nothing behind.
TEST(TextEditing, BrokenBytesAreDropped) {
  TextEditing editing;
  editing.insert(
      "a\xff"
      "b");
  EXPECT_EQ(editing.text(), "ab");
  EXPECT_EQ(editing.length(), 2u);
}

}  // namespace
}  // namespace hm
