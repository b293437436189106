/*
 * Follows the game's texts from single entries to what is generated from them: argument places,
 * the check over a whole list, the SQLite table and the C++ header. The last test runs the same
 * check over the real text files.
 */
#include <gtest/gtest.h>

#include "assets/texts/text_table.h"
#include "base/file_io.h"
#include "base/install.h"
#include "base/strings.h"

namespace hm::assets {
namespace {

// Note and file are fixed, so each problem can be expected to start with t.json. The values follow
// the order of TextEntry's fields.
TextEntry entry(int id, std::string name, std::string ja, std::string zHs, std::string zHt) {
  return {id, std::move(name), "a note", std::move(ja), std::move(zHs), std::move(zHt), "t.json"};
}

TEST(Texts, ArgumentPlacesAreFoundInAnyOrder) {
  // The places come back sorted and with repeats kept, so translations may reorder their arguments
  // but not drop or double one. Names and unclosed braces are not places.
  EXPECT_EQ(argumentPlaces("{2}の{1}"), (std::vector<int>{1, 2}));
  EXPECT_EQ(argumentPlaces("{1} and {1}"), (std::vector<int>{1, 1}));
  EXPECT_EQ(argumentPlaces("{name} {x"), std::vector<int>{});
}

TEST(Texts, ProblemsNameTheFileTheEntryAndTheReason) {
  const struct {
    std::vector<TextEntry> entries;
    const char* reason;  // empty: no problem
  } cases[] = {
      {{entry(10, "fine", "{1}が{2}", "{2}和{1}", "{1}與{2}")}, ""},
      {{entry(10, "noZhs", "あ", "", "啊")}, "no simplified Chinese"},
      {{entry(10, "noZht", "あ", "啊", "")}, "no traditional Chinese"},
      {{entry(10, "places", "{1}が{2}", "{1}", "{1}{2}")}, "simplified Chinese text has other argument places"},
      {{entry(10, "places", "{1}", "{1}", "{2}")}, "traditional Chinese text has other argument places"},
      {{entry(1, "one", "あ", "啊", "啊")}, "must stay absent"},
      {{entry(100, "hundred", "あ", "啊", "啊")}, "must stay absent"},
      {{entry(10, "twin", "あ", "啊", "啊"), entry(11, "twin", "い", "啊", "啊")}, "also used by text 10"},
      {{entry(10, "a", "あ", "啊", "啊"), entry(10, "b", "い", "啊", "啊")}, "id is used twice"},
      {{entry(10, "Upper", "あ", "啊", "啊")}, "lowerCamelCase"},
  };
  for (const auto& [entries, reason] : cases) {
    const std::vector<std::string> problems = textProblems(entries);
    if (std::string_view(reason).empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // Exactly one problem is expected, so a fault must not set off a second message, even where
    // two entries clash.
    ASSERT_EQ(problems.size(), 1u) << reason;
    EXPECT_TRUE(contains(problems[0], reason)) << problems[0];
    // Every id in the cases begins with 1, so this prefix fits 1, 10, 11 and 100 alike.
    EXPECT_TRUE(contains(problems[0], "t.json: text 1")) << problems[0];
  }
}

TEST(Texts, TheTableFileIsTheSameBytesEveryTimeAndHoldsEveryLanguage) {
  const std::vector<TextEntry> entries{entry(0, "gem", "ダイヤ", "钻石", "鑽石"),
                                       entry(60001, "reminder", "{1}時", "{1}点", "{1}點")};
  const Result<std::string> first = textTableFile(entries);
  // Built again from the same entries; a time or random value written into the file would make the
  // two differ.
  const Result<std::string> second = textTableFile(entries);
  ASSERT_TRUE(first) << first.error();
  ASSERT_TRUE(second);
  EXPECT_EQ(*first, *second);
  EXPECT_TRUE(first->starts_with("SQLite format 3"));
  EXPECT_TRUE(contains(*first, "鑽石"));
  EXPECT_TRUE(contains(*first, "{1}点"));
}

TEST(Texts, TheHeaderGivesEachNameItsId) {
  const std::string header = textHeader({entry(10017, "networkError", "あ", "啊", "啊")});
  EXPECT_TRUE(contains(header, "inline constexpr TextId networkError{10017};"));
  EXPECT_TRUE(contains(header, "namespace hm::text"));
}

// The game's own texts: all translated, places alike, names unique.
TEST(Texts, TheGamesTextsHaveNoProblems) {
  const Result<std::vector<TextEntry>> entries = readTexts(install::sourceFolder() + "/assets/texts");
  ASSERT_TRUE(entries) << entries.error();
  // An empty list would have no problems either, so the count shows that the texts were really
  // read.
  EXPECT_GT(entries->size(), 100u);
  for (const std::string& problem : textProblems(*entries)) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace hm::assets
