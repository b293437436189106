// A data folder as the layout that knew one server left it: its read marks move to server 1, its key files to the
// chosen server, and nothing moves twice.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "platform/files.h"
#include "startup/title_tables.h"

namespace hm {
namespace {

struct OldLayout : ::testing::Test {
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  Session session;
  KeyFiles keys{files, session};

  void SetUp() override {
    ASSERT_TRUE(files.makeFolder(Folder::documents, "localdb"));
    write("parties", "CREATE TABLE parties (id INTEGER PRIMARY KEY, mid INTEGER, campaign TEXT)",
          {"INSERT INTO parties VALUES (1, 7, '10031')"});
    // The old marks tables were made before some columns had defaults; rows keep what they held.
    write("advChecks", "CREATE TABLE advChecks (id INTEGER PRIMARY KEY, no INTEGER, flag INTEGER)",
          {"INSERT INTO advChecks VALUES (1, 1618, 1)", "INSERT INTO advChecks VALUES (2, 1620, 1)"});
    write("eventChecks", "CREATE TABLE eventChecks (id INTEGER PRIMARY KEY, no INTEGER)",
          {"INSERT INTO eventChecks VALUES (5, 301)"});
    for (const auto& [key, value] : {std::pair{"lastChap", "3"}, {"dragonSoulNum", "4"}, {"bspd", "2"}}) {
      ASSERT_TRUE(keys.dataSaveSys(key, value));
    }
  }

  void write(const std::string& table, const std::string& create, const std::vector<std::string>& rows) {
    LocalDb db(files, session, Language::ja);
    ASSERT_TRUE(db.openFile(table, "localdb/" + table));
    ASSERT_TRUE(db.execute(table, create));
    for (const std::string& row : rows) ASSERT_TRUE(db.execute(table, row));
  }

  std::vector<Json> rowsOn(int server, const std::string& table) {
    LocalDb db(files, session, Language::ja);
    EXPECT_TRUE(db.openFile(table, "server_" + std::to_string(server) + "/dbdata/" + table));
    Result<std::vector<Json>> rows = db.getDBdataSQLite({.table = table, .order = "id ASC", .limit = 100});
    return rows ? *rows : std::vector<Json>{};
  }
};

TEST_F(OldLayout, TheMarksGoToServerOneAndTheKeyFilesToTheChosenServer) {
  ASSERT_TRUE(migrateOldLayout(files, keys, 2));

  const std::vector<Json> read = rowsOn(1, "advChecks");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]["no"].integer(0), 1618);
  EXPECT_EQ(read[1]["no"].integer(0), 1620);
  EXPECT_EQ(read[1]["flag"].integer(0), 1);
  const std::vector<Json> events = rowsOn(1, "eventChecks");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["id"].integer(0), 5);
  EXPECT_EQ(events[0]["no"].integer(0), 301);
  // The party is the server's to send again; it does not move.
  EXPECT_FALSE(files.doesFileExist(Folder::documents, "server_1/dbdata/parties"));

  session.serverNo = 2;
  EXPECT_EQ(keys.dataLoadSys("lastChap", KeyScope::perServer), "3");
  EXPECT_EQ(keys.dataLoadSys("dragonSoulNum", KeyScope::perServer), "4");
  EXPECT_EQ(keys.dataLoadSys("bspd", KeyScope::perServer), "2");
  // What was never written stays unwritten rather than becoming an empty file.
  EXPECT_FALSE(keys.fileName("chatlog", KeyScope::perServer) &&
               files.doesFileExist(Folder::documents, *keys.fileName("chatlog", KeyScope::perServer)));
  // The old files stay where they were.
  EXPECT_EQ(keys.dataLoadSys("lastChap"), "3");
  EXPECT_TRUE(files.doesFileExist(Folder::documents, "localdb/advChecks"));
}

TEST_F(OldLayout, OnceAServerHasAFolderNothingMovesAgain) {
  ASSERT_TRUE(migrateOldLayout(files, keys, 2));
  write("advChecks", "CREATE TABLE IF NOT EXISTS advChecks (id INTEGER PRIMARY KEY)",
        {"INSERT INTO advChecks VALUES (3, 1700, 1)"});
  ASSERT_TRUE(keys.dataSaveSys("lastChap", "8"));

  ASSERT_TRUE(migrateOldLayout(files, keys, 3));
  EXPECT_EQ(rowsOn(1, "advChecks").size(), 2u);
  session.serverNo = 3;
  EXPECT_EQ(keys.dataLoadSys("lastChap", KeyScope::perServer), std::nullopt);
}

TEST(NewLayout, ADataFolderWithoutTheOldTablesGetsNoServerFolder) {
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  Session session;
  KeyFiles keys{files, session};
  ASSERT_TRUE(keys.dataSaveSys("lastChap", "3"));
  ASSERT_TRUE(migrateOldLayout(files, keys, 2));
  EXPECT_FALSE(files.doesFileExist(Folder::documents, "server_1"));
}

}  // namespace
}  // namespace hm
