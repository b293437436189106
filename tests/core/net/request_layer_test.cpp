/*
 * Drives the request layer over a scripted network and checks how often it sends, which replies
 * reach the caller's handler, which become alerts instead, and which host each address ends up
 * with. A test scripts the answer, sends, and settles until nothing is waiting, resends included.
 * The handler appends to one list, so its size tells how many callbacks came. Hosts depend on the
 * session and the settings, which the tests change between calls.
 */
#include "core/net/request_layer.h"

#include <gmock/gmock.h>

#include <set>

#include "core/net/net_fixture.h"

namespace hm {
namespace {

using testing::ElementsAre;

// The list is kept across the sends of one test, so a second phase compares with the total and not
// with a fresh count.
struct RequestLayerTest : test::NetFixture, ::testing::Test {
  std::vector<ReplyEvent> heard;
  ReplyHandler record() {
    return [this](const ReplyEvent& event) { heard.push_back(event); };
  }
  void send(std::string url = "http://game.example/hmrphp/home.php") {
    requests.getDBdata(url, "t@check&mid@7", record());
  }
};

// Ten counts the first send as well, so there are nine resends. The caller hears of the failure
// once, after the last of them.
TEST_F(RequestLayerTest, ADeadNetworkMakesTenSendsAndOneFailedCallback) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::deadNetwork(); };
  send();
  http.settle();
  EXPECT_EQ(http.sent.size(), 10u);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].isError);
  EXPECT_FALSE(heard[0].arrived());
}

TEST_F(RequestLayerTest, ASuccessOnTheFourthSendEndsTheResends) {
  http.answer = [this](const HttpRequest&) {
    // The request in hand is already recorded, so sends 1 to 3 fail and the fourth gets the reply.
    return http.sent.size() < 4 ? test::ScriptedHttp::deadNetwork() : test::ScriptedHttp::reply(R"({"lv":3})");
  };
  send();
  http.settle();
  EXPECT_EQ(http.sent.size(), 4u);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].arrived());
  EXPECT_EQ(heard[0].response, R"({"lv":3})");
}

TEST_F(RequestLayerTest, AnErrorStatusIsNoReplyAndIsNotSentAgain) {
  // The body is a word that means success for a save; the status must outweigh it. Only a network
  // failure causes resends, so one send is expected.
  http.answer = [](const HttpRequest&) { return HttpReply{.status = 500, .body = "INSERT"}; };
  send();
  http.settle();
  EXPECT_EQ(http.sent.size(), 1u);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0].arrived());
}

TEST_F(RequestLayerTest, ABurstOfMaintenanceRepliesShowsOneAlertAndCallsNoOne) {
  int backs = 0;
  requests.setBackToTitle([&] { ++backs; });
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("maintenanceMode"); };
  // All four are waiting before the first poll, so their maintenance replies arrive together and
  // must share one alert.
  for (int i = 0; i < 4; ++i) send();
  http.settle();
  EXPECT_TRUE(heard.empty());
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "maintenance");
  EXPECT_EQ(alerts.topmost()->message, "come back later");

  // The requests are never answered, so its button leads back to the title; the next maintenance reply may show
  // it again.
  alerts.answer(1);
  // Answering the alert runs the way back to the title once, though four requests had met
  // maintenance.
  EXPECT_EQ(backs, 1);
  send();
  http.settle();
  EXPECT_EQ(alerts.openCount(), 1);
  EXPECT_TRUE(heard.empty());
}

// The open alert is neither covered nor replaced, and the caller still hears nothing.
TEST_F(RequestLayerTest, AMaintenanceReplyWhileAnotherAlertIsOpenShowsNothing) {
  alerts.show({.title = "other", .message = "", .buttons = {"OK"}, .onAnswer = {}});
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("maintenanceMode"); };
  send();
  http.settle();
  EXPECT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "other");
  EXPECT_TRUE(heard.empty());
}

TEST_F(RequestLayerTest, ABanReplyAlertsButAPlayerNamedUrbanIsNoBan) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply(R"([{"name":"URBAN","lv":"12"}])"); };
  send();
  http.settle();
  EXPECT_EQ(alerts.openCount(), 0);
  ASSERT_EQ(heard.size(), 1u);

  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("BAN"); };
  send();
  http.settle();
  // Still the one event from the first phase: the ban reply went to the alert and not to the
  // handler.
  EXPECT_EQ(heard.size(), 1u);
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "ERROR");
  EXPECT_EQ(alerts.topmost()->message, "banned");
}

TEST_F(RequestLayerTest, AnEndedLifetimeHearsNothing) {
  // Held by pointer so that it can end in mid-test, after the request has gone out and before its
  // reply is delivered.
  auto visit = std::make_unique<Lifetime>(lifetimes);
  requests.getDBdata("http://game.example/x.php", "t@a", record(), visit->id());
  visit.reset();
  http.settle();
  EXPECT_TRUE(heard.empty());
}

