// Every way a player develops heroes and spends items, played by touches through the real game on the late-game
// account: after each, the device's heroes, items and souls tables and its wallet hold what the server holds, and a
// refused or lost request changes nothing on either side.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/numbers.h"
#include "core/game.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/session.h"
#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "core/store/table_rebuild.h"
#include "core/wallet.h"
#include "scenes/heroes/tutorial_marks.h"
#include "server/local_server.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

// The hero list's first row opens the top hero's window; its fourth slot holds the shield it can wear.
#define TOP_HERO "enter mode_hero", "until scene mode_hero", "until idle", "step 30", "tap 90 60", "step 40"

struct Action {
  const char* name;
  const char* changes;             // the start of a line the action changes
  const char* script;              // the request a refusal is given to
  std::vector<const char*> reach;  // from any screen to the control that asks
  std::vector<const char*> act;    // the touch that asks
  int sends = 1;                   // how often a refused request is sent before the player is told
};

const Action kActions[] = {
    // The shield's recipe drilled down two levels to the wooden one, which is made from what is held.
    {"craft",
     "item 1103",
     "item.php",
     {TOP_HERO, "tap 92 322", "step 40", "tap 225 330", "step 40", "tap 129 335", "step 40", "tap 129 335", "step 40"},
     {"tap text 合成する"},
     6},
    {"equip", "hero 10031", "heropage.php", {TOP_HERO, "tap 92 322", "step 40"}, {"tap 95 330"}},
    {"skill up", "hero 10031", "heropage.php", {TOP_HERO, "tap 160 222", "step 60"}, {"tap 272 302"}},
    {"quality up",
     "hero 10032",
     "heropage.php",
     {"enter mode_hero", "until scene mode_hero", "until idle", "step 30", "tap 90 124", "step 40",
      "tap text 品質アップ", "step 40"},
     {"tap text OK"},
     6},
    // The front line's list: six owned heroes, then the one not owned whose stones are all there.
    {"summon from stones",
     "hero 10004",
     "hero_encount.php",
     {"enter mode_hero", "until scene mode_hero", "until idle", "step 30", "tap 298 95", "step 30",
      "drag 160 400 160 300 40", "step 60"},
     {"tap image image/document/chara_thum/10004.png"}},
    // The inventory's first cell is the small potions' stack; the sale popup takes all of it.
    {"sell",
     "money",
     "shop.php",
     {"enter mode_inventory", "until scene mode_inventory", "until idle", "tap 40 262", "step 40", "tap 98 212",
      "step 40", "tap 252 252", "step 10"},
     {"tap 160 340"},
     6},
    // The top hero's stones, among the others, all of them.
    {"exchange",
     "item 70031",
     "exchange.php",
     {"enter mode_inventory", "until scene mode_inventory", "until idle", "step 30", "tap 292 369", "step 30",
      "drag 200 400 200 300 40", "step 60", "tap image image/document/item/70031.png", "step 40", "tap 98 212",
      "step 40", "tap 252 252", "step 10"},
     {"tap 160 340"},
     6},
    {"potions",
     "hero",
     "item.php",
     {"enter mode_inventory", "until scene mode_inventory", "until idle", "tap 168 262", "step 40", "tap 222 212",
      "step 40", "tap 160 122", "step 40"},
     {"tap 160 360"},
     6},
    // Two orbs into the sword.
    {"improve",
     "hero 10031",
     "equipimprove.php",
     {"enter mode_eqimp", "until scene mode_eqimp", "until idle", "tap 44 287", "until idle", "tap 154 62", "step 30",
      "tap 218 285", "step 20", "tap 218 285", "step 20"},
     {"tap 96 240"}},
    // The water soul of level 4 fed two pieces of the water soul of level 1.
    {"compound",
     "soul 30002",
     "compound.php",
     {"enter mode_dscomp", "until scene mode_dscomp", "until idle", "step 60", "tap 84 339", "step 40", "tap 132 291",
      "step 40", "tap 132 291", "step 40", "tap 262 172", "step 40"},
     {"tap 100 285"}},
};

class TablesMatchTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    for (const char* line : {"until idle", "tap 220 298", "step 30", "tap 220 298", "step 30"})
      ASSERT_TRUE(run(line)["ok"].flag()) << line;
    prepareAccount();
  }
  Game& game() { return app_->game(); }

  // What the veteran lacks for some actions, given on the server, and the device's tables read again from it; the
  // hero screen's first-visit hints are marked as seen.
  void prepareAccount() {
    Game& g = game();
    const std::string mid = std::to_string(playerAid(g));
    SQLite::Database state(app_->platform().files.folder(Folder::documents) + "/local_server/state.sqlite",
                           SQLite::OPEN_READWRITE);
    // Two wooden pieces for the craft, stones of the top hero to exchange and of one not owned to summon.
    for (const auto& [no, qty] : {std::pair{1003, 1}, {1004, 1}, {70031, 10}, {70004, 200}})
      state.exec("INSERT OR REPLACE INTO items (mid, no, qty) VALUES (" + mid + ", " + std::to_string(no) + ", " +
                 std::to_string(qty) + ")");
    // The top hero's first skill below its cap; the second hero wearing all six items of its grade.
    state.exec("UPDATE heroes SET skill1lv = 50 WHERE no = 10031 AND mid = " + mid);
    // The account starts with its skill points spent; a full stock for the level-up.
    state.exec("UPDATE skill_points SET points = 10, since = 0 WHERE mid = " + mid);
    const Result<std::optional<Json>> slots =
        g.db.selectOne({.table = "heroSlotMasters", .where = {{"no = ?", {Json(10032)}}, {"color = ?", {Json(11)}}}});
    ASSERT_TRUE(slots && *slots);
    std::string sets;
    for (int slot = 1; slot <= 6; ++slot)
      sets += (slot > 1 ? ", slot" : "slot") + std::to_string(slot) +
              "no = " + std::to_string((**slots)["slot" + std::to_string(slot) + "no"].integer(0));
    state.exec("UPDATE heroes SET " + sets + " WHERE no = 10032 AND mid = " + mid);
    int pending = 3;
    for (const OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls})
      g.rebuilds.localDBreload(table, playerAid(g), [&pending](bool) { --pending; });
    for (int frame = 0; pending > 0 && frame < 600; ++frame) run("step 1");
    ASSERT_EQ(pending, 0);
    for (int mark : {1, 2, 5, 1201}) {
      addMark(g.db, mark, 1);
      setMark(g.db, mark, 1);
    }
  }

  // What the server holds and what the device holds, as sorted "no column=value ..." lines, the wallet first.
  std::vector<std::string> serverState() {
    Game& g = game();
    auto ask = [&g, this](const char* script, const char* proc) {
      const std::string reply = app_->localServer()->handle(
          script, gameBody(payload({{"proc", proc}, {"mid", std::to_string(playerAid(g))}}), g.session.udid));
      const Result<Json> parsed = Json::parse(reply);
      return parsed ? *parsed : Json();
    };
    const Json status = ask("getPlayerData.php", "mainStatus");
    std::vector<std::string> lines{"money=" + std::to_string(status["money"].int64(-1)) +
                                   " gem=" + std::to_string(status["gem"].int64(-1))};
    append(lines, "hero", ask("heropage.php", "allhero").items(), heroColumns());
    append(lines, "item", ask("item.php", "allqty").items(), {"qty"});
    append(lines, "soul", ask("item.php", "ds").items(), {"lv", "qty"});
    return lines;
  }
  std::vector<std::string> deviceState() {
    Game& g = game();
    std::vector<std::string> lines{"money=" + std::to_string(playerWallet(g).money) +
                                   " gem=" + std::to_string(playerWallet(g).gem)};
    auto rows = [&g](const char* table) {
      const Result<std::vector<Json>> read = g.db.getDBdataSQLite({.table = table, .limit = 100000});
      EXPECT_TRUE(read) << table;
      std::vector<Json> kept;
      // The server lists only what is held; a device row that fell to 0 says the item was once held.
      for (const Json& row : read ? *read : std::vector<Json>{})
        if (std::string_view(table) != "items" || row["qty"].int64(0) > 0) kept.push_back(row);
      return kept;
    };
    append(lines, "hero", rows("heroes"), heroColumns());
    append(lines, "item", rows("items"), {"qty"});
    append(lines, "soul", rows("dragonSouls"), {"lv", "qty"});
    return lines;
  }
  static std::vector<std::string> heroColumns() {
    std::vector<std::string> columns{"lv", "exp", "rank", "color", "power"};
    for (int slot = 1; slot <= 6; ++slot)
      for (const char* part : {"no", "lv", "exp"}) columns.push_back("slot" + std::to_string(slot) + part);
    for (int skill = 1; skill <= 5; ++skill) columns.push_back("skill" + std::to_string(skill) + "lv");
    return columns;
  }
  static void append(std::vector<std::string>& lines, const std::string& kind, const std::vector<Json>& rows,
                     const std::vector<std::string>& columns) {
    std::vector<std::string> added;
    for (const Json& row : rows) {
      std::string line = kind + " " + std::to_string(row["no"].integer(0));
      for (const std::string& column : columns) line += " " + column + "=" + numberText(row[column].number(0));
      added.push_back(line);
    }
    std::sort(added.begin(), added.end());
    lines.insert(lines.end(), added.begin(), added.end());
  }

  // The lines only one side holds, marked by the side.
  static std::string difference(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    std::string out;
    for (const std::string& line : left)
      if (std::find(right.begin(), right.end(), line) == right.end()) out += "\n  < " + line;
    for (const std::string& line : right)
      if (std::find(left.begin(), left.end(), line) == left.end()) out += "\n  > " + line;
    return out;
  }
  // The lines of one kind that came, went or changed.
  static std::vector<std::string> changedLines(const std::vector<std::string>& after,
                                               const std::vector<std::string>& before, std::string_view start) {
    std::vector<std::string> changed;
    for (const auto& [from, to] : {std::pair{&after, &before}, std::pair{&before, &after}})
      for (const std::string& line : *from)
        if (line.starts_with(start) && std::find(to->begin(), to->end(), line) == to->end()) changed.push_back(line);
    return changed;
  }
  void play(const std::vector<const char*>& lines, const Action& action) {
    for (const char* line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << action.name << ": " << line;
  }
  void settle() {
    run("until idle");
    run("step 60");
    run("until idle");
  }

  TemporaryFolder device_;
};

