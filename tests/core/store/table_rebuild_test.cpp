/*
 * Rebuilds the player's tables from scripted server replies and checks the rows left in the files.
 * A rebuild starts with localDBreload, which sends a request answered by http.answer; the reply is
 * handled during http.settle, so the rows, the callback's result and the cover's counts can be
 * checked straight after it. A usable list replaces the whole table, while a failed reply leaves
 * the old rows alone.
 */
#include "core/store/table_rebuild.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/net/net_fixture.h"
#include "core/store/local_db.h"
#include "core/store/sqlite_tool.h"
#include "platform/files.h"

namespace hm {
namespace {

struct TableRebuildTest : test::NetFixture, ::testing::Test {
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  // rebuilds refers to *db, so it is declared after it and destroyed before it.
  std::unique_ptr<LocalDb> db;
  std::unique_ptr<TableRebuild> rebuilds;
  std::vector<bool> done;
  // Starts at -1 so that a callback that never ran differs from one that ran before the cover was
  // stopped, which records 0.
  int stoppedWhenDone = -1;

  TableRebuildTest() {
    // Set before the tables are opened, because the server number is part of their path.
    session.serverNo = 1;
    db = std::make_unique<LocalDb>(files, session, Language::ja);
    rebuilds = std::make_unique<TableRebuild>(requests, *db, cover);
    for (const OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls})
      EXPECT_TRUE(openOwnedTable(*db, table));
  }

