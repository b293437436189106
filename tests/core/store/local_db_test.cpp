/*
 * Exercises the local SQLite store through LocalDb and Masters, and checks what reaches the disk
 * by running the sqlite3 tool on the same files. Player tables live under server_2/dbdata, because
 * the fixture's session is on server 2, while masters live under localdb. The tool writes the
 * masters before LocalDb opens them, whereas openOwnedTable makes the player's tables. Rows then
 * go in through controllLocalItems or execute and come back through the query calls or the tool. A
 * table has to be opened on a LocalDb before it is queried there, and which tables are open can
 * decide which file a query reads.
 */
#include "core/store/local_db.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_io.h"
#include "core/session.h"
#include "core/store/local_tables.h"
#include "core/store/masters.h"
#include "core/store/sqlite_tool.h"
#include "platform/files.h"

namespace hm {
namespace {

// Members are built in the order written: files takes its path from root, so root has to come
// first. The folder is new for each test, so no rows carry over from one to the next.
struct LocalDbTest : ::testing::Test {
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  Session session;
  std::string documents() const { return root.path() + "/documents/"; }

  LocalDbTest() { session.serverNo = 2; }

  // Writes a master with the tool, before any LocalDb has it open. File and table are separate
  // arguments because a language copy sits in its own file, such as itemMasters_zHt, yet its table
  // is still called itemMasters. The rows are pasted in as SQL tuples of no, name and color, and
  // SQLite numbers the ids from 1. The tool prints nothing when these statements succeed, so an
  // empty string means success.
  void makeMaster(const std::string& file, const std::string& table, const std::string& rows) {
    ASSERT_TRUE(makeFolders(documents() + "localdb"));
    ASSERT_EQ(test::sqliteTool(documents() + "localdb/" + file,
                               "CREATE TABLE " + table + " (id INTEGER PRIMARY KEY, no INTEGER, name TEXT, color " +
                                   "INTEGER); INSERT INTO " + table + " (no, name, color) VALUES " + rows + ";"),
              "");
  }
};

TEST_F(LocalDbTest, ValuesAreBoundSoTextCannotBecomeAStatement) {
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(openOwnedTable(db, OwnedTable::items));
  ASSERT_TRUE(controllLocalItems(db, 7, 50000, 3));
  ASSERT_TRUE(controllLocalItems(db, 7, 50001, 1));

  // Pasted into the condition, this text would read "no = 0 OR 1=1" and match both rows. Bound, it
  // is one piece of text compared with a number, so the query succeeds and finds nothing.
  const Result<std::vector<Json>> injected =
      db.getDBdataSQLite({.table = "items", .where = {{"no = ?", {"0 OR 1=1"}}}, .limit = 100});
  ASSERT_TRUE(injected) << injected.error();
  EXPECT_TRUE(injected->empty());
  // Table, column and order names cannot be bound as values, so a request whose name holds
  // anything more has to fail before it runs.
  EXPECT_FALSE(db.getDBdataSQLite({.table = "items; DROP TABLE items"}));
  EXPECT_FALSE(db.getDBdataSQLite({.table = "items", .columns = {"qty FROM items; --"}}));
  EXPECT_FALSE(db.getDBdataSQLite({.table = "items", .order = "qty; DROP TABLE items"}));

  // A number and a numeral in text both match the integer column. The two where entries apply
  // together: the quantities are 3 and 1, so both rows also pass "qty > 0", and the descending
  // order puts 50001 first.
  const Result<std::vector<Json>> both =
      db.getDBdataSQLite({.table = "items",
                          .where = {{"no = ? OR no = ?", {50000, "50001"}}, {"qty > ?", {0}}},
                          .order = "no DESC",
                          .limit = 9999});
  ASSERT_TRUE(both);
  ASSERT_EQ(both->size(), 2u);
  EXPECT_EQ(both->at(0)["no"], Json(50001));
  EXPECT_TRUE(both->at(0)["qty"].isNumber());
}

TEST_F(LocalDbTest, OneRowOrAListOrNothing) {
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(openOwnedTable(db, OwnedTable::items));
  ASSERT_TRUE(controllLocalItems(db, 7, 50000, 3));
  const Result<std::optional<Json>> one = db.selectOne({.table = "items", .where = {{"no = ?", {50000}}}});
  // Two layers are tested here: the Result says whether the query ran, the optional inside it
  // whether a row was found.
  ASSERT_TRUE(one && *one);
  EXPECT_EQ((**one)["qty"], Json(3));
  EXPECT_EQ(db.getDBdataSQLite({.table = "items", .limit = 9999})->size(), 1u);
  // The star opens the Result, so this expects a query that ran and found no row, which is not an
  // error.
  EXPECT_FALSE(*db.selectOne({.table = "items", .where = {{"no = ?", {1}}}}));
  EXPECT_TRUE(db.getDBdataSQLite({.table = "items", .where = {{"no = ?", {1}}}, .limit = 9999})->empty());
}

TEST_F(LocalDbTest, WholeNumberRowsReadEachCellAsTheJsonRowWould) {
  ASSERT_TRUE(makeFolders(documents() + "localdb"));
  // Column v has no declared type, so SQLite keeps each value in the form it was inserted:
  // integer, real, text or null. The last one is 2^53 + 1, which a double cannot hold, so reading
  // it by way of a double would change it.
  ASSERT_EQ(test::sqliteTool(documents() + "localdb/cells",
                             "CREATE TABLE cells (id INTEGER PRIMARY KEY, v); INSERT INTO cells (v) VALUES (7), "
                             "(-3), (2.0), (2.5), ('41'), ('four'), (NULL), (9007199254740993);"),
            "");
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(db.open("cells", TableHome::master));

  const Query query{.table = "cells", .order = "id", .limit = 100};
  const Result<std::vector<Json>> json = db.getDBdataSQLite(query);
  // Cells come back in the order the columns are asked for, not the table's order. A column the
  // table lacks gives an empty cell and does not fail the query.
  const Result<std::vector<TableCalls::WholeRow>> whole = db.selectWhole(query, {"v", "missing", "id"});
  ASSERT_TRUE(json) << json.error();
  ASSERT_TRUE(whole) << whole.error();
  ASSERT_EQ(whole->size(), json->size());
  for (std::size_t at = 0; at < json->size(); ++at) {
    SCOPED_TRACE((*json)[at].dump());
    // The JSON row is the reference: both ways of reading have to agree on which cells count as
    // whole numbers and on their values.
    EXPECT_EQ((*whole)[at][0], (*json)[at]["v"].int64());
    EXPECT_EQ((*whole)[at][1], std::nullopt);
    EXPECT_EQ((*whole)[at][2], static_cast<std::int64_t>(at + 1));
  }
  // Indexes count from 0 in insertion order: 4 is the text '41', which reads as 41, and 3 is 2.5,
  // which is no whole number and reads as empty.
  EXPECT_EQ((*whole)[4][0], 41);
  EXPECT_EQ((*whole)[3][0], std::nullopt);
  EXPECT_FALSE(db.selectWhole({.table = "absent"}, {"no"}));
}

TEST_F(LocalDbTest, ItemQuantitiesHaveNoFloorAndRowsStay) {
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(openOwnedTable(db, OwnedTable::items));
  // An existing row takes the change as it is: 3 - 5 leaves -2.
  EXPECT_EQ(controllLocalItems(db, 7, 50000, 3)->afterQty, 3);
  EXPECT_EQ(controllLocalItems(db, 7, 50000, -5)->afterQty, -2);
  // A number without a row gets one even for a change of 0, but a first change below zero adds no
  // row and reports 0. That is why 61000 is absent from the listing below.
  EXPECT_EQ(controllLocalItems(db, 7, 60000, 0)->afterQty, 0);
  EXPECT_EQ(controllLocalItems(db, 7, 61000, -1)->afterQty, 0);
  EXPECT_EQ(test::sqliteTool(documents() + "server_2/dbdata/items", "SELECT id, mid, no, qty FROM items ORDER BY id"),
            "1|7|50000|-2\n2|7|60000|0\n");
}

TEST_F(LocalDbTest, TheOwnedTablesHaveTheirFilesAndColumnsForTheSqliteTool) {
  LocalDb db(files, session, Language::ja);
  for (const OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls})
    ASSERT_TRUE(openOwnedTable(db, table));
  // Describes a table on one line as name:type:default for each column. Without ifnull, a column
  // with no default would make its whole entry null, and group_concat would leave it out.
  auto columns = [&](const std::string& table) {
    return test::sqliteTool(documents() + "server_2/dbdata/" + table,
                            "SELECT group_concat(name || ':' || type || ':' || ifnull(dflt_value, ''), ' ') FROM "
                            "pragma_table_info('" +
                                table + "')");
  };
  EXPECT_EQ(columns("items"), "id:INTEGER: mid:INTEGER: no:INTEGER: qty:INTEGER:\n");
  EXPECT_EQ(columns("dragonSouls"), "id:INTEGER: mid:INTEGER: no:INTEGER: lv:INTEGER: qty:INTEGER:\n");
  EXPECT_EQ(columns("heroes"),
            "id:INTEGER: mid:INTEGER: no:INTEGER: lv:INTEGER: exp:INTEGER:0 rank:INTEGER: color:INTEGER: "
            "power:INTEGER:0 state:INTEGER:0 slot1no:INTEGER:0 slot1lv:INTEGER:0 slot1exp:INTEGER:0 slot2no:INTEGER:0 "
            "slot2lv:INTEGER:0 slot2exp:INTEGER:0 slot3no:INTEGER:0 slot3lv:INTEGER:0 slot3exp:INTEGER:0 "
            "slot4no:INTEGER:0 slot4lv:INTEGER:0 slot4exp:INTEGER:0 slot5no:INTEGER:0 slot5lv:INTEGER:0 "
            "slot5exp:INTEGER:0 slot6no:INTEGER:0 slot6lv:INTEGER:0 slot6exp:INTEGER:0 skill1lv:INTEGER:1 "
            "skill2lv:INTEGER:0 skill3lv:INTEGER:0 skill4lv:INTEGER:0 skill5lv:INTEGER:0 merGuild:INTEGER:0 "
            "merTime:INTEGER:0\n");
  // Only the primary key is indexed.
  EXPECT_EQ(test::sqliteTool(documents() + "server_2/dbdata/heroes",
                             "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
            "0\n");
  // A hero a screen adds with few values gets the defaults.
  ASSERT_TRUE(db.execute("heroes",
                         "INSERT INTO heroes (mid, no, lv, rank, color, power, skill1lv) VALUES (?, ?, ?, ?, ?, ?, ?)",
                         {7, 10001, 1, 1, 1, 120, 1}));
  EXPECT_EQ(test::sqliteTool(documents() + "server_2/dbdata/heroes",
                             "SELECT exp, state, slot6no, slot6exp, skill2lv, skill5lv, merGuild, merTime FROM heroes"),
            "0|0|0|0|0|0|0|0\n");
}

TEST_F(LocalDbTest, AListedMasterIsReadFromItsOpenLanguageCopy) {
  makeMaster("itemMasters", "itemMasters", "(50000, 'ja name', 2)");
  makeMaster("itemMasters_zHt", "itemMasters", "(50000, 'zHt name', 2)");
  makeMaster("heroMasters", "heroMasters", "(10001, 'ja hero', 1)");
  // langLDB is itself JSON inside a string and lists the masters that have language copies. With
  // "_" as langLDBname, the zHt copy of itemMasters is itemMasters_zHt.
  session.appMasters = Json::object({{"langLDB", R"(["itemMasters"])"}, {"langLDBname", "_"}});

  struct Case {
    Language language;
    bool copyOpen;
    std::string name;
  };
  // In turn: an open copy is read, a copy that is not open falls back to the plain master, and ja
  // reads the plain master even with the zHt copy open.
  const Case cases[] = {
      {Language::zHt, true, "zHt name"}, {Language::zHt, false, "ja name"}, {Language::ja, true, "ja name"}};
  for (const Case& c : cases) {
    // A new LocalDb for each case keeps a copy opened in one case from counting as open in the
    // next.
    LocalDb db(files, session, c.language);
    ASSERT_TRUE(db.open("itemMasters", TableHome::master));
    ASSERT_TRUE(db.open("heroMasters", TableHome::master));
    if (c.copyOpen) {
      ASSERT_TRUE(db.open("itemMasters_zHt", TableHome::master));
    }
    EXPECT_EQ((**db.selectOne({.table = "itemMasters"}))["name"].text(""), c.name);
    // heroMasters is not in langLDB, so the language makes no difference to it.
    EXPECT_EQ((**db.selectOne({.table = "heroMasters"}))["name"].text(""), "ja hero");
  }

  // A suffix that is no plain word names no copy.
  session.appMasters = Json::object({{"langLDB", R"(["itemMasters"])"}, {"langLDBname", "/../x"}});
  LocalDb db(files, session, Language::zHt);
  ASSERT_TRUE(db.open("itemMasters", TableHome::master));
  EXPECT_EQ(db.readName("itemMasters"), "itemMasters");
  EXPECT_FALSE(db.open("../itemMasters", TableHome::master));
}

TEST_F(LocalDbTest, MasterLookupsFindNumbersGivenEitherWayAndLeaveMonstersOutOfTheHeroes) {
  makeMaster("itemMasters", "itemMasters", "(50000, 'potion', 2)");
  makeMaster("heroMasters", "heroMasters", "(10001, 'knight', 1), (19999, 'last', 1), (20000, 'slime', 1)");
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(db.open("itemMasters", TableHome::master));
  ASSERT_TRUE(db.open("heroMasters", TableHome::master));
  Masters masters;
  // Before load there is nothing to search, and a lookup gives a null Json instead of failing.
  EXPECT_TRUE(masters.getITEMMASTER(ItemId{50000}).isNull());
  ASSERT_TRUE(masters.load(db));
  EXPECT_EQ(masters.getITEMMASTER(ItemId{50000})["name"].text(""), "potion");
  EXPECT_EQ(masters.getITEMMASTER("50000")["name"].text(""), "potion");
  // The whole text has to be a number; a leading digit is not enough.
  EXPECT_TRUE(masters.getITEMMASTER("5x").isNull());
  // 20000 is still found by number, though the playable list ends at 19999. The three rows sit on
  // both sides of that boundary.
  EXPECT_EQ(masters.getHEROMASTER(HeroId{20000})["name"].text(""), "slime");
  std::vector<int> playable;
  for (const auto& [no, row] : masters.playableHeroes()) playable.push_back(no);
  EXPECT_EQ(playable, (std::vector<int>{10001, 19999}));
}

TEST_F(LocalDbTest, ThePlayersHeroTakesThePlayersNameInTheLookupAndTheFile) {
  makeMaster("itemMasters", "itemMasters", "(50000, 'potion', 2)");
  // A name that would end a statement if it were pasted in.
  const std::string name = "Ann'); DROP TABLE heroMasters; --";
  makeMaster("heroMasters", "heroMasters", "(10001, 'knight', 1), (10031, 'placeholder', 1), (10032, 'friend', 1)");
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(db.open("itemMasters", TableHome::master));
  ASSERT_TRUE(db.open("heroMasters", TableHome::master));
  Masters masters;
  ASSERT_TRUE(masters.load(db));
  // Lookups answer from what load read, so the new name has to go to both places: changing the
  // file alone would leave the loaded row with the old name.
  ASSERT_TRUE(masters.nameOwnHero(db, name));
  EXPECT_EQ(masters.getHEROMASTER(HeroId{kPlayersHero})["name"].text(""), name);
  EXPECT_EQ(masters.getHEROMASTER(HeroId{10032})["name"].text(""), "friend");
  // The listing shows that the table survived the name and that the neighbouring heroes kept
  // theirs.
  EXPECT_EQ(test::sqliteTool(documents() + "localdb/heroMasters", "SELECT no, name FROM heroMasters ORDER BY no"),
            "10001|knight\n10031|" + name + "\n10032|friend\n");
}

// A table of the player's from before it kept a log, written by a game that is then killed: the child leaves at
// once, with no file closed, as a killed process does.
TEST_F(LocalDbTest, APlayersTableFromBeforeOpensAndWhatAKilledGameWroteIsThereAtTheNextStart) {
  const std::string file = documents() + "server_2/dbdata/tutoChecks";
  ASSERT_TRUE(makeFolders(documents() + "server_2/dbdata"));
  ASSERT_EQ(test::sqliteTool(file,
                             "CREATE TABLE tutoChecks (id INTEGER PRIMARY KEY, no INTEGER, flag INTEGER); "
                             "INSERT INTO tutoChecks (no, flag) VALUES (1, 5);"),
            "");
  // The fork comes before this process opens a LocalDb, since an SQLite connection must not be
  // carried across a fork.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LocalDb db(files, session, Language::ja);
    // The result becomes the exit code. _exit runs no destructors, so db is never closed, and it
    // keeps the child from going on into the rest of the test run.
    const bool written =
        db.open("tutoChecks", TableHome::server) &&
        db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {Json(2), Json(7)}) &&
        db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?", {Json(6), Json(1)});
    ::_exit(written ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Exit code 0 means that the open and both writes succeeded, so rows lacking below would have
  // been lost after they were written.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(db.open("tutoChecks", TableHome::server));
  EXPECT_TRUE(db.takeDamaged().empty());
  const Result<std::vector<Json>> rows = db.getDBdataSQLite({.table = "tutoChecks", .order = "no", .limit = 10});
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 2u);
  // Row 1 had 5 before the child's update and row 2 came from its insert, so both kinds of write
  // are covered.
  EXPECT_EQ(rows->at(0)["flag"], Json(6));
  EXPECT_EQ(rows->at(1)["flag"], Json(7));
  // Gives up this process's connections before the tool opens the file for itself.
  db.closeAll();
  EXPECT_EQ(test::sqliteTool(file, "PRAGMA integrity_check; SELECT no, flag FROM tutoChecks ORDER BY no;"),
            "ok\n1|6\n2|7\n");
}

}  // namespace
}  // namespace hm
