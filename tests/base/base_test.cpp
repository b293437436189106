/*
 * Holds the basic helpers to exact results at their edges: JSON reading and writing, number and
 * text parsing, path cleaning, seeded random numbers and file writes. The tests share no state,
 * and each calls its helper directly. Many walk a short table of inputs and print the input when
 * it fails, so a new edge case is usually one more entry.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/file_io.h"
#include "base/json.h"
#include "base/json_lists.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/safe_path.h"
#include "base/strings.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Json, ReadsNumbersFromTextAndGivesNullForWhatIsAbsent) {
  const Json reply = *Json::parse(R"({"gem":"12","rate":1.5,"map":[],"inner":"{\"a\":[7]}","big":1e12})");
  EXPECT_EQ(reply["gem"].integer(), 12);
  EXPECT_EQ(reply["rate"].integer(), std::nullopt);
  EXPECT_EQ(reply["rate"].text(), "1.5");
  // 1e12 is whole but lies past the 32-bit limit of 2147483647, so integer() gives nothing while
  // int64() still holds it.
  EXPECT_EQ(reply["big"].integer(), std::nullopt);
  EXPECT_EQ(reply["big"].int64(), 1'000'000'000'000);
  // A key looked up in an array gives null, and each step taken from null gives null again, so a
  // long chain needs no checks between.
  EXPECT_TRUE(reply["map"]["key"].at(3)["deeper"].isNull());
  EXPECT_EQ(reply["inner"].decoded()["a"].at(0).integer(), 7);
}

TEST(Json, WritesWhatItReads) {
  const std::string text = R"({"z":[1,-2.5,0.1,true,null],"a":"湖\n\"\u0001","empty":{}})";
  EXPECT_EQ(Json::parse(text)->dump(), text);
  // The two bytes begin a three-byte character that is cut off. dump() still has to write
  // something that parse() accepts.
  EXPECT_TRUE(Json::parse(Json("cut \xe6\xb9").dump()));
}

TEST(Json, RefusesWhatIsNotJson) {
  // The brackets all match, so it is the depth of 100,000 that has to be refused here.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const char* text : {"", "error", "{\"a\":1", "[1] 2", "<html>", "[1e999]", deep.c_str()}) {
    EXPECT_FALSE(Json::parse(text)) << std::string_view(text).substr(0, 20);
  }
}

TEST(Json, AListIsAnArrayOrAnObjectsValuesInTheOrderSent) {
  const auto texts = [](std::string_view reply) {
    // Kept in a named variable so that the parsed value outlives the pointers the loop walks.
    const Json list = *Json::parse(reply);
    std::vector<std::string> read;
    for (const Json* entry : listEntries(list)) read.push_back(entry->text("?"));
    return read;
  };
  EXPECT_THAT(texts(R"(["a","b"])"), testing::ElementsAre("a", "b"));
  EXPECT_THAT(texts(R"({"2":"b","1":"a","x":3})"), testing::ElementsAre("b", "a", "3"));
  for (const char* other : {R"("")", "null", "7", "[]", "{}"}) EXPECT_THAT(texts(other), testing::IsEmpty()) << other;
}

TEST(Numbers, OnlyAWholeFiniteDecimalIsANumber) {
  EXPECT_EQ(toNumber(" +1.5e1\n"), 15);
  EXPECT_EQ(toInt("12.0"), 12);
  for (const char* text : {"", "12a", "nan", "inf", "1e999", "+-1"}) EXPECT_FALSE(toNumber(text)) << text;
  // In doubles the sum is 0.30000000000000004, so the text has to be rounded.
  EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
}

TEST(Strings, StrayBytesCountAsOneCharacterEach) {
  EXPECT_THAT(utf8Characters("a湖\xff\xe6"), ElementsAre("a", "湖", "\xff", "\xe6"));
  // These three bytes would encode a surrogate, which UTF-8 forbids. Each byte is replaced by
  // itself, hence three marks.
  EXPECT_EQ(validUtf8("\xed\xa0\x80"), "\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, TypedTextLosesTheBlanksAroundItOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"  AB12CDE ", "AB12CDE"},
                                                                 {"\tab12cde\r\n", "ab12cde"},
                                                                 {"\u3000AB12CDE\u3000", "AB12CDE"},
                                                                 {" \u3000 \u3000AB CD\u3000 ", "AB CD"},
                                                                 {" \u3000\t", ""},
                                                                 {"AB\u3000CD", "AB\u3000CD"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(trimTyped(typed), kept) << typed;
}

TEST(SafePath, StaysInsideItsFolder) {
  EXPECT_EQ(safeRelativePath("image/a/.././b//c.png"), "image/b/c.png");
  // "a/.." climbs back to the folder itself and is refused just like "" and ".".
  for (const char* path : {"", ".", "/etc/passwd", "../x", "a/../../x", "a/..", "a\nb"}) {
    EXPECT_FALSE(safeRelativePath(path)) << path;
  }
}

TEST(Random, ASeedMeansTheSameEverywhereAndRangesIncludeBothEnds) {
  Random random(0);
  // Pins the first number of seed 0, so a change of generator shows up here.
  EXPECT_EQ(random.next(), 0xe220a8397b1dcdaf);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(random.between(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // A range whose ends are swapped gives its first argument.
  EXPECT_EQ(random.between(5, 4), 5);
}

TEST(Files, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  ASSERT_TRUE(writeFile(folder.path() + "/a/key", "kept"));
  // Writing a/key made "a" a folder, so a file cannot take its place. The listing below would show
  // a leftover partial file.
  EXPECT_THAT(writeFile(folder.path() + "/a", "over a folder").error(), HasSubstr("cannot write"));
  EXPECT_THAT(listFilesBelow(folder.path()), ElementsAre("a/key"));
  EXPECT_EQ(*readFile(folder.path() + "/a/key"), "kept");
}

}  // namespace
}  // namespace hm
