// Developing heroes on the server: crafting, skill level-ups with their gold, points and caps, the skill-point stock
// and its purchase, summoning from soul stones, and where the stones drop. A refused request changes nothing.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Puts one new account through hero development by sending script requests and comparing the
// replies with the rows in the server's SQLite file. The tests that change something first write
// levels, gold or stock straight into the database, then ask for the action and read the same rows
// back. A refusal shows as error in the reply text, or as a result message when the player's level
// is too low. Time stands at the fixture's start value until a test moves the server clock.
class HeroDevelop : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    // An UPDATE that matches no row succeeds silently, so the player and hero rows have to exist
    // before a test sets levels or gold on them.
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  void run(const std::string& sql) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec(sql);
  }
  // Gives the first column of the first row, or -1 when no row matches. A stock of 0 therefore
  // means a row kept at zero, not a missing one.
  std::int64_t number(const std::string& sql) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement query(state, sql);
    return query.executeStep() ? query.getColumn(0).getInt64() : -1;
  }
  std::int64_t held(int no) {
    return number("SELECT qty FROM items WHERE mid = " + mid + " AND no = " + std::to_string(no));
  }
  std::int64_t money() { return number("SELECT money FROM players WHERE mid = " + mid); }
  // Sets the stock rather than adding to it: give(5002, 1) followed by give(5002, 2) leaves 2.
  void give(int no, int qty) {
    run("INSERT OR REPLACE INTO items (mid, no, qty) VALUES (" + mid + ", " + std::to_string(no) + ", " +
        std::to_string(qty) + ")");
  }
  std::string mid;
};

TEST_F(HeroDevelop, ACraftTakesTheIngredientsAndTheCostAndAShortOneChangesNothing) {
  // The iron sword: a wooden sword, a wooden staff and two lamp oils, for 100 gold.
  give(1001, 1);
  give(1002, 1);
  // One lamp oil where the recipe takes two; the sword and the staff are there, so the oil alone
  // is short.
  give(5002, 1);
  const std::int64_t before = money();
  EXPECT_NE(ask("item.php", "proc@composition&mid@" + mid + "&cno@1101").find("error"), std::string::npos);
  EXPECT_EQ(held(1001), 1);
  EXPECT_EQ(money(), before);

  give(5002, 2);
  const Json reply = askJson("item.php", "proc@composition&mid@" + mid + "&cno@1101");
  EXPECT_EQ(reply["composition"]["no"].integer(0), 1101);
  EXPECT_EQ(reply["composition"]["money"].int64(0), before - 100);
  // Three kinds of ingredient are listed, though four pieces are taken.
  EXPECT_EQ(reply["material"].size(), 3U);
  EXPECT_EQ(held(1101), 1);
  EXPECT_EQ(held(1001), 0);
  EXPECT_EQ(held(5002), 0);
  EXPECT_NE(ask("item.php", "proc@composition&mid@" + mid + "&cno@1001").find("error"), std::string::npos);
}

TEST_F(HeroDevelop, ASkillRisesForGoldAndAPointUnderItsCapAndStoresTheLevelItAnswers) {
  run("UPDATE players SET lv = 10, money = 100000 WHERE mid = " + mid);
  const std::string up = "proc@skillup&mid@" + mid + "&cno@10031&sno@1";
  // At quality 1 skills do not develop.
  EXPECT_NE(ask("heropage.php", up).find("error"), std::string::npos);
  // Hero level 3 leaves room for exactly two rises, from 1 to 2 and from 2 to 3.
  run("UPDATE heroes SET color = 2, lv = 3 WHERE mid = " + mid + " AND no = 10031");
  const Json first = askJson("heropage.php", up);
  EXPECT_EQ(first["aLv"].integer(0), 2);
  EXPECT_EQ(first["money"].int64(0), 100000 - 200);  // the cost table's row 1
  // Reads the row itself, so a level that is answered but not saved fails here.
  EXPECT_EQ(number("SELECT skill1lv FROM heroes WHERE mid = " + mid + " AND no = 10031"), 2);
  // Level 3 is the hero's own level: the cap.
  EXPECT_EQ(askJson("heropage.php", up)["aLv"].integer(0), 3);
  EXPECT_NE(ask("heropage.php", up).find("error"), std::string::npos);
  EXPECT_EQ(number("SELECT skill1lv FROM heroes WHERE mid = " + mid + " AND no = 10031"), 3);
  // The second skill is not learnt.
  EXPECT_NE(ask("heropage.php", "proc@skillup&mid@" + mid + "&cno@10031&sno@2").find("error"), std::string::npos);

  // The skill is still at its cap, yet the answer speaks of the player's level, so that check
  // comes before the cap. Level 10 passed above and 6 does not.
  run("UPDATE players SET lv = 6 WHERE mid = " + mid);
  EXPECT_EQ(askJson("heropage.php", up)["result"].text(""), "lv not enough");
}

