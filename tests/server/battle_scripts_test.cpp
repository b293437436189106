// The campaign's battle on the server: its start with the stage's waves, its clear held to what the battle could
// give, and each fighter's numbers.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

std::int64_t itemCount(const std::string& folder, int mid, int no) {
  SQLite::Database state(folder + "/data/state.sqlite", SQLite::OPEN_READONLY);
  SQLite::Statement query(state, "SELECT qty FROM items WHERE mid = ? AND no = ?");
  query.bind(1, mid);
  query.bind(2, no);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

TEST_F(ServerTest, ACampaignStartGivesItsWavesAndAClearPaysOnceForWhatTheBattleHeld) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  ask("init.php", "proc@init&mid@" + mid);
  // Only an open stage starts: the second opens once the first is won.
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@2"), "error");
  const Json start = askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@1");
  ASSERT_TRUE(start["timeOver"].integer()) << start.dump();
  EXPECT_EQ(start["timeLimit"].integer(), 180);
  EXPECT_EQ(start["speedList"].size(), 3u);
  EXPECT_EQ(start["replayOK"].integer(-1), 1);  // the result screens lead back to the stage
  const Json waves = *Json::parse(start["wave"].text(""));
  ASSERT_EQ(waves.size(), 3u);
  std::map<int, int> dropped;
  for (const Json::Member& wave : waves.members()) {
    ASSERT_TRUE(wave.value["1"]["no"].integer()) << wave.key;
    for (const Json::Member& enemy : wave.value.members()) {
      for (const Json& item : enemy.value["drop"].items()) ++dropped[item.integer(0)];
    }
  }
  const Json before = askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  // Chests the battle never held, and more of one than it held, are not paid.
  Json idata = Json::object({{"9999", 4}});
  for (const auto& [no, count] : dropped) idata.set(std::to_string(no), count + 5);
  const Json clear = askJson("campaign_main.php",
                             "t@clear&mid@" + mid + "&cid@1&edata@null&idata@" + escape(idata.dump()) + "&clear@3");
  ASSERT_TRUE(clear["money"].number()) << clear.dump();
  EXPECT_GT(*clear["money"].number(), before["money"].number(0));
  EXPECT_EQ(clear["stamina"].integer(), before["stamina"].integer(0) - 6);
  EXPECT_EQ(clear["herolv"]["10031"]["getexp"].integer(), 25);
  EXPECT_EQ(itemCount(folder.path(), me, 9999), 0);
  for (const auto& [no, count] : dropped) EXPECT_LE(itemCount(folder.path(), me, no), count + 5) << no;
  // Each start is cleared once.
  EXPECT_EQ(ask("campaign_main.php", "t@clear&mid@" + mid + "&cid@1&edata@null&idata@null&clear@3"), "error");
  EXPECT_TRUE(askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@2")["wave"].text()) << "stage 2";
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@x'1"), "error");
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@1", kOtherDevice), "error");
}

TEST_F(ServerTest, AClearThatRaisesTheLevelShowsTheStaminaGiftOverWhatTheStageLeft) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  ask("init.php", "proc@init&mid@" + mid);
  {
    // One point of experience short of level 2, with 20 stamina.
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET exp = 59, stamina = 20");
  }
  ask("campaign_main.php", "t@start&mid@" + mid + "&cid@1");
  const Json clear = askJson("campaign_main.php", "t@clear&mid@" + mid + "&cid@1&edata@null&idata@null&clear@3");
  const Json& up = clear["levelup"];
  ASSERT_TRUE(up.isObject()) << clear.dump();
  EXPECT_EQ(up["bLv"].integer(), 1);
  EXPECT_EQ(up["aLv"].integer(), 2);
  // The stage's 6 are paid first; the level's gift of 20 comes on top of the 14 left.
  EXPECT_EQ(up["bStamina"].integer(), 14);
  EXPECT_EQ(up["aStamina"].integer(), 34);
  EXPECT_EQ(clear["stamina"].integer(), 34);
}

