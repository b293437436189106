// What the kill runs check in a data folder: a table half written under its own name is damage, while a draft that a
// kill cut short beside its place is not, since nothing reads a draft and its place keeps the last whole file.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "killed/folder.h"

namespace hm::killed {
namespace {

TEST(KilledFolder, ChecksEveryTableButTheDraftsAKillCutShort) {
  TemporaryFolder folder;
  const std::string& root = folder.path();
  ASSERT_TRUE(makeFolders(root + "/localdb"));
  {
    SQLite::Database db(root + "/localdb/itemMasters", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE itemMasters (id INTEGER PRIMARY KEY, name TEXT)");
    db.exec(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 400) "
        "INSERT INTO itemMasters (name) SELECT hex(randomblob(40)) FROM n");
  }
  const Result<std::string> whole = readFile(root + "/localdb/itemMasters");
  ASSERT_TRUE(whole && whole->size() > 8192);
  // The first pages of the table and nothing after them, as a kill in the middle of its writing leaves it.
  const std::string torn = whole->substr(0, 4096);
  const std::vector<std::string> drafts = {"localdb/itemMasters.new", "localdb/itemMasters.10588.tmp",
                                           "localdb/itemMasters.4411.7.part"};
  for (const std::string& draft : drafts) ASSERT_TRUE(writeFile(root + "/" + draft, torn));
  // Names that only look like drafts are tables like any other.
  const std::vector<std::string> tables = {"localdb/itemMasters", "server_1/dbdata/heroes", "localdb/items.tmp",
                                           "localdb/items.7.part", "localdb/items.x1.tmp"};
  for (std::size_t n = 1; n < tables.size(); ++n) ASSERT_TRUE(writeFile(root + "/" + tables[n], torn));

  std::vector<std::string> found = databasesIn(root);
  std::vector<std::string> expected = tables;
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(integrityOf(root + "/localdb/itemMasters"), "ok");
  EXPECT_NE(integrityOf(root + "/server_1/dbdata/heroes"), "ok");
}

}  // namespace
}  // namespace hm::killed