TEST_F(HeroDevelop, SkillPointsAreSpentRefillEveryFiveMinutesAndAreBoughtAsOftenAsTheVipLevelAllows) {
  run("UPDATE players SET lv = 10, money = 100000, gem = 60 WHERE mid = " + mid);
  // Ten rises take the skill from 1 to 11. Hero level 40 keeps the cap out of the way, so that the
  // points are what runs out.
  run("UPDATE heroes SET color = 2, lv = 40 WHERE mid = " + mid + " AND no = 10031");
  Json check = askJson("skillpoint.php", "t@check&mid@" + mid);
  EXPECT_EQ(check["skillPoint"].integer(0), 10);
  EXPECT_EQ(check["skillTime"].int64(0), -1);  // full: nothing refills
  for (int k = 0; k < 10; ++k) askJson("heropage.php", "proc@skillup&mid@" + mid + "&cno@10031&sno@1");
  check = askJson("skillpoint.php", "t@check&mid@" + mid);
  // The fallback differs from the expected 0, so a reply without the field fails.
  EXPECT_EQ(check["skillPoint"].integer(-1), 0);
  EXPECT_EQ(check["skillTime"].int64(0), kStart + 300);
  EXPECT_NE(ask("heropage.php", "proc@skillup&mid@" + mid + "&cno@10031&sno@1").find("error"), std::string::npos);
  // 601 seconds hold two whole periods of 300 and one second over, so two points return. The next
  // is due at 900, counted from the end of the last period and not from the moment of asking,
  // which would give 901.
  server->advanceClock(601);
  check = askJson("skillpoint.php", "t@check&mid@" + mid);
  EXPECT_EQ(check["skillPoint"].integer(0), 2);
  EXPECT_EQ(check["skillTime"].int64(0), kStart + 900);

  // The check form only quotes the price. The 50 gems go with the buy request below, which leaves
  // 10 of the 60.
  const Json offer = askJson("skillpoint.php", "t@buy&p@check&mid@" + mid);
  EXPECT_EQ(offer["useGem"].integer(0), 50);
  EXPECT_EQ(offer["skillReset"].integer(0), 1);
  const Json bought = askJson("skillpoint.php", "t@buy&p@buy&mid@" + mid);
  EXPECT_EQ(bought["gem"].int64(0), 10);
  // Bought points are added to the stock and not cut at the full mark: 2 + 10 = 12, past the 10
  // where refilling stops.
  EXPECT_EQ(bought["skillPoint"].integer(0), 12);
  // The day's one purchase at VIP 0 is spent: buying is shut, and the offer names VIP 1.
  check = askJson("skillpoint.php", "t@check&mid@" + mid);
  EXPECT_EQ(check["skillBuy"].integer(1), 0);
  EXPECT_EQ(check["skillvip"].integer(0), 1);
  EXPECT_NE(ask("skillpoint.php", "t@buy&p@buy&mid@" + mid).find("error"), std::string::npos);
  EXPECT_EQ(number("SELECT gem FROM players WHERE mid = " + mid), 10);
}

TEST_F(HeroDevelop, AHeroIsSummonedFromTheStonesItAsksForAndTheRestStay) {
  const std::string summon = "t@getHero&mid@" + mid + "&no@10001";
  // One stone short of the ten a summon takes; with 12 held, 2 remain.
  give(70001, 9);
  EXPECT_NE(ask("hero_encount.php", summon).find("error"), std::string::npos);
  EXPECT_EQ(held(70001), 9);
  give(70001, 12);
  const Json reply = askJson("hero_encount.php", summon);
  ASSERT_EQ(reply["Hero"].size(), 1U);
  EXPECT_EQ(reply["Hero"].at(0)["no"].integer(0), 10001);
  EXPECT_EQ(reply["Hero"].at(0)["new"].integer(0), 1);
  EXPECT_EQ(reply["Adv"].integer(0), 2301);
  EXPECT_EQ(held(70001), 2);
  EXPECT_EQ(number("SELECT lv FROM heroes WHERE mid = " + mid + " AND no = 10001"), 1);
  // An owned hero is not summoned again.
  give(70001, 50);
  EXPECT_NE(ask("hero_encount.php", summon).find("error"), std::string::npos);
  EXPECT_EQ(held(70001), 50);
}

TEST_F(HeroDevelop, TheStonesSourcesListTheCampaignStagesThatDropThemByCampaignNumber) {
  const Json reply = askJson("evolution.php", "t@info&mid@" + mid + "&hid@10001");
  // The campaign field is a string that itself holds JSON, so it needs a second parse.
  const Result<Json> stages = Json::parse(reply["campaign"].text(""));
  ASSERT_TRUE(stages);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GE(stages->size(), 1U);
  for (const Json& stage : stages->items()) {
    EXPECT_GT(stage["chapter"].integer(0), 0);
    EXPECT_GT(stage["stage"].integer(0), 0);
  }
}

}  // namespace
}  // namespace hm::server