// The shrine's second stage is a lesson lost as its story means: once fought, the road goes on past it, and the
// player's experience of it comes with the next win, whose report tells the game of the level it brings; only once.
TEST_F(ServerTest, ALessonLostAsItsStoryMeansOpensTheRoadAndPaysItsExperienceWithTheNextWin) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  ask("init.php", "proc@init&mid@" + mid);
  for (int stage = 1; stage < 4; ++stage)
    exec("INSERT INTO stage_records (mid, no, star) VALUES (" + mid + ", " + std::to_string(stage) + ", 3)");
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@5"), "error");
  // A loss reported with no fight begun counts for nothing.
  ask("campaign_main.php", "t@loseEV&mid@" + mid + "&cid@4");
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@5"), "error");

  EXPECT_EQ(askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@4")["rules"].integer(), 99);
  ask("campaign_main.php", "t@loseEV&mid@" + mid + "&cid@4");
  ASSERT_TRUE(askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@5")["wave"].text()) << "the camp";
  const Json first = askJson("campaign_main.php", "t@clear&mid@" + mid + "&cid@5&edata@null&idata@null&clear@3");
  EXPECT_EQ(first["campexp"].integer(), 20 + 18) << first.dump();
  ask("campaign_main.php", "t@start&mid@" + mid + "&cid@5");
  const Json again = askJson("campaign_main.php", "t@clear&mid@" + mid + "&cid@5&edata@null&idata@null&clear@3");
  EXPECT_EQ(again["campexp"].integer(), 20) << again.dump();
}

TEST_F(ServerTest, AStartWithoutTheStaminaIsRefusedForIt) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  ask("init.php", "proc@init&mid@" + mid);
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET stamina = 5");
  }
  for (int stage = 1; stage < 5; ++stage)
    exec("INSERT INTO stage_records (mid, no, star) VALUES (" + mid + ", " + std::to_string(stage) + ", 3)");
  EXPECT_EQ(ask("campaign_main.php", "t@start&mid@" + mid + "&cid@1"), "stamina");
  EXPECT_TRUE(
      askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@5")["wave"].text());  // a stage that costs nothing
}

TEST_F(ServerTest, AFightersNumbersComeForOwnedHeroesGuestsAndEnemies) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  ask("init.php", "proc@init&mid@" + mid);
  const Json own = askJson("heropage.php", "proc@param&mid@" + mid + "&cno@10031");
  for (const char* key : {"STR", "AGI", "INT", "maxhp", "hpRecover", "ac", "def", "range", "loopCycle"}) {
    EXPECT_TRUE(own["sum"].has(key)) << key;
  }
  EXPECT_EQ(own["sum"]["lv"].integer(), 1);
  const std::string strong = escape(R"({"lv":20,"color":3,"rank":2})");
  const Json guest = askJson("heropage.php", "proc@param&mid@" + mid + "&epara@" + strong + "&cno@10040");
  EXPECT_EQ(guest["sum"]["lv"].integer(), 20);
  const Json weak = askJson("heropage.php", "proc@param&mid@" + mid + "&epara@" + escape(R"({"lv":1})") + "&cno@20001");
  const Json hard = askJson("heropage.php", "proc@param&mid@" + mid + "&epara@" + strong + "&cno@20001");
  EXPECT_GT(hard["sum"]["maxhp"].number(0), weak["sum"]["maxhp"].number(0));
  // Another player's heroes are open to a device that plays here, and to no other.
  const int other = signUp(kOtherDevice);
  ask("init.php", "proc@init&mid@" + std::to_string(other), kOtherDevice);
  EXPECT_TRUE(askJson("heropage.php", "proc@param&mid@" + std::to_string(other) + "&cno@10031")["sum"].isObject());
  EXPECT_EQ(ask("heropage.php", "proc@param&mid@" + mid + "&cno@10031", "NEW-DEVICE"), "error");
  for (const std::string& bad :
       {std::string("&cno@10099"), std::string("&cno@1.5"), "&epara@" + strong + "&cno@29999"}) {
    EXPECT_EQ(ask("heropage.php", "proc@param&mid@" + mid + bad), "error") << bad;
  }
}

}  // namespace
}  // namespace hm::server
