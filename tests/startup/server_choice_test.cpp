// Server choice against a scripted login server and game server: the direct login, the picker, the clock, and the
// ways on when the list does not come.
#include "core/net/request_layer.h"
#include "core/routes/startup.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "startup/server_choice_scene.h"
#include "startup/startup_fixture.h"

namespace hm::test {
namespace {

constexpr std::string_view kSixServers =
    R"([{"id":1,"ip":"one.example","sqlip":"sql1.example","viewname":"Lakeside"},
        {"id":2,"ip":"two.example","sqlip":"sql2.example","viewname":"Harbour"},
        {"id":3,"ip":"three.example","sqlip":"sql3.example","viewname":"Clock Tower"},
        {"id":4,"ip":"four.example","sqlip":"sql4.example","viewname":"Forge"},
        {"id":5,"ip":"five.example","sqlip":"sql5.example","viewname":"Lantern Isle"},
        {"id":6,"ip":"six.example","sqlip":"sql6.example","viewname":"Reedmarsh"}])";

class ServerChoiceTest : public StartupTest {
 protected:
  ServerChoiceTest() {
    use<ServerChoiceScene>(routes::mode_title_server);
    http->answer = [this](const HttpRequest& request) {
      if (request.url.ends_with("login.php")) {
        if (listFails) return ScriptedHttp::deadNetwork();
        return ScriptedHttp::reply(list);
      }
      if (request.url.ends_with("dbio.php")) return ScriptedHttp::reply(std::to_string(serverClock));
      return ScriptedHttp::reply("error");
    };
  }

  void enterChoice() {
    ASSERT_TRUE(game->scenes.setView(routes::mode_title_server, ServerChoicePost{}));
    settle();
    step(3);
  }

  std::string list = R"([{"id":1,"ip":"one.example","sqlip":"sql1.example","viewname":"Lakeside"}])";
  bool listFails = false;
  std::int64_t serverClock = 1'800'000'000;
};

TEST_F(ServerChoiceTest, OneServerLogsInAtOnceReadsItsClockAndEntersTheTitleASecondLater) {
  enterChoice();
  EXPECT_TRUE(shown("ログインしています..."));
  EXPECT_FALSE(shown("Lakeside"));
  EXPECT_EQ(game->session.serverNo, 1);
  EXPECT_EQ(game->session.serverMainName, "one.example");
  EXPECT_EQ(game->session.serverSqlName, "sql1.example");
  EXPECT_EQ(game->keys.dataLoadSys(kLoginServerKey), "1");

  // The clock is asked of the chosen host, after the list.
  ASSERT_EQ(scriptsSent(), (std::vector<std::string>{"login.php", "dbio.php"}));
  EXPECT_NE(http->sent[1].url.find("one.example"), std::string::npos) << http->sent[1].url;
  const server::Request list = decoded(http->sent[0]);
  EXPECT_TRUE(list.has("type"));
  EXPECT_TRUE(list.has("app"));
  EXPECT_EQ(game->session.timeMaster, 1'800'000'000);

  step(50);
  EXPECT_FALSE(log.has("init mode_title"));
  step(30);
  EXPECT_TRUE(log.has("init mode_title"));
  // The clock goes on by itself, one second at a time, across the change.
  const std::int64_t before = game->session.timeMaster;
  step(120);
  EXPECT_EQ(game->session.timeMaster, before + 2);
}

TEST_F(ServerChoiceTest, ThePickerListsHighestFirstScrollsAndOffersTheServerPlayedLast) {
  list = kSixServers;
  ASSERT_TRUE(game->keys.dataSaveSys(kLoginServerKey, "4"));
  enterChoice();
  ASSERT_TRUE(shown("Reedmarsh"));
  EXPECT_FALSE(game->session.serverNo);
  // Rows run from server 6 down; the last played stands apart at the top.
  EXPECT_EQ(shown("Reedmarsh")->bounds.centre().y, 180);
  EXPECT_EQ(shown("Lantern Isle")->bounds.centre().y, 237.5);
  EXPECT_EQ(heightsOf("Forge"), (std::vector{85.0, 295.0}));
  // The sixth row lies below the visible area, which ends at 400, until the list is dragged up.
  EXPECT_EQ(shown("Lakeside")->bounds.centre().y, 467.5);
  drag({160, 380}, {160, 140});
  EXPECT_NEAR(shown("Lakeside")->bounds.centre().y, 467.5 - pickerScrollHeight(6), 0.5);
  tapText("Lakeside");
  EXPECT_EQ(game->session.serverNo, 1);
  EXPECT_EQ(game->keys.dataLoadSys(kLoginServerKey), "1");
  step(80);
  EXPECT_TRUE(log.has("init mode_title"));
}

TEST_F(ServerChoiceTest, TheLastServerIsOfferedBeyondAGapAndNotWhenItIsGone) {
  list = R"([{"id":1,"ip":"a","viewname":"Lakeside"},{"id":2,"ip":"b","viewname":"Harbour"},
             {"id":4,"ip":"d","viewname":"Forge"}])";
  ASSERT_TRUE(game->keys.dataSaveSys(kLoginServerKey, "4"));
  enterChoice();
  EXPECT_EQ(heightsOf("Forge"), std::vector{85.0});
  EXPECT_EQ(shown("Harbour")->bounds.centre().y, 180);
  tapText("Forge");
  EXPECT_EQ(game->session.serverNo, 4);

  ASSERT_TRUE(game->keys.dataSaveSys(kLoginServerKey, "7"));
  enterChoice();
  EXPECT_FALSE(shown("Forge"));
  // The key keeps what it named until the next choice.
  EXPECT_EQ(game->keys.dataLoadSys(kLoginServerKey), "7");
}

