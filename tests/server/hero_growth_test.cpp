// A hero's growth on the server: an item worn only from the player's own items into an empty slot of the hero's
// grade, a quality up only with all six filled (the hero keeping what they gave), and the rank-up quest whose won
// stage raises the star. A refusal changes nothing, and each growth counts for the missions.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class HeroGrowth : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = signUp();
    mid = "&mid@" + std::to_string(me);
  }
  void give(int no, int qty) {
    exec("INSERT OR REPLACE INTO items (mid, no, qty) VALUES (" + std::to_string(me) + ", " + std::to_string(no) +
         ", " + std::to_string(qty) + ")");
  }
  Json hero(int no) {
    const Json list = askJson("heropage.php", "proc@allhero" + mid);
    for (const Json& row : list.items())
      if (row["no"].integer(0) == no) return row;
    return {};
  }
  std::int64_t held(int no) {
    const Json list = askJson("item.php", "proc@allqty" + mid);
    for (const Json& row : list.items())
      if (row["no"].integer(0) == no) return row["qty"].int64(0);
    return 0;
  }
  std::string equip(int slot, int color = 1) {
    return ask("heropage.php",
               "proc@equip" + mid + "&cno@10031&ccolor@" + std::to_string(color) + "&index@" + std::to_string(slot));
  }
  int developed() {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement query(state, "SELECT COALESCE(SUM(total), 0) FROM mission_counts WHERE mid = ? AND kind = ?");
    query.bind(1, me);
    query.bind(2, "heroDevelop");
    query.executeStep();
    return query.getColumn(0).getInt();
  }
  int me = 0;
  std::string mid;
};

TEST_F(HeroGrowth, AnItemIsWornFromTheBagIntoItsEmptySlotAndRefusalsChangeNothing) {
  const Json before = hero(10031);
  EXPECT_EQ(equip(1, 2), "error");  // the game's grade is behind
  EXPECT_EQ(equip(2), "error");     // the staff is not held
  EXPECT_EQ(equip(7), "error");
  EXPECT_EQ(hero(10031).dump(), before.dump());
  EXPECT_EQ(held(1001), 1);

  const Result<Json> parsed = Json::parse(equip(1));
  ASSERT_TRUE(parsed);
  const Json& worn = *parsed;
  EXPECT_GT(worn["power"].int64(0), before["power"].int64(0));
  ASSERT_EQ(worn["status"].size(), 1u);
  EXPECT_EQ(worn["status"].at(0).at(0).text(""), "atk");
  EXPECT_EQ(worn["status"].at(0).at(1).integer(0), 6);
  EXPECT_EQ(hero(10031)["slot1no"].integer(0), 1001);
  EXPECT_EQ(held(1001), 0);
  give(1001, 1);
  EXPECT_EQ(equip(1), "error");  // filled
  EXPECT_EQ(held(1001), 1);
  EXPECT_EQ(developed(), 1);
}

TEST_F(HeroGrowth, AHeroBelowTheItemsLevelIsToldSo) {
  ASSERT_EQ(hero(10031)["color"].integer(0), 1);  // the account's first request gives it its heroes
  exec("UPDATE heroes SET color = 2 WHERE no = 10031 AND mid = " + std::to_string(me));
  for (int no = 1101; no <= 1108; ++no) give(no, 1);  // whatever the hero's line asks at the second grade
  EXPECT_EQ(equip(1, 2), "lvshort");
  for (int no = 1101; no <= 1108; ++no) EXPECT_EQ(held(no), 1);
  EXPECT_EQ(developed(), 0);
}

TEST_F(HeroGrowth, TheQualityRisesOnlyWithAllSixSlotsFilledAndEmptiesThem) {
  EXPECT_EQ(ask("heropage.php", "proc@upgrade" + mid + "&cno@10031"), "error");
  for (int no = 1002; no <= 1006; ++no) give(no, 1);
  for (int slot = 1; slot <= 6; ++slot) ASSERT_NE(equip(slot), "error") << slot;
  const std::int64_t power = hero(10031)["power"].int64(0);
  const Json up = askJson("heropage.php", "proc@upgrade" + mid + "&cno@10031");
  const Json after = hero(10031);
  EXPECT_EQ(after["color"].integer(0), 2);
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(after["slot" + std::to_string(slot) + "no"].integer(-1), 0);
  EXPECT_EQ(up["power"].int64(0), after["power"].int64(0));
  // The six items go into the hero: it keeps what they gave and gains the grade's strength on top.
  EXPECT_GT(after["power"].int64(0), power);
  ASSERT_GT(up["upparam"].size(), 0u);
  for (const Json& gain : up["upparam"].items()) EXPECT_GT(gain.at(1).number(0), 0) << gain.dump();
  const Json params = askJson("heropage.php", "proc@param" + mid + "&cno@10031");
  EXPECT_EQ(params["add"]["atk"].integer(0), 6);
  EXPECT_EQ(params["add"]["maxhp"].integer(0), 60);
  EXPECT_EQ(up["dusts"].at(0)["no"].integer(0), 5001);
  EXPECT_EQ(held(5001), 2);
  EXPECT_FALSE(up.has("skill2lv"));
  EXPECT_EQ(developed(), 7);
}

TEST_F(HeroGrowth, TheRankUpQuestIsAStageWhoseWinRaisesTheStarForItsStones) {
  const std::string check = "t@check" + mid + "&hid@10031";
  EXPECT_EQ(ask("evolution.php", check), "error");  // no stones
  give(70031, 25);
  EXPECT_FALSE(askJson("evolution.php", check)["txt"].text("").empty());  // stage 8 not reached
  exec("UPDATE players SET campState = 7 WHERE mid = " + std::to_string(me));
  for (int stage = 1; stage <= 7; ++stage)
    exec("INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (" + std::to_string(me) + ", " +
         std::to_string(stage) + ", 3)");
  const Json quest = askJson("evolution.php", check);
  ASSERT_EQ(quest["no"].integer(0), 8);

  askJson("campaign_main.php", "t@start" + mid + "&cid@8");
  const Json clear = askJson("campaign_main.php", "t@clear" + mid + "&cid@8&edata@null&idata@null&clear@3");
  const Json& up = clear["heroRankUp"];
  EXPECT_EQ(up["hero"].integer(0), 10031);
  EXPECT_EQ(up["rank"].integer(0), 2);
  EXPECT_EQ(up["useInfo"].integer(0), 20);
  EXPECT_EQ(hero(10031)["rank"].integer(0), 2);
  EXPECT_EQ(held(70031), 5);
  // Won again, the stage is an ordinary stage.
  askJson("campaign_main.php", "t@start" + mid + "&cid@8");
  EXPECT_FALSE(
      askJson("campaign_main.php", "t@clear" + mid + "&cid@8&edata@null&idata@null&clear@3").has("heroRankUp"));
}

}  // namespace
}  // namespace hm::server
