// The rule help popup, asked of the local server in-process: replies come on a later frame, as over the network.
#include "rules/rule_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "base/file_io.h"
#include "base/random.h"
#include "core/net/ask.h"
#include "core/net/loading_cover.h"
#include "core/net/net_settings.h"
#include "core/net/request_layer.h"
#include "core/net/wire_form.h"
#include "core/session.h"
#include "core/store/text_table.h"
#include "core/ui/ui_fixture.h"
#include "platform/alert.h"
#include "rules/rule_help_request.h"
#include "server/local_server.h"

namespace hm {
namespace {

// Hands each request to the server's script on the next poll.
class InProcess final : public HttpClient {
 public:
  InProcess(const Lifetimes& lifetimes, server::LocalServer& server) : HttpClient(lifetimes), server_(server) {}

  // Each body in the order it was sent, kept even if the request is cancelled later.
  std::vector<std::string> bodies;
  // Replies that overtake each other, as they may over the network.
  bool lastFirst = false;

  void poll() override {
    // The queue is moved out before delivery because a reply may start another request. That one
    // lands in the emptied out_ and waits for the next poll, leaving this loop undisturbed.
    std::deque<Out> due = std::move(out_);
    out_.clear();
    if (lastFirst) std::reverse(due.begin(), due.end());
    for (Out& request : due) {
      // A cancelled request never reaches the server, so it has no effect there either.
      if (request.cancelled) continue;
      // The script is what follows the last slash of the address, as in dbio.php.
      const std::string script = request.request.url.substr(request.request.url.rfind('/') + 1);
      request.deliver({.status = 200, .body = server_.handle(script, request.request.body)});
    }
  }
  void cancel(RequestId id) override {
    // Requests are only marked here and leave the queue at the next poll, so pending still counts
    // them until then.
    for (Out& request : out_) request.cancelled = request.cancelled || request.id == id;
  }
  std::size_t pending() const override { return out_.size(); }

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override {
    bodies.push_back(request.body);
    // Nothing is delivered from within start, so a caller never sees its reply before the call
    // returns.
    out_.push_back({id, std::move(request), std::move(deliver)});
  }

 private:
  struct Out {
    RequestId id;
    HttpRequest request;
    ReplyCallback deliver;
    bool cancelled = false;
  };
  // Borrowed, not owned. The fixture declares its server above http, so the server is destroyed
  // after it.
  server::LocalServer& server_;
  std::deque<Out> out_;
};

// Counts only playFunc as shown; a cover asked for through noimgPlayFunc leaves both counts alone.
struct CountingCover : LoadingCover {
  int shown = 0;
  int stopped = 0;
  void playFunc() override { ++shown; }
  void noimgPlayFunc() override {}
  void stopFunc() override { ++stopped; }
};

constexpr std::string_view kDevice = "0F1E2D3C-AAAA-4BBB-8CCC-112233445566-1800000000";

// Runs the popup over the real request path: RuleHelp asks through Asker and RequestLayer,
// InProcess hands the body to LocalServer, and the reply returns on a later poll. The members are
// built from those above them and destroyed in reverse, so their order matters.
class RuleHelpTest : public test::UiTest {
 protected:
  RuleHelpTest() {
    resources.pixels["image/mask/mask_100.png"] = {100, 100};
    session.udid = std::string(kDevice);
    // The device's account, made as the title makes it.
    const std::string device = escape(R"({"oudid":")" + std::string(kDevice) + R"("})");
    // The account is saved first and then loaded by the same device key, because the second reply
    // is what tells the id the server gave it.
    server->handle("dbio.php", gameBody("findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + device +
                                            "&autoTime@false",
                                        kDevice));
    const Result<Json> row = Json::parse(server->handle(
        "dbio.php",
        gameBody("type@first&findCase@load&table@ids&key@" + device + "&limit@1&offset@0&order@id ASC", kDevice)));
    // A reply that is no JSON leaves 0, which the first test rules out before it relies on the id.
    aid = row ? (*row)["id"].integer(0) : 0;
  }

  // Frames until the reply has come and the popup has popped in.
  void settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      // The step comes before the poll, so a reply delivered now is first drawn in the next round.
      step();
      http.poll();
    }
  }
  // The scroll bar, the one rectangle of its group.
  Node bar() const { return help.scroll() ? help.scroll()->node().child(1).child(0) : Node(); }