TEST_F(ServerChoiceTest, WithNoServerChosenAFailedListAlertsAndAsksAgain) {
  listFails = true;
  enterChoice();
  http->settle();
  step(3);
  ASSERT_EQ(platform->alerts.openCount(), 1);
  const std::size_t asked = sentTo("login.php").size();
  listFails = false;
  ASSERT_TRUE(platform->alerts.answer(1));
  step(5);
  EXPECT_EQ(sentTo("login.php").size(), asked + 1);
  EXPECT_EQ(game->session.serverNo, 1);
}

TEST_F(ServerChoiceTest, AnEmptyOrNonsenseListAlertsTooAndAFailureAfterAChoiceLeadsToTheTitle) {
  for (const char* nonsense : {"[]", "NoData", "<html>oops</html>"}) {
    list = nonsense;
    enterChoice();
    EXPECT_EQ(platform->alerts.openCount(), 1) << nonsense;
    platform->alerts.closeAll();
  }
  list = R"([{"id":1,"ip":"one.example","viewname":"Lakeside"}])";
  enterChoice();
  step(80);
  ASSERT_TRUE(log.has("init mode_title"));
  log.events.clear();

  // After a choice an empty list still asks again: there is nothing to go on with.
  list = "[]";
  enterChoice();
  ASSERT_EQ(platform->alerts.openCount(), 1);
  const std::size_t asked = sentTo("login.php").size();
  ASSERT_TRUE(platform->alerts.answer(1));
  step(5);
  EXPECT_EQ(sentTo("login.php").size(), asked + 1);
  EXPECT_FALSE(log.has("init mode_title"));
  platform->alerts.closeAll();

  list = "MISS";
  enterChoice();
  ASSERT_EQ(platform->alerts.openCount(), 1);
  ASSERT_TRUE(platform->alerts.answer(1));
  settle();
  EXPECT_TRUE(log.has("init mode_title"));
}

// A network alert answered while a scene change still runs (a list that fails at once, as a refused connection
// does, can bring it within the fade): the way back to the title waits for the change rather than being lost with
// the alert, which left the player on a screen with nothing to answer.
TEST_F(ServerChoiceTest, ANetworkAlertAnsweredDuringAChangeStillLeadsToTheTitle) {
  enterChoice();
  step(80);
  ASSERT_TRUE(log.has("init mode_title"));
  log.events.clear();
  listFails = true;
  ASSERT_TRUE(game->scenes.setView(routes::mode_title_server, ServerChoicePost{}));
  step(3);
  game->requests.NetworkErrorMessage();
  ASSERT_TRUE(game->scenes.changing());
  ASSERT_TRUE(platform->alerts.answer(1));
  settle();
  EXPECT_TRUE(log.has("init mode_title"));
}

TEST_F(ServerChoiceTest, EnteringAgainStopsTheClockWhichKeepsItsTimeUntilTheNextServerAnswers) {
  enterChoice();
  step(80);
  list = "NoData";
  const std::int64_t reached = game->session.timeMaster;
  enterChoice();
  step(300);
  EXPECT_EQ(game->session.timeMaster, reached);
  EXPECT_FALSE(game->session.appMasters);
}

}  // namespace
}  // namespace hm::test