  std::string file(std::string_view table) const {
    return fmt::format("{}/documents/server_1/dbdata/{}", root.path(), table);
  }
  void rebuild(OwnedTable table, std::string reply) {
    // The reply is captured by value because http.answer keeps the function after this call has
    // returned.
    http.answer = [reply](const HttpRequest&) { return test::ScriptedHttp::reply(reply); };
    rebuildWith(table);
  }
  void rebuildWith(OwnedTable table) {
    rebuilds->localDBreload(table, 7, [this](bool replaced) {
      done.push_back(replaced);
      stoppedWhenDone = cover.stopped;
    });
    http.settle();
  }
  std::string items() { return test::sqliteTool(file("items"), "SELECT id, mid, no, qty FROM items ORDER BY id"); }
};

TEST_F(TableRebuildTest, AListReplacesTheRowsInItsOrderWithNumbersFromText) {
  // The second row gives its numbers as text and brings an id of 99. The id is ignored: rows are
  // numbered from 1 in reply order, so it becomes 2.
  rebuild(OwnedTable::items, R"([{"mid":7,"no":50001,"qty":2},{"mid":"7","no":"50000","qty":"5","id":99}])");
  EXPECT_EQ(pairOf(http.sent.back(), "proc"), "allqty");
  EXPECT_EQ(pairOf(http.sent.back(), "mid"), "7");
  EXPECT_EQ(http.sent.back().url, "http://game.example/hmrphp/item.php");
  EXPECT_EQ(items(), "1|7|50001|2\n2|7|50000|5\n");
  EXPECT_EQ(test::sqliteTool(file("items"), "SELECT typeof(no), typeof(qty) FROM items WHERE id = 2"),
            "integer|integer\n");
  EXPECT_EQ(done, std::vector{true});
  EXPECT_EQ(cover.invisible, 1);
  // No stop had been counted when the callback ran and one has been counted since, so the cover is
  // lifted after the callback.
  EXPECT_EQ(stoppedWhenDone, 0);
  EXPECT_EQ(cover.stopped, 1);
}

TEST_F(TableRebuildTest, AFailedReplyKeepsTheRowsAndSaysSo) {
  rebuild(OwnedTable::items, R"([{"mid":7,"no":50000,"qty":4}])");
  const std::string before = items();
  // The 500 carries a body that would empty the table if the status were ignored. The last two are
  // valid JSON of the wrong shape: an object instead of a list, and a list whose entries are not
  // objects.
  const HttpReply failures[] = {test::ScriptedHttp::deadNetwork(),
                                {.status = 500, .body = "[]"},
                                test::ScriptedHttp::reply("error"),
                                test::ScriptedHttp::reply(R"({"result":"error"})"),
                                test::ScriptedHttp::reply(""),
                                test::ScriptedHttp::reply("<html>"),
                                test::ScriptedHttp::reply(R"({"mid":7})"),
                                test::ScriptedHttp::reply("[1,2]")};
  for (const HttpReply& failure : failures) {
    done.clear();
    http.answer = [&](const HttpRequest&) { return failure; };
    rebuildWith(OwnedTable::items);
    EXPECT_EQ(items(), before) << failure.body;
    EXPECT_EQ(done, std::vector{false}) << failure.body;
  }
  EXPECT_EQ(cover.stopped, cover.invisible);
}

TEST_F(TableRebuildTest, NullAndAnEmptyListEmptyTheTable) {
  for (const char* empty : {"null", "[]"}) {
    // Fills the table again for each case, so that there is something to remove.
    rebuild(OwnedTable::items, R"([{"mid":7,"no":50000,"qty":4}])");
    rebuild(OwnedTable::items, empty);
    EXPECT_EQ(items(), "") << empty;
    EXPECT_EQ(done.back(), true);
  }
}

TEST_F(TableRebuildTest, AMaintenanceReplyEndsTheRebuildWithTheRowsKept) {
  rebuild(OwnedTable::items, R"([{"mid":7,"no":50000,"qty":4}])");
  rebuild(OwnedTable::items, "maintenanceMode");
  EXPECT_EQ(items(), "1|7|50000|4\n");
  // The one result is from the first rebuild. The maintenance reply neither calls back nor stops
  // the cover, hence two covers shown and one stopped.
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(cover.invisible, 2);
  EXPECT_EQ(cover.stopped, 1);
}

TEST_F(TableRebuildTest, FourHundredAndFiftyHeroesAreNumberedInReplyOrderWithDefaultsForWhatIsMissing) {
  std::string reply = "[";
  for (int hero = 0; hero < 450; ++hero) {
    // Numbers run down from 10450 to 10001, so sorting by no would show up as a wrong id: id 201
    // is hero 200, whose no is 10450 - 200 = 10250. The null skill1lv has to end up as the
    // column's default of 1.
    reply += fmt::format(R"({}{{"mid":7,"no":{},"lv":"{}","rank":2,"color":3,"slot2lv":4,"skill1lv":null}})",
                         hero == 0 ? "" : ",", 10450 - hero, hero % 90 + 1);
  }
  rebuild(OwnedTable::heroes, reply + "]");
  EXPECT_EQ(pairOf(http.sent.back(), "proc"), "allhero");
  EXPECT_EQ(test::sqliteTool(file("heroes"), "SELECT count(*), min(id), max(id) FROM heroes"), "450|1|450\n");
  EXPECT_EQ(test::sqliteTool(file("heroes"), "SELECT no FROM heroes WHERE id IN (1, 201, 450) ORDER BY id"),
            "10450\n10250\n10001\n");
  EXPECT_EQ(test::sqliteTool(file("heroes"),
                             "SELECT lv, exp, power, slot2lv, slot6no, skill1lv, skill2lv, merTime "
                             "FROM heroes WHERE id = 2"),
            "2|0|0|4|0|1|0|0\n");
}

TEST_F(TableRebuildTest, ARebuildThatCannotBeWrittenWholeWritesNothing) {
  rebuild(OwnedTable::dragonSouls, R"([{"mid":7,"no":30001,"lv":1,"qty":2}])");
  std::vector<std::vector<Json>> rows(250, std::vector<Json>{7, 30002, 1, 1});
  rows[240].push_back(5);  // one value too many, in the second batch of rows
  // The old row has to be there afterwards, so the failure must undo the removal of old rows as
  // well as the first batch of new ones.
  EXPECT_FALSE(replaceRows(*db, OwnedTable::dragonSouls, rows));
  EXPECT_EQ(test::sqliteTool(file("dragonSouls"), "SELECT no, lv, qty FROM dragonSouls"), "30001|1|2\n");
}

TEST_F(TableRebuildTest, AnEndedVisitHearsNothingButTheRowsAreStillWritten) {
  auto visit = std::make_unique<Lifetime>(lifetimes);
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply(R"([{"mid":7,"no":50009,"qty":1}])"); };
  rebuilds->localDBreload(
      OwnedTable::items, 7, [this](bool replaced) { done.push_back(replaced); }, visit->id());
  // Ends the visit while the request is still waiting, so the reply arrives with nobody left to
  // hear it.
  visit.reset();
  http.settle();
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(items(), "1|7|50009|1\n");
}

}  // namespace
}  // namespace hm