TEST_F(RequestLayerTest, HostsAreRewrittenToTheChosenServerAndThenToOneOfItsListedHosts) {
  struct Case {
    std::string chosen;
    std::optional<Json> appMasters;
    std::string url;
    std::set<std::string> hosts;
  };
  // The list is JSON written inside a text value. An empty list, as in the third case, leaves the
  // chosen server in place.
  const Json listed = Json::object({{"loadserver", R"(["h1.example","h2.example","h3.example"])"}});
  const Case cases[] = {
      {"", std::nullopt, "http://game.example/a.php", {"game.example"}},
      {"s2.example", std::nullopt, "http://game.example/a.php", {"s2.example"}},
      {"s2.example", Json::object({{"loadserver", "[]"}}), "http://game.example/a.php", {"s2.example"}},
      {"s2.example", listed, "http://game.example/a.php", {"h1.example", "h2.example", "h3.example"}},
      {"", listed, "http://game.example/a.php", {"h1.example", "h2.example", "h3.example"}},
      // The login server's address holds neither name.
      {"s2.example", listed, "http://login.example/login.php", {"login.example"}},
  };
  for (const Case& c : cases) {
    session.serverMainName = c.chosen;
    session.appMasters = c.appMasters;
    std::set<std::string> reached;
    // The pick is random, so the whole set of hosts reached is compared. Sixty tries give each of
    // the three listed hosts ample chance to turn up, and any unlisted host would show as an
    // extra.
    for (int i = 0; i < 60; ++i) {
      const std::string url = requests.rewriteHost(c.url);
      reached.insert(url.substr(7, url.find('/', 7) - 7));
    }
    EXPECT_EQ(reached, c.hosts) << c.chosen << " " << c.url;
  }
}

TEST_F(RequestLayerTest, AResendGoesToTheHostOfTheFailedSend) {
  session.serverMainName = "s2.example";
  session.appMasters = Json::object({{"loadserver", R"(["h1.example","h2.example","h3.example"])"}});
  http.answer = [this](const HttpRequest&) {
    return http.sent.size() < 3 ? test::ScriptedHttp::deadNetwork() : test::ScriptedHttp::reply("OK");
  };
  // One call could pass by luck: if resends picked among three equally likely hosts afresh, both
  // would match the first in one case out of nine. Five calls make that very unlikely.
  for (int call = 0; call < 5; ++call) {
    // Clearing also restarts the count that the scripted answer reads, so every call fails twice
    // and then succeeds.
    http.sent.clear();
    send();
    http.settle();
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent[1].url, http.sent[0].url);
    EXPECT_EQ(http.sent[2].url, http.sent[0].url);
  }
}

// This endpoint stops after five sends instead of ten, and a maintenance word is handed to the
// caller as an ordinary response without an alert.
TEST_F(RequestLayerTest, TheStatementEndpointSendsFiveTimesAndPassesWordsThrough) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::deadNetwork(); };
  requests.getDBdataSQL(requests.statementUrl(), {{"sql", "loadfiles"}}, record());
  http.settle();
  EXPECT_EQ(http.sent.size(), 5u);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].isError);

  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("maintenanceMode"); };
  requests.getDBdataSQL(requests.statementUrl(), {{"sql", "loadfiles"}}, record());
  http.settle();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].response, "maintenanceMode");
  EXPECT_EQ(alerts.openCount(), 0);
}

TEST_F(RequestLayerTest, AddressesComeFromTheSettingsWithTheirScheme) {
  // Set after the request layer was built and still seen by it, so addresses are worked out from
  // the settings at the time of the call.
  settings.url_main = "https://game.example/hmrphp/dbio.php";
  settings.kinds = {{"main", settings.url_main}, {"shop", "https://shop.example/dbio.php"}};
  EXPECT_EQ(requests.statementUrl(), settings.url_main_sql);
  session.serverSqlName = "sql2.example";
  // Only the host comes from the session; the https is that of the main address set above.
  EXPECT_EQ(requests.statementUrl(), "https://sql2.example/hmrphp/dbiosql.php");

  EXPECT_EQ(requests.getServerURL("products"), settings.url_main);
  // The look-up has two steps: the master's text maps "products" to the kind "shop", and the
  // settings map that kind to its address. A table that is not listed, such as "ids", falls back
  // to the main address.
  session.appMasters = Json::object({{"server", R"({"products":"shop"})"}});
  EXPECT_EQ(requests.getServerURL("products"), "https://shop.example/dbio.php");
  EXPECT_EQ(requests.getServerURL("ids"), settings.url_main);
}

TEST_F(RequestLayerTest, TheNetworkErrorAlertLeadsBackToTheTitle) {
  int backs = 0;
  requests.setBackToTitle([&] { ++backs; });
  requests.NetworkErrorMessage();
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "network");
  EXPECT_EQ(alerts.topmost()->message, "no network");
  EXPECT_THAT(alerts.topmost()->buttons, ElementsAre("OK"));
  alerts.answer(1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(requests.getServerErrorMessage(), "server error");
}

}  // namespace
}  // namespace hm