  TemporaryFolder serverData;
  TemporaryFolder serverAssets;
  std::unique_ptr<server::LocalServer> server = std::move(*server::LocalServer::open(
      {.dataFolder = serverData.path(), .assetFolder = serverAssets.path(), .clockStart = 1'800'000'000}));
  InProcess http{lifetimes, *server};
  Session session;
  NetSettings settings = NetSettings::forHost("127.0.0.1");
  Random random{7};
  Node alertLayer = display.stage().insert(display.group()).child(0);
  Alerts alerts{display, alertLayer};
  TextTable wording;
  RequestLayer requests{{http, lifetimes, session, settings, random, alerts, wording}};
  CountingCover cover;
  std::vector<std::string> notices;
  // Whatever the asker would tell the player ends up in notices, so a test can show that nothing
  // was said.
  Asker asker{requests, cover, {.notice = [this](const std::string& text) { notices.push_back(text); }}};
  Node messages = display.stage().insert(display.group()).child(1);
  // Stands for the player's stay on the screen; ending it is how a test leaves.
  Lifetime visit{lifetimes};
  RuleHelp help{kit, asker, messages, visit.id()};
  int aid = 0;
};

TEST_F(RuleHelpTest, ALongHelpOpensUnderACoverAndScrollsWithinItsRange) {
  ASSERT_GT(aid, 0);
  help.makeHelpView("gacha", aid);
  // The cover goes up within the call itself, while the help has to wait for the reply.
  EXPECT_EQ(cover.shown, 1);
  EXPECT_FALSE(help.shown());
  settle();
  ASSERT_TRUE(help.shown());
  EXPECT_EQ(cover.stopped, 1);
  const std::vector<std::string> shown = texts(help.group());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "召喚のきまり");
  EXPECT_GT(shown.size(), 3u);
  ASSERT_GT(help.contentHeight(), kHelpVisibleHeight);
  EXPECT_TRUE(bar().visible());

  // The finger moves up by 100, which must scroll the text by more than 50 without leaving the
  // range. The wait afterwards lets the motion come to rest.
  drag({160, 360}, {{160, 340}, {160, 320}, {160, 300}, {160, 280}, {160, 260}});
  until(clock.now() + 3000);
  const double scrolled = help.scroll()->getYpos();
  EXPECT_GT(scrolled, 50);
  EXPECT_LE(scrolled, help.contentHeight() - kHelpVisibleHeight + 1e-9);

  // Flung far past the end, it settles at the end.
  for (int flings = 0; flings < 6; ++flings)
    drag({160, 380}, {{160, 330}, {160, 280}, {160, 230}, {160, 180}, {160, 130}});
  until(clock.now() + 3000);
  // The furthest position is the content's height less the visible height, which puts the last
  // line at the bottom edge.
  EXPECT_NEAR(help.scroll()->getYpos(), help.contentHeight() - kHelpVisibleHeight, 1e-6);
  EXPECT_TRUE(notices.empty());
}

TEST_F(RuleHelpTest, AShortHelpHasNoRangeAndNoBar) {
  help.makeHelpView("gold", aid);
  settle();
  ASSERT_TRUE(help.shown());
  EXPECT_LE(help.contentHeight(), kHelpVisibleHeight);
  EXPECT_FALSE(bar().visible());
  drag({160, 360}, {{160, 330}, {160, 300}, {160, 270}});
  until(clock.now() + 1000);
  // The content fits, so even after a drag it rests at 0.
  EXPECT_DOUBLE_EQ(help.scroll()->getYpos(), 0);
}

TEST_F(RuleHelpTest, TheRequestNamesTheTopicAndTheAccountAndAChineseLanguage) {
  kit.language = Language::zHt;
  help.makeHelpView("gacha", aid);
  settle();
  ASSERT_TRUE(help.shown());
  EXPECT_EQ(texts(help.group()).front(), "召喚規則");
  ASSERT_EQ(http.bodies.size(), 1u);
  // The body is compared whole, which also fixes the order of the pairs.
  EXPECT_EQ(http.bodies[0], gameBody("t@gacha&mid@" + std::to_string(aid) + "&lang@zHt", kDevice));
  // A topic from the server cannot add pairs of its own.
  EXPECT_EQ((RuleHelpRequest{.topic = "a&mid@1", .aid = 5}.payload()), "t@a%26mid%401&mid@5");
}

TEST_F(RuleHelpTest, ARefusalOrAReplyThatIsNoHelpShowsNothingAndTellsNothing) {
  help.makeHelpView("no-such-topic", aid);
  settle();
  EXPECT_FALSE(help.shown());
  EXPECT_EQ(messages.childCount(), 0);
  // The cover is lifted after a refusal too; otherwise the screen would stay blocked.
  EXPECT_EQ(cover.stopped, 1);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(alerts.openCount(), 0);

  // A title alone, a text alone and a title that is not text are each refused, as are an empty
  // list and replies that are no JSON.
  for (const char* reply :
       {"[]", R"({"title": "x"})", R"({"text": ["a"]})", "NoData", "", R"({"title": {}, "text": "a"})"})
    EXPECT_FALSE(RuleHelpRequest::parse(reply)) << reply;
  const std::optional<HelpRecord> single = RuleHelpRequest::parse(R"({"title": "T", "text": "one"})");
  ASSERT_TRUE(single);
  // A text that is not a list becomes a single paragraph.
  EXPECT_EQ(single->paragraphs, (std::vector<std::string>{"one"}));
}

TEST_F(RuleHelpTest, OpeningAgainReplacesTheShownHelp) {
  help.makeHelpView("gold", aid);
  settle();
  help.makeHelpView("arena", aid);
  // Asking again takes the shown help away at once, before the new reply has come.
  EXPECT_EQ(messages.childCount(), 0);
  settle();
  ASSERT_EQ(messages.childCount(), 1);
  EXPECT_EQ(texts(messages).front(), "闘技場のきまり");

  // Two asked at once whose replies cross: only the later one shows.
  http.lastFirst = true;
  // gold is asked last but answered first. The reply for gacha then comes late and must not
  // replace it.
  help.makeHelpView("gacha", aid);
  help.makeHelpView("gold", aid);
  settle();
  ASSERT_EQ(messages.childCount(), 1);
  EXPECT_EQ(texts(messages).front(), "ゴールドのきまり");
}

TEST_F(RuleHelpTest, ATapOnTheDimClosesWithAClickAndOneOnTheWindowDoesNot) {
  help.makeHelpView("gold", aid);
  settle();
  ASSERT_TRUE(help.shown());
  // This point lies on the window, the next tap at {10, 470} on the dim around it.
  tap({160, 385});
  until(clock.now() + 500);
  EXPECT_TRUE(help.shown());
  EXPECT_TRUE(sounds.empty());

  tap({10, 470});
  EXPECT_EQ(sounds, std::vector<std::string>{std::string(kClickSound)});
  EXPECT_TRUE(help.shown());  // popping out
  until(clock.now() + 300);
  EXPECT_FALSE(help.shown());
  EXPECT_EQ(messages.childCount(), 0);
}

TEST_F(RuleHelpTest, TheCloseButtonComesOnceTheHelpHasPoppedInAndClosesIt) {
  help.makeHelpView("gold", aid);
  // Three rounds bring the reply but do not finish the pop-in, so the window is caught before its
  // close button exists. The 30 rounds of settle would be too many.
  for (int i = 0; i < 3; ++i) {
    step();
    http.poll();
  }
  ASSERT_TRUE(help.shown());
  Node window = help.group();
  // Taken before the button is added, this count is also the index the button gets as the last
  // child.
  const int drawn = window.childCount();
  until(clock.now() + 300);
  ASSERT_EQ(window.childCount(), drawn + 1);
  EXPECT_DOUBLE_EQ(window.child(drawn).x(), 295);
  EXPECT_DOUBLE_EQ(window.child(drawn).y(), 77.5);
  tap({295, 77.5});
  until(clock.now() + 600);
  EXPECT_FALSE(help.shown());
}

TEST_F(RuleHelpTest, NothingComesBackOnceTheVisitIsOver) {
  help.makeHelpView("gold", aid);
  // The request is already out, so the reply comes after the visit's end and must open nothing.
  visit.end();
  settle();
  EXPECT_FALSE(help.shown());
}

// A screen left by the back key while its help is up takes the help along, so it does not stand over the next one.
TEST_F(RuleHelpTest, AShownHelpGoesWithItsScreen) {
  // Held by pointer so that the test can destroy it while its popup is up.
  auto screens = std::make_unique<RuleHelp>(kit, asker, messages, visit.id());
  screens->makeHelpView("gold", aid);
  settle();
  ASSERT_TRUE(screens->shown());
  screens.reset();
  // No frame runs in between: the destructor itself takes the popup off the layer.
  EXPECT_EQ(messages.childCount(), 0);
}

TEST_F(RuleHelpTest, AHelpGoneBeforeItsReplyIsLeftAlone) {
  auto shortLived = std::make_unique<RuleHelp>(kit, asker, messages, visit.id());
  shortLived->makeHelpView("gold", aid);
  // Destroyed with its request still out; the reply that settle brings must not touch the object
  // that is gone.
  shortLived.reset();
  settle();
  EXPECT_EQ(messages.childCount(), 0);
}

}  // namespace
}  // namespace hm