TEST_F(TablesMatchTest, EveryActionLeavesTheDeviceAsTheServerAndARefusalOrALossChangesNothing) {
  {
    const std::vector<std::string> device = deviceState(), server = serverState();
    ASSERT_TRUE(device == server) << difference(device, server);
  }
  for (const Action& action : kActions) {
    SCOPED_TRACE(action.name);
    for (const bool refused : {true, false}) {
      const std::string trouble =
          std::string(refused ? "reply " : "fail ") + action.script + (refused ? " error" : " 10");
      const std::vector<std::string> before = deviceState();
      play(action.reach, action);
      for (int send = 0; send < (refused ? action.sends : 1); ++send) ASSERT_TRUE(run(trouble)["ok"].flag());
      play(action.act, action);
      settle();
      const std::vector<std::string> device = deviceState(), server = serverState();
      EXPECT_TRUE(device == before) << trouble << difference(device, before);
      EXPECT_TRUE(server == before) << trouble << difference(server, before);
      // A lost request leaves the network alert, whose button leads to the title, and the road home again.
      if (!run("state")["alert"].isNull()) {
        run("answer 1");
        const Result<> home = driver_->reachHome();
        ASSERT_TRUE(home) << home.error();
        settle();
        const std::vector<std::string> again = deviceState();
        EXPECT_TRUE(again == before) << "after the title" << difference(again, before);
      }
    }
    const std::vector<std::string> before = deviceState();
    play(action.reach, action);
    play(action.act, action);
    settle();
    const std::vector<std::string> after = deviceState();
    EXPECT_FALSE(changedLines(after, before, action.changes).empty()) << "nothing changed" << difference(after, before);
    const std::vector<std::string> server = serverState();
    EXPECT_TRUE(after == server) << difference(after, server);
  }
}

}  // namespace
}  // namespace hm::drive
