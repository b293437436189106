// The player's tables and the slot and soul masters in a temporary documents folder, filled row by row.
#pragma once

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "base/file_io.h"
#include "core/session.h"
#include "core/store/local_db.h"
#include "core/store/local_tables.h"
#include "platform/files.h"
#include "rules/stats.h"

namespace hm::test {

// Gives each test a fresh database in a temporary folder: the constructor opens the owned tables
// and creates the two master tables, and the helpers then add one row per call. Owned rows are
// written with mid 1. The helpers assert inside void functions, so a failed insert marks the test
// as failed but returns only from the helper, and the test body runs on.
class TablesTest : public ::testing::Test {
 protected:
  TablesTest() {
    session.serverNo = 1;
    for (OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls})
      EXPECT_TRUE(openOwnedTable(db, table));
    std::string slots = "CREATE TABLE heroSlotMasters (id INTEGER PRIMARY KEY, no INTEGER, color INTEGER";
    // Adds slot1no to slot6no, the names slotsOf writes to.
    for (int slot = 1; slot <= 6; ++slot) slots += fmt::format(", slot{}no INTEGER", slot);
    master("heroSlotMasters", slots + ")");
    std::string souls =
        "CREATE TABLE dragonSoulMasters (id INTEGER PRIMARY KEY, no INTEGER, lv INTEGER, usetype INTEGER";
    // One column for each key in kStats, so soulMaster can take any of these keys.
    for (const StatKey& stat : kStats) souls += fmt::format(", {} REAL", stat.key);
    master("dragonSoulMasters", souls + ")");
  }

  void master(const std::string& table, const std::string& create) {
    ASSERT_TRUE(db.open(table, TableHome::master));
    ASSERT_TRUE(db.execute(table, create));
  }
  void hold(int no, std::int64_t qty) {
    ASSERT_TRUE(db.execute("items", "INSERT INTO items (mid, no, qty) VALUES (1, ?, ?)", {no, qty}));
  }
  // Slots left out are written as 0, meaning empty.
  void own(int hero, int lv, int rank, int color, std::array<int, 6> slots = {}) {
    ASSERT_TRUE(db.execute("heroes",
                           "INSERT INTO heroes (mid, no, lv, rank, color, slot1no, slot2no, slot3no, slot4no, slot5no,"
                           " slot6no) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {hero, lv, rank, color, slots[0], slots[1], slots[2], slots[3], slots[4], slots[5]}));
  }
  void slotsOf(int hero, int color, std::array<int, 6> items) {
    ASSERT_TRUE(
        db.execute("heroSlotMasters",
                   "INSERT INTO heroSlotMasters (no, color, slot1no, slot2no, slot3no, slot4no, slot5no, slot6no)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {hero, color, items[0], items[1], items[2], items[3], items[4], items[5]}));
  }
  void soul(int no, int lv) {
    // The quantity is fixed at 0, so a test that needs another has to set it itself.
    ASSERT_TRUE(db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (1, ?, ?, 0)", {no, lv}));
  }
  // A soul master row: its `usetype` and stat values by key.
  void soulMaster(int no, int lv, int usetype, std::vector<std::pair<std::string, double>> stats) {
    std::string columns = "no, lv, usetype";
    std::string places = "?, ?, ?";
    std::vector<Json> values{no, lv, usetype};
    // Columns, places and values must grow together, since they are matched by position. One stat,
    // atk, gives "no, lv, usetype, atk" with four question marks and four values. Stats not named
    // stay null in the row.
    for (const auto& [key, value] : stats) {
      columns += ", " + key;
      places += ", ?";
      values.emplace_back(value);
    }
    ASSERT_TRUE(db.execute("dragonSoulMasters",
                           fmt::format("INSERT INTO dragonSoulMasters ({}) VALUES ({})", columns, places), values));
  }

  // Declared first because files and db are built on it; being destroyed last, the folder outlives
  // the open database.
  TemporaryFolder root;
  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  Session session;
  LocalDb db{files, session, Language::ja};
};

}  // namespace hm::test
