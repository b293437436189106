// The crusade's run on the server: the map's places in order, a fight's report carrying both sides' condition and
// moving on once the enemy has fallen, the chest credited once, and the resets of the day.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class CrusadeScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  Json map() { return askJson("crusade.php", "t@check&mid@" + mid); }
  // Fights the current place's enemy and reports the enemies' states.
  void fight(const Json& node, std::string_view enemyStates) {
    const std::string foe = std::to_string(node["data"]["mid"].integer(0));
    ASSERT_NE(ask("crusade.php", "t@start&mid@" + mid + "&cid@" + foe), "error");
    ASSERT_NE(ask("crusade.php", "t@clear&mid@" + mid + "&cid@" + foe + "&edata@null&idata@null&clear@1" + "&pt1@" +
                                     own + "-40-70" + std::string(enemyStates)),
              "error");
  }
  std::string mid;
  std::string own;  // a hero of the player's
};

TEST_F(CrusadeScripts, AFightCarriesTheConditionAndMovesOnOnceTheEnemyFalls) {
  Json run = map();
  ASSERT_FALSE(run["hero"].members().empty());
  own = run["hero"].members().front().key;
  EXPECT_EQ(run["hero"][own]["hp"].integer(0), 100);
  EXPECT_EQ(run["state"]["no"].integer(0), 1);
  EXPECT_EQ(run["state"]["chance"].integer(0), 2);
  const Json first = run["map"]["1"];
  ASSERT_EQ(first["type"].text(""), "enemy");
  ASSERT_FALSE(first["data"]["hero"].items().empty());
  const int foeHero = first["data"]["hero"].items().front()["no"].integer(0);
  EXPECT_EQ(ask("crusade.php", "t@treasure&mid@" + mid), "error");  // no chest at an enemy's place

  const std::string foe = std::to_string(first["data"]["mid"].integer(0));
  const auto params = [&](const std::string& owner, std::string_view hero) {
    return askJson("heropage.php",
                   "proc@param&mid@" + owner + "&cno@" + std::string(hero) + "&crusadeMid@" + mid)["sum"];
  };
  // The enemy's guild is named in the asker's language, not as the texts it is kept in.
  const std::string guild = askJson("crusade.php", "t@enemyData&mid@" + mid + "&enemyMid@" + foe + "&enemyParty@" +
                                                       first["data"]["party"].text(""))["guild"]
                                .text("");
  ASSERT_FALSE(guild.empty());
  EXPECT_NE(guild.front(), '{');
  // Before any fight both sides come fresh.
  EXPECT_FALSE(params(mid, own).has("hp_par"));
  EXPECT_FALSE(params(foe, std::to_string(foeHero)).has("hp_par"));

  // A fight the enemy survives keeps the place, with both sides hurt; a foe's hero that fell stays out of the next.
  ASSERT_GE(first["data"]["hero"].items().size(), 2u);
  const int fallenHero = first["data"]["hero"].items()[1]["no"].integer(0);
  fight(first, "&en1@" + std::to_string(foeHero) + "-30-10&en2@" + std::to_string(fallenHero) + "-0-0");
  run = map();
  EXPECT_EQ(run["state"]["no"].integer(0), 1);
  EXPECT_EQ(run["hero"][own]["hp"].integer(0), 40);
  EXPECT_EQ(run["map"]["1"]["data"]["hero"].items().front()["hp"].integer(0), 30);
  EXPECT_EQ(run["map"]["1"]["data"]["hero"].items()[1]["hp"].integer(-1), 0);
  // The next fight starts from what the last one left, on both sides.
  const Json ownSum = params(mid, own), foeSum = params(foe, std::to_string(foeHero));
  EXPECT_EQ(ownSum["hp_par"].integer(0), 40);
  EXPECT_EQ(ownSum["en_par"].integer(0), 70);
  EXPECT_EQ(foeSum["hp_par"].integer(0), 30);
  EXPECT_EQ(foeSum["en_par"].integer(0), 10);
  // Out of the crusade the same hero is whole.
  EXPECT_FALSE(askJson("heropage.php", "proc@param&mid@" + mid + "&cno@" + own)["sum"].has("hp_par"));
  const Json start = askJson("crusade.php", "t@start&mid@" + mid + "&cid@" + foe);
  const Result<Json> waves = Json::parse(start["wave"].text(""));
  ASSERT_TRUE(waves);
  const Json wave = (*waves)["1"];
  ASSERT_FALSE(wave.members().empty());
  for (const Json::Member& place : wave.members()) EXPECT_NE(place.value["no"].integer(0), fallenHero);

  ASSERT_NE(ask("crusade.php", "t@clear&mid@" + mid + "&cid@" + foe + "&edata@null&idata@null&clear@1&pt1@" + own +
                                   "-40-70&en1@" + std::to_string(foeHero) + "-0-0"),
            "error");
  run = map();
  EXPECT_EQ(run["state"]["no"].integer(0), 2);
  EXPECT_EQ(run["map"]["1"]["state"].text(""), "end");
}

TEST_F(CrusadeScripts, AChestIsCreditedOnceAndResetsLastTheDay) {
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("INSERT OR REPLACE INTO crusade_runs (mid, node) VALUES (" + mid + ", 2)");
  }
  const std::int64_t money = askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["money"].int64(0);
  const Json chest = askJson("crusade.php", "t@treasure&mid@" + mid);
  EXPECT_EQ(chest["gold"].int64(0), 5000);
  EXPECT_EQ(chest["item"].items().front()["qty"].integer(0), 2);
  EXPECT_EQ(chest["DSoul"].items().front()["getqty"].integer(0), 3);
  EXPECT_EQ(askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["money"].int64(0), money + 5000);
  EXPECT_EQ(ask("crusade.php", "t@treasure&mid@" + mid), "error");  // the run has moved on
  EXPECT_EQ(map()["map"]["2"]["state"].text(""), "end");

  for (int left : {1, 0}) {
    EXPECT_EQ(askJson("crusade.php", "t@reset&mid@" + mid)["result"].text(""), "ok");
    EXPECT_EQ(map()["state"]["chance"].integer(-1), left);
  }
  EXPECT_EQ(map()["state"]["no"].integer(0), 1);
  EXPECT_EQ(ask("crusade.php", "t@reset&mid@" + mid), "error");
  server->advanceClock(86400);
  EXPECT_EQ(map()["state"]["chance"].integer(0), 2);
}

}  // namespace
}  // namespace hm::server
