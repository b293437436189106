/*
 * Sends small requests through the asker over scripted replies and checks which callback hears the
 * outcome, what the player is told and how the loading cover is started and stopped. Each test
 * sets the scripted answer first, then asks, then settles the network, because a reply is
 * delivered only when the script is polled. The callbacks write into the fixture's lists, which
 * are read afterwards. One request type must find a value in its reply and the other accepts
 * whatever arrives, which is what separates an empty reply as trouble from an empty reply as
 * success.
 */
#include "core/net/ask_calls.h"

#include <gtest/gtest.h>

#include "core/net/net_fixture.h"
#include "core/net/payload.h"

namespace hm {
namespace {

struct Level {
  int lv = 0;
};

// A request that reads a record: an empty reply is a trouble.
struct LevelRequest {
  using Reply = Level;
  static constexpr std::string_view script = "getPlayerData.php";
  int aid = 7;
  std::string payload() const { return hm::payload({{"proc", "pdata"}, {"mid", std::to_string(aid)}}); }
  static std::optional<Level> parse(std::string_view reply) {
    const Result<Json> json = Json::parse(reply);
    // The failed parse is tested first, so the result is dereferenced only when it holds a value.
    // A level sent as text counts too: "12" gives 12.
    if (!json || !(*json)["lv"].integer()) return std::nullopt;
    return Level{*(*json)["lv"].integer()};
  }
};

// A request whose reply is read for nothing: an empty body that arrived is success.
struct Done {};
struct SaveRequest {
  using Reply = Done;
  static constexpr std::string_view script = "party.php";
  std::string payload() const { return "proc@save"; }
  static std::optional<Done> parse(std::string_view) { return Done{}; }
};

struct AskTest : test::NetFixture, ::testing::Test {
  std::vector<int> levels;
  std::vector<Trouble> troubles;
  // Starts at -1 so that a callback that did not run differs from one that ran before any stop,
  // which leaves 0.
  int stoppedWhenHeard = -1;

  void askLevel(AskOptions options = {}, bool handle = true) {
    std::function<void(Trouble)> onTrouble;
    // With handle false the function stays empty, and the asker then tells the player itself.
    if (handle) onTrouble = [this](Trouble trouble) { troubles.push_back(trouble); };
    asker.ask(
        LevelRequest{}, kGameLifetime,
        [this](Level level) {
          levels.push_back(level.lv);
          stoppedWhenHeard = cover.stopped;
        },
        onTrouble, options);
  }
};

TEST_F(AskTest, AReplyThatParsesReachesTheScreenAndTheCoverStopsAfterIt) {
  // The name holds the letters BAN, so this also shows that a player's text does not turn a good
  // reply into a refused one.
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply(R"({"lv":"12","name":"URBAN"})"); };
  askLevel();
  EXPECT_EQ(cover.shown, 1);
  http.settle();
  EXPECT_EQ(levels, std::vector{12});
  // The cover had not been stopped when the level was heard, so it still hides the screen while
  // the screen takes in the reply.
  EXPECT_EQ(stoppedWhenHeard, 0);
  EXPECT_EQ(cover.stopped, 1);
  EXPECT_EQ(http.sent[0].url, "http://game.example/hmrphp/getPlayerData.php");
  EXPECT_EQ(pairOf(http.sent[0], "mid"), "7");
}

TEST_F(AskTest, EachKindOfFailureIsOneTroubleAndNeverASuccess) {
  struct Case {
    HttpReply reply;
    Trouble trouble;
  };
  const Case cases[] = {
      {test::ScriptedHttp::deadNetwork(), Trouble::network},
      {{.status = 503, .body = R"({"lv":3})"}, Trouble::network},
      {test::ScriptedHttp::reply("error"), Trouble::refused},
      {test::ScriptedHttp::reply(R"({"result":"error"})"), Trouble::refused},
      {test::ScriptedHttp::reply(""), Trouble::empty},
      {test::ScriptedHttp::reply("<html>"), Trouble::undecodable},
      {test::ScriptedHttp::reply(R"({"name":"x"})"), Trouble::undecodable},
  };
  for (const Case& c : cases) {
    // Only the troubles are cleared between rounds. The levels are kept, so a success in one round
    // would fail the later ones as well.
    troubles.clear();
    http.answer = [&](const HttpRequest&) { return c.reply; };
    askLevel();
    http.settle();
    EXPECT_TRUE(levels.empty());
    ASSERT_EQ(troubles.size(), 1u) << c.reply.body;
    EXPECT_EQ(troubles[0], c.trouble) << c.reply.body;
  }
  EXPECT_EQ(cover.stopped, cover.shown);
}

TEST_F(AskTest, AnEmptyReplyIsSuccessWhereNothingIsRead) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply(""); };
  int saved = 0;
  asker.ask(
      SaveRequest{}, kGameLifetime, [&](Done) { ++saved; }, [&](Trouble) { FAIL(); });
  http.settle();
  EXPECT_EQ(saved, 1);
}

// One first request and five retries make six. Each try starts the cover again, but it is stopped
// once, when the asker gives up.
TEST_F(AskTest, ConstantErrorRepliesMakeSixRequestsAndThenTheGiveUpNotice) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("error"); };
  askLevel({.retries = 5}, false);
  http.settle();
  EXPECT_EQ(http.sent.size(), 6u);
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(notices, std::vector<std::string>{"gave up"});
  EXPECT_EQ(cover.shown, 6);
  EXPECT_EQ(cover.stopped, 1);
}

TEST_F(AskTest, AGoodThirdReplyEndsTheRetries) {
  http.answer = [this](const HttpRequest&) {
    // A request is recorded before it is answered, so the count includes the one in hand: 1 and 2
    // get "error", 3 gets the level.
    return test::ScriptedHttp::reply(http.sent.size() < 3 ? "error" : R"({"lv":5})");
  };
  askLevel({.retries = 5}, false);
  http.settle();
  EXPECT_EQ(http.sent.size(), 3u);
  EXPECT_EQ(levels, std::vector{5});
  EXPECT_TRUE(notices.empty());
}

TEST_F(AskTest, UnhandledTroublesTellThePlayer) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::deadNetwork(); };
  askLevel({}, false);
  http.settle();
  ASSERT_EQ(alerts.openCount(), 1);
  EXPECT_EQ(alerts.topmost()->title, "network");

  // The network alert is left open. The next two troubles come as notices instead: "failed" for a
  // refusal, "server error" for JSON without a level.
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("error"); };
  askLevel({}, false);
  http.settle();
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("{}"); };
  askLevel({}, false);
  http.settle();
  EXPECT_EQ(notices, (std::vector<std::string>{"failed", "server error"}));
}

TEST_F(AskTest, AMaintenanceReplyLeavesTheCoverRunning) {
  http.answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("maintenanceMode"); };
  askLevel();
  http.settle();
  EXPECT_EQ(cover.shown, 1);
  EXPECT_EQ(cover.stopped, 0);
  EXPECT_TRUE(levels.empty());
  EXPECT_TRUE(troubles.empty());
}

}  // namespace
}  // namespace hm
