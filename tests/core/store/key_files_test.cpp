#include "core/store/key_files.h"

#include <gtest/gtest.h>

#include "core/session.h"
#include "core/store/file_copy.h"
#include "core/store/level_tables.h"
#include "platform/files.h"

namespace hm {
namespace {

struct KeyFilesTest : ::testing::Test {
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  Session session;
  KeyFiles keys{files, session};
  std::string documents() const { return root.path() + "/documents/"; }
};

TEST_F(KeyFilesTest, APerServerKeyIsOneFileWhoseNameHoldsABackslash) {
  session.serverNo = 2;
  ASSERT_TRUE(keys.dataSaveSys("lastChap", "5", KeyScope::perServer));
  ASSERT_TRUE(keys.dataSaveSys("lastChap", "9"));
  EXPECT_EQ(*readFile(documents() + "server_2\\lastChap"), "5");
  EXPECT_EQ(*readFile(documents() + "lastChap"), "9");
  EXPECT_FALSE(fileExists(documents() + "server_2/lastChap"));
  EXPECT_EQ(keys.dataLoadSys("lastChap", KeyScope::perServer), "5");
  EXPECT_EQ(keys.dataLoadSys("lastChap"), "9");

  session.serverNo = 3;
  EXPECT_EQ(keys.dataLoadSys("lastChap", KeyScope::perServer), std::nullopt);
  session.serverNo.reset();
  EXPECT_FALSE(keys.dataSaveSys("lastChap", "1", KeyScope::perServer));
}

TEST_F(KeyFilesTest, AMissingKeyReadsAsNothingOnceAndAsTheEmptyTextAfter) {
  EXPECT_EQ(keys.dataLoadSys("bgmVol"), std::nullopt);
  EXPECT_EQ(keys.dataLoadSys("bgmVol"), "");
}

TEST_F(KeyFilesTest, CrLfReadsBackAsLf) {
  ASSERT_TRUE(keys.dataSaveSys("notification", "1,1\r\n0\r\n"));
  EXPECT_EQ(keys.dataLoadSys("notification"), "1,1\n0\n");
}

TEST_F(KeyFilesTest, AWriteReplacesTheFileWholeAndAnUnreadableOneIsNeverEmptied) {
  ASSERT_TRUE(keys.dataSaveSys("uuid_1", "first-device-id"));
  ASSERT_TRUE(keys.dataSaveSys("uuid_1", "id"));
  EXPECT_EQ(keys.dataLoadSys("uuid_1"), "id");
  // No temporary file is left beside it.
  EXPECT_EQ(files.list(Folder::documents), std::vector<std::string>{"uuid_1"});

  // A name that cannot be read as a file (here a folder is in the way) is left as it is.
  ASSERT_TRUE(makeFolders(documents() + "uuid_2"));
  ASSERT_TRUE(writeFile(documents() + "uuid_2/inside", "kept"));
  EXPECT_EQ(keys.dataLoadSys("uuid_2"), std::nullopt);
  EXPECT_EQ(*readFile(documents() + "uuid_2/inside"), "kept");
}

TEST_F(KeyFilesTest, LevelTablesAreReadByTheirHeadersAndEndAtABlankLine) {
  EXPECT_EQ(csv_to_keyedArray(keys, LevelTable::heroLevels), std::nullopt);
  EXPECT_EQ(csv_to_keyedArray(keys, LevelTable::heroLevels)->size(), 0u);

  ASSERT_TRUE(keys.dataSaveSys("csv/skillcosttable", "lv,money\r\n1,100\r\n2,250,extra\r\n3\r\n\r\n9,999\r\n"));
  const std::optional<KeyedRows> rows = csv_to_keyedArray(keys, LevelTable::skillCosts);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(rows->at(0).at("money"), "100");
  EXPECT_EQ(rows->at(1).at("money"), "250");
  EXPECT_EQ(rows->at(1).size(), 2u);
  EXPECT_FALSE(rows->at(2).contains("money"));
}

TEST_F(KeyFilesTest, ACopyIsByteForByteAndReplacesATargetOnlyWhenAskedTo) {
  const std::string bytes("a\0b\r\nc", 6);
  ASSERT_TRUE(files.write(Folder::documents, "from", bytes));
  const CopyTarget from{.name = "from"};
  const CopyTarget to{.name = "to"};
  EXPECT_EQ(copyFile(files, {.name = "absent"}, to, true), CopyOutcome::sourceMissing);
  EXPECT_FALSE(files.doesFileExist(Folder::documents, "to"));

  EXPECT_EQ(copyFile(files, from, to, false), CopyOutcome::copied);
  EXPECT_EQ(*files.read(Folder::documents, "to"), bytes);
  ASSERT_TRUE(files.write(Folder::documents, "from", "newer"));
  EXPECT_EQ(copyFile(files, from, to, false), CopyOutcome::kept);
  EXPECT_EQ(*files.read(Folder::documents, "to"), bytes);
  EXPECT_EQ(copyFile(files, from, to, true), CopyOutcome::copied);
  EXPECT_EQ(*files.read(Folder::documents, "to"), "newer");

  // The shipped folder takes no file, and a name that leaves its folder is none.
  EXPECT_EQ(copyFile(files, from, {.folder = Folder::resource, .name = "to"}, true), CopyOutcome::failed);
  EXPECT_EQ(copyFile(files, from, {.name = "../outside"}, true), CopyOutcome::failed);
}

TEST(CsvText, LineEndsOfEveryKindGiveTheSameRows) {
  const auto lf = csv_to_array("a,b\nc\n\nd,,e");
  EXPECT_EQ(csv_to_array("a,b\r\nc\r\n\r\nd,,e"), lf);
  EXPECT_EQ(csv_to_array("a,b\rc\r\rd,,e"), lf);
  EXPECT_EQ(lf, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}, {"d", "", "e"}}));
  EXPECT_EQ(csvText(lf), "a,b\nc\nd,,e");
}

TEST(CsvText, SubStringCutsBetweenMarksOrGivesTheWholeText) {
  EXPECT_EQ(subString("<a>x</a><a>y</a>", "<a>", "</a>"), "x");
  EXPECT_EQ(subString("<a>x</a><a>y</a>", "<a>", "</a>", 5), "y");
  EXPECT_EQ(subString("<a>x", "<a>", "</a>"), "<a>x");
  EXPECT_EQ(subString("x</a>", "<a>", "</a>"), "x</a>");
}

}  // namespace
}  // namespace hm
