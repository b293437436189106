// The hero screen played through the real game: the list opens, an item is worn from the item
// popup, and afterwards the device's heroes and items tables hold what the server holds and the hero is stronger.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "scenes/heroes/hero_scene.h"
#include "server/local_server.h"
#include "tools/drive/new_player.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

const std::vector<std::string> kToHome =
    newPlayerOpening({"enter mode_home", "until scene mode_home", "until idle", "enter mode_hero",
                      "until scene mode_hero", "until idle", "step 30"});
// The first owned hero's cell, the window's first slot and the item popup's equip button.
constexpr const char* kOpenSlot[] = {"tap 150 72", "step 40", "tap 38 268", "step 40"};
constexpr const char* kEquip = "tap 95 330";

class HeroScreenTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    GameRun::launch({.dataDir = data_.path(), .seed = 1});
    for (const std::string& line : kToHome) ASSERT_TRUE(run(line)["ok"].flag()) << line;
    for (const char* line : kOpenSlot) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  Game& game() { return app_->game(); }
  const HeroContext& context() {
    const auto* scene = dynamic_cast<const HeroScene*>(game().scenes.current());
    EXPECT_NE(scene, nullptr);
    return scene->context();
  }

  // What the server lists, as "no:column=value" lines, against the same columns of the device's table.
  std::vector<std::string> serverRows(const std::string& proc, const std::vector<std::string>& columns) {
    const std::string mid = std::to_string(playerAid(game()));
    const std::string reply =
        app_->localServer()->handle(proc == "allhero" ? "heropage.php" : "item.php",
                                    gameBody(payload({{"proc", proc}, {"mid", mid}}), game().session.udid));
    const Result<Json> list = Json::parse(reply);
    return list ? rowsOf(*list, columns) : std::vector<std::string>{};
  }
  std::vector<std::string> deviceRows(const std::string& table, const std::vector<std::string>& columns) {
    const Result<std::vector<Json>> rows =
        game().db.getDBdataSQLite({.table = table, .order = "no ASC", .limit = 100000});
    EXPECT_TRUE(rows);
    std::vector<Json> kept;
    // The server lists only what is held; a device row that fell to 0 says the item was once held.
    for (const Json& row : *rows)
      if (table != "items" || row["qty"].int64(0) > 0) kept.push_back(row);
    return rowsOf(Json::array(kept), columns);
  }
  static std::vector<std::string> rowsOf(const Json& list, const std::vector<std::string>& columns) {
    std::vector<std::string> lines;
    for (const Json& row : list.items()) {
      std::string line = std::to_string(row["no"].integer(0));
      for (const std::string& column : columns) line += " " + column + "=" + std::to_string(row[column].int64(0));
      lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  void expectTablesMatch() {
    const std::vector<std::string> heroColumns{"lv",      "rank",    "color",   "power",   "slot1no",  "slot2no",
                                               "slot3no", "slot4no", "slot5no", "slot6no", "skill2lv", "skill3lv"};
    EXPECT_EQ(deviceRows("heroes", heroColumns), serverRows("allhero", heroColumns));
    EXPECT_EQ(deviceRows("items", {"qty"}), serverRows("allqty", {"qty"}));
  }

  TemporaryFolder data_;
};

TEST_F(HeroScreenTest, AnItemWornLeavesTheDeviceTablesAsTheServersAndTheHeroStronger) {
  expectTablesMatch();
  const std::int64_t before = context().lists.listData.front().owned->power;
  ASSERT_TRUE(run(kEquip)["ok"].flag());
  ASSERT_TRUE(run("until idle")["ok"].flag());
  ASSERT_TRUE(run("step 30")["ok"].flag());
  const HeroRecord& hero = context().lists.listData.front();
  EXPECT_TRUE(hero.slotFilled(0));
  EXPECT_GT(hero.owned->power, before);
  EXPECT_EQ(context().viewType, ViewType::equip);
  expectTablesMatch();
}

TEST_F(HeroScreenTest, TheListsHoldEveryHeroAndNoMonsterThoughTheMasterNamesThem) {
  ASSERT_FALSE(game().masters.getHEROMASTER(HeroId{20001})["name"].text("").empty());
  ASSERT_FALSE(game().masters.getHEROMASTER(HeroId{20500})["name"].text("").empty());
  std::vector<int> listed;
  for (const auto* list : {&context().lists.listData, &context().lists.noHeroData})
    for (const HeroRecord& hero : *list) listed.push_back(hero.master.no);
  EXPECT_EQ(listed.size(), game().masters.playableHeroes().size());
  EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](int no) { return no >= kFirstMonster; }));
}

}  // namespace
}  // namespace hm::drive
