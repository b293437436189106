/*
 * Checks the text of the three dump functions line by line, by handing them a log function that
 * collects what they print. The last test is about something else: game data is loaded from the
 * resource folder, and saving leaves that folder as it was.
 */
#include "core/debug_dump.h"

#include <gmock/gmock.h>

#include "base/file_io.h"
#include "core/store/resource_data.h"
#include "platform/files.h"

namespace hm {
namespace {

using testing::ElementsAre;

// The three dump functions share one signature, so each can be passed in here. Every logged line
// becomes one element, in the order printed.
std::vector<std::string> dumped(void (*dumper)(const Json&, const LogLine&), const Json& value) {
  std::vector<std::string> lines;
  dumper(value, [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

TEST(DebugDump, PlainValuesNameTheirKind) {
  EXPECT_THAT(dumped(var_dump, Json(12)), ElementsAre("[number] = 12"));
  EXPECT_THAT(dumped(var_dump, Json("lake")), ElementsAre("[string] = lake"));
  EXPECT_THAT(dumped(var_dump, Json()), ElementsAre("[nil] = nil"));
}

TEST(DebugDump, RecordsNestByTabsWithPlainFieldsOnOneLineOrEach) {
  const Json record = *Json::parse(R"({"gem":5,"hero":{"no":10031,"lv":3},"name":"Rio"})");
  // Nested records come first and the plain fields follow joined on one line, so gem is printed
  // after hero. prDump keeps the record's order and gives each field its own line.
  EXPECT_THAT(dumped(var_dump, record),
              ElementsAre("[1](array) = {", "\t[hero](array) = {", "\t\t[no] => 10031, [lv] => 3", "\t}",
                          "\t[gem] => 5, [name] => Rio", "}"));
  EXPECT_THAT(dumped(prDump, record), ElementsAre("[1](array) = {", "\tgem => 5", "\t[hero](array) = {",
                                                  "\t\tno => 10031", "\t\tlv => 3", "\t}", "\tname => Rio", "}"));
}

TEST(DebugDump, PrintRoGoesThreeLevelsIntoRecords) {
  const Json deep = *Json::parse(R"({"a":{"b":{"c":{"d":{"e":1}}}}})");
  // The names a, b and c are printed with their kind, while d on the fourth level is left out.
  EXPECT_THAT(dumped(print_ro, deep), ElementsAre("---- dump ----", "table", "  a (table)", "    b (table)",
                                                  "      c (table)", "---- end ----"));
}

// The game's own folder ships read-only: a save writes nothing and a load reads what shipped.
TEST(ResourceData, SavesWriteNothingAndLoadsReadWhatShipped) {
  TemporaryFolder resources;
  TemporaryFolder documents;
  // The last row has no line end and the first ends in "\r\n". Neither may leave anything in the
  // cells.
  ASSERT_TRUE(writeFile(resources.path() + "/table.csv", "a,b\r\n1,2"));
  Result<Files> files = Files::open({.dataDir = documents.path(), .resourceDir = resources.path()});
  ASSERT_TRUE(files) << files.error();
  csvSave(*files, "new.csv", {{"x", "y"}});
  EXPECT_FALSE(dataLoad(*files, "new.csv"));
  EXPECT_FALSE(fileExists(resources.path() + "/new.csv"));
  const auto rows = csvLoad(*files, "table.csv");
  ASSERT_TRUE(rows);
  EXPECT_THAT(*rows, ElementsAre(ElementsAre("a", "b"), ElementsAre("1", "2")));
}

}  // namespace
}  // namespace hm
