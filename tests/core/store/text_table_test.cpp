/*
 * Checks how wordings are found by language and number, how values are put into their numbered
 * places, and how the text routines count and cut UTF-8. A TextTable is built either from the
 * entries below or from an SQLite file written by the tool. The routines work in whole characters,
 * numbered from 1, with negative positions counted from the end.
 */
#include "core/store/text_table.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/store/sqlite_tool.h"
#include "core/store/text_routines.h"

namespace hm {
namespace {

// The wordings stand in the order ja, zHs, zHt, and an empty one means no translation. Entry
// 600088 uses its two values in a different order in zHs.
std::map<int, TextWording> entries() {
  return {{0, {"ダイヤ", "钻石", "鑽石"}},
          {10001, {"OK", "确定", ""}},
          {600001, {"共通", "", ""}},
          {600087, {"{1}が仲間に", "{1}加入", "{1}加入了"}},
          {600088, {"{1}の{2}が上がった", "{2}: {1}", "{1} {2}"}}};
}

TEST(TextTable, EmptyTranslationsFallBackToJapaneseAndUnknownIdsToNothing) {
  struct Case {
    Language language;
    int id;
    std::string text;
  };
  const Case cases[] = {
      {Language::ja, 10001, "OK"},     {Language::zHs, 10001, "确定"}, {Language::zHt, 10001, "OK"},
      {Language::zHt, 600001, "共通"}, {Language::ja, 0, "ダイヤ"},    {Language::zHt, 0, "鑽石"},
      {Language::ja, 1, ""},           {Language::zHs, 100, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextTable(c.language, entries()).getTextData(TextId{c.id}), c.text) << c.id;
  // A default TextId is number 0, which has a wording of its own.
  EXPECT_EQ(TextTable(Language::ja, entries()).getTextData(TextId{}), "ダイヤ");
}

TEST(TextTable, ValuesGoToTheirPlacesInEachLanguagesOrder) {
  const TextTable ja(Language::ja, entries());
  const TextTable zHs(Language::zHs, entries());
  EXPECT_EQ(ja.getTextData(TextId{600088}, {"Aria", "ATK"}), "AriaのATKが上がった");
  EXPECT_EQ(zHs.getTextData(TextId{600088}, {"Aria", "ATK"}), "ATK: Aria");
  EXPECT_EQ(ja.getTextData(TextId{600087}, {"Aria"}), "Ariaが仲間に");
  // A whole number shows no decimals, a place without a value becomes empty, and braces that hold
  // no number stay as they are.
  EXPECT_EQ(ja.getTextData(TextId{600087}, 12.0), "12が仲間に");
  EXPECT_EQ(ja.getTextData(TextId{600087}), "が仲間に");
  EXPECT_EQ(spliceValues("{x} {1} {", {"a"}), "{x} a {");
}

TEST(TextTable, ReadsTheGeneratedTableFile) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/hmr_text_data.sqlite";
  ASSERT_EQ(test::sqliteTool(path,
                             "CREATE TABLE hmr_text_data (id INTEGER PRIMARY KEY, ja TEXT NOT NULL, zHs TEXT NOT NULL,"
                             " zHt TEXT NOT NULL); INSERT INTO hmr_text_data VALUES (17, '確認', '确认', '');"),
            "");
  const Result<TextTable> table = TextTable::open(path, Language::zHt);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->getTextData(TextId{17}), "確認");
  EXPECT_FALSE(TextTable::open(folder.path() + "/none", Language::ja));
}

TEST(TextRoutines, CharactersAreCountedAndCutWholeFromEitherEnd) {
  const std::string three = "勇者a";  // two characters of three bytes, one of one
  EXPECT_EQ(utf8Len(three), 3u);
  EXPECT_EQ(utf8Len("勇者様"), 3u);
  struct Case {
    long first;
    long last;
    std::string cut;
  };
  // With three characters, -2 means 3 - 2 + 1 = 2. A first position of 0 starts at the first
  // character, a last of 99 stops at the end, and a first beyond the last gives nothing.
  const Case cases[] = {{2, 2, "者"}, {-1, -1, "a"},  {1, -1, "勇者a"}, {0, 1, "勇"},
                        {3, 2, ""},   {2, 99, "者a"}, {-2, -1, "者a"}};
  for (const Case& c : cases) EXPECT_EQ(utf8Sub(three, c.first, c.last), c.cut) << c.first << ".." << c.last;
  EXPECT_EQ(utf8Sub("勇者様", -1), "様");
  EXPECT_EQ(utf8Replace("勇者a", {{"者", "X"}, {"a", "び"}}), "勇Xび");
  // The lead byte alone tells how many bytes the character takes.
  EXPECT_EQ(utf8CharBytes(0xF0), 4);
  EXPECT_EQ(utf8CharBytes(0xC3), 2);
}

TEST(TextRoutines, CountsMatchesThatDoNotOverlap) {
  EXPECT_EQ(stringCount("a\nb\n\nc", "\n"), 3);
  // The search goes on after the end of each match, so "aaaa" holds matches at 0 and 2 but not at
  // 1.
  EXPECT_EQ(stringCount("aaaa", "aa"), 2);
  EXPECT_EQ(stringCount("abc", ""), 0);
}

}  // namespace
}  // namespace hm
