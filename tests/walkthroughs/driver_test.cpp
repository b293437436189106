// The driver's commands against the real game, headless, checked through their JSON answers.
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/session_fields.h"
#include "tools/drive/command.h"

namespace hm::drive {
namespace {

// Sends command lines through parseCommand and Driver::run to a headless App, then checks both the
// JSON answer and the state of the game behind it. A fixture test gets one App on a temporary
// folder, and its commands build on each other: frames stepped, requests logged and alerts shown
// by one line are still there for the next. The seed and restart tests make their own App, because
// they need to choose the options or replace the running game. The last test checks the parser
// alone, without a game.
class DriverTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test reaches run() or
  // platform() with a null driver_ or app_.
  void SetUp() override {
    Result<std::unique_ptr<App>> app = App::create({.dataDir = data_.path()}, Screen::headless);
    ASSERT_TRUE(app) << app.error();
    app_ = std::move(*app);
    driver_ = std::make_unique<Driver>(*app_);
  }

  // A line the parser refuses is answered in the driver's own shape, ok and error, so a test reads
  // both kinds of refusal alike. The second dereference needs a real command: a blank or comment
  // line parses to an empty optional and must not be passed here.
  Json run(const std::string& line) {
    Result<std::optional<Command>> command = parseCommand(line);
    if (!command) return Json::object({{"ok", false}, {"error", command.error()}});
    return driver_->run(**command);
  }
  Platform& platform() { return app_->platform(); }

  // Members are destroyed in reverse order, so the driver goes before the App it was built on, and
  // the App before its data folder. Keep this order.
  TemporaryFolder data_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

TEST(Seed, TheSameSeedPlaysTheSameDrawsAndAnotherDoesNot) {
  // Each call plays on a new folder and a new App, so nothing saved by one run can reach the next
  // and only the seed differs. The lambda returns a value, which rules out ASSERT; a failed start
  // is recorded by EXPECT and the draws stay empty.
  const auto firstDraws = [](std::optional<std::uint64_t> seed) {
    TemporaryFolder data;
    Result<std::unique_ptr<App>> app = App::create({.dataDir = data.path(), .seed = seed}, Screen::headless);
    EXPECT_TRUE(app) << app.error();
    std::vector<std::uint64_t> draws;
    // The test of app in the loop condition keeps a failed start from being dereferenced.
    for (int i = 0; i < 4 && app; ++i) draws.push_back((*app)->platform().random.next());
    return draws;
  };
  EXPECT_EQ(firstDraws(7), firstDraws(7));
  EXPECT_NE(firstDraws(7), firstDraws(8));
  // Unseeded, as in the window, two runs play differently.
  EXPECT_NE(firstDraws(std::nullopt), firstDraws(std::nullopt));
}

TEST_F(DriverTest, StepsTheGameClockByFrames) {
  EXPECT_TRUE(run("step 90")["ok"].flag());
  // The count is absolute: 90 holds only if setting up the game leaves the clock at frame 0.
  EXPECT_EQ(platform().clock.frame(), 90);
}

TEST_F(DriverTest, TapsTextThroughTheSameDispatchAsTheWindow) {
  int taps = 0;
  // The comma expression counts the tap and then returns true as the handler's result.
  platform().display.text("Begin", {}).at(100, 300).onTap([&](const TapEvent&) { return ++taps, true; });
  platform().display.text("Hidden", {}).at(200, 100).visible(false);

  EXPECT_TRUE(run("tap text Begin")["ok"].flag());
  EXPECT_EQ(taps, 1);
  // The same handler is reached by position as by text, so the count goes from 1 to 2.
  EXPECT_TRUE(run("tap 100 300")["ok"].flag());
  EXPECT_EQ(taps, 2);
  // A drag that ends far from where it began is no tap.
  EXPECT_TRUE(run("drag 100 300 100 420 10")["ok"].flag());
  EXPECT_EQ(taps, 2);

  // The text is on the display but not visible, so the search by text must pass over it and name
  // it in the error.
  const Json missing = run("tap text Hidden");
  EXPECT_FALSE(missing["ok"].flag());
  EXPECT_EQ(missing["error"].text(""), "no visible text \"Hidden\"");
}

TEST_F(DriverTest, HoldSendsAMoveEveryFrameWhileTheFingerStaysStill) {
  std::vector<TouchPhase> phases;
  platform().display.rect(0, 0, 320, 480).onTouch([&](const TouchEvent& touch) {
    phases.push_back(touch.phase);
    // front() needs a hit at this point; the rectangle receiving the touch there provides one.
    if (touch.phase == TouchPhase::began) platform().display.setFocus(platform().display.hitTest({50, 50}).front());
    return true;
  });
  EXPECT_TRUE(run("hold 50 50 3")["ok"].flag());
  // Three frames of holding give three moves between the beginning and the end, five phases in
  // all.
  EXPECT_EQ(phases, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::moved,
                                 TouchPhase::ended}));
}

TEST_F(DriverTest, ReportsAndAnswersTheTopmostAlert) {
  EXPECT_TRUE(run("state")["alert"].isNull());
  // With no alert open there is nothing to answer, so even button 1 is refused.
  EXPECT_FALSE(run("answer 1")["ok"].flag());
  int answered = 0;
  platform().alerts.show(
      {.title = "Leave?", .message = "Return to the title.", .buttons = {"Stay", "Leave"}, .onAnswer = [&](int button) {
         answered = button;
       }});

  EXPECT_TRUE(run("until alert")["ok"].flag());
  const Json state = run("state");
  EXPECT_EQ(state["alert"]["title"].text(""), "Leave?");
  // The JSON array counts from 0 and the answer command from 1: "Leave" is at(1) here and is
  // pressed with "answer 2" below.
  EXPECT_EQ(state["alert"]["buttons"].at(1).text(""), "Leave");
  bool listed = false;
  // The alert's message must also appear as the text of a node, beside the alert's own entry in
  // the state.
  for (const Json& node : state["nodes"].items()) listed = listed || node["text"].text("") == "Return to the title.";
  EXPECT_TRUE(listed) << state.dump();

  // Two buttons make 3 out of range. The refusal must leave the alert open, since the next line
  // answers it.
  EXPECT_FALSE(run("answer 3")["ok"].flag());
  EXPECT_TRUE(run("answer 2")["ok"].flag());
  EXPECT_EQ(answered, 2);
  EXPECT_TRUE(run("state")["alert"].isNull());
}

TEST_F(DriverTest, TypesIntoTheFieldThatHasTheKeyboard) {
  EXPECT_FALSE(run("type Alice")["ok"].flag());
  const TextFieldId field = platform().textFields.add({});
  platform().textFields.focus(field);
  // All the words after the verb are one text, spaces included.
  EXPECT_TRUE(run("type Alice of the Lake")["ok"].flag());
  EXPECT_EQ(platform().textFields.text(field), "Alice of the Lake");
}

TEST_F(DriverTest, GivesUpWaitingAfterTenGameMinutes) {
  const Json answer = run("until text Victory");
  EXPECT_FALSE(answer["ok"].flag());
  EXPECT_NE(answer["error"].text("").find("Victory"), std::string::npos);
  // The wait starts at frame 0 of a fresh game, so the clock shows that it ran exactly to the
  // limit.
  EXPECT_EQ(platform().clock.frame(), kUntilFrames);
}

TEST_F(DriverTest, SendsTheBackKeyAndSystemEventsToTheGame) {
  std::vector<std::string> heard;
  platform().onKey(
      [&](const KeyEvent& key) { heard.push_back(key.keyName + (key.phase == KeyPhase::down ? "+" : "-")); });
  // Only suspend is told apart; any other system event would be noted as "resume".
  platform().onSystem(
      [&](SystemEvent event) { heard.push_back(event == SystemEvent::applicationSuspend ? "suspend" : "resume"); });
  // One command sends both halves of the key press, down and then up.
  EXPECT_TRUE(run("back")["ok"].flag());
  EXPECT_TRUE(run("suspend")["ok"].flag());
  EXPECT_TRUE(run("resume")["ok"].flag());
  EXPECT_EQ(heard, (std::vector<std::string>{"back+", "back-", "suspend", "resume"}));
}

TEST_F(DriverTest, WaitsForScenesEntersThemAndReportsThePlayer) {
  // The notice waits for a tap, before any account is known.
  EXPECT_TRUE(run("until scene mode_title_message")["ok"].flag());
  const Json state = run("state");
  EXPECT_EQ(state["scene"].text(""), "mode_title_message");
  EXPECT_EQ(state["player"]["AID"].integer(), 0);
  EXPECT_TRUE(state["player"].has("MONEY"));
  EXPECT_FALSE(run("enter mode_nowhere")["ok"].flag());
  // A screen that is not built yet is refused, and the driver says so.
  EXPECT_FALSE(run("enter mode_friend")["ok"].flag());
  // A battle's post words: a word that is no field, a number that is none and an unknown scene are refused.
  for (const char* wrong : {"enter mode_battle arena 9 10", "enter mode_battle arena 9 wave=two",
                            "enter mode_battle arena 9 end=mode_nowhere", "enter mode_battle arena 9 hire=5"}) {
    EXPECT_FALSE(run(wrong)["ok"].flag()) << wrong;
  }
  EXPECT_TRUE(run("until idle")["ok"].flag());
}

TEST_F(DriverTest, ScriptedRepliesAndFailuresReachTheRequestLog) {
  ASSERT_TRUE(run("until idle")["ok"].flag());
  // Reading the log also empties it. This drops the requests of the start, so the single entry
  // expected below belongs to the resume alone.
  run("requests");
  // The reply must be scripted before the resume, which makes the game send getTime to this
  // script.
  ASSERT_TRUE(run("reply dbio.php 1800000777")["ok"].flag());
  run("suspend");
  run("resume");
  ASSERT_TRUE(run("until idle")["ok"].flag());
  EXPECT_EQ(sessionTimeMaster(app_->game()), 1800000777);
  Json log = run("requests");
  ASSERT_EQ(log["requests"].size(), 1u);
  EXPECT_EQ(log["requests"].at(0)["script"].text(""), "dbio.php");
  EXPECT_EQ(log["requests"].at(0)["payload"].text(""), "getTime");
  EXPECT_EQ(log["requests"].at(0)["reply"].text(""), "1800000777");

  // Ten failed sends of one clock read give up; the clock stays where it was.
  ASSERT_TRUE(run("fail * 10")["ok"].flag());
  run("suspend");
  run("resume");
  ASSERT_TRUE(run("until idle")["ok"].flag());
  // All ten entries are sends of the one read, and they use up the ten scripted failures; the next
  // read can get through.
  EXPECT_EQ(run("requests")["requests"].size(), 10u);
  EXPECT_EQ(sessionTimeMaster(app_->game()), 1800000777);
  // The next read reaches the local server, whose clock the driver moves.
  ASSERT_TRUE(run("clock 100")["ok"].flag());
  run("suspend");
  run("resume");
  ASSERT_TRUE(run("until idle")["ok"].flag());
  EXPECT_EQ(sessionTimeMaster(app_->game()), kHeadlessClockStart + 100);
}

TEST(DriverRestart, StartsTheGameAgainOnTheSameFolderWithItsAccount) {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> made = App::create({.dataDir = data.path()}, Screen::headless);
  ASSERT_TRUE(made) << made.error();
  std::unique_ptr<App> app = std::move(*made);
  int starts = 0;
  // The driver calls this on "restart" and gets a plain pointer to the new game, while the local
  // app keeps ownership. Any pointer or reference to the old App is dead afterwards.
  Driver driver(*app, [&]() -> Result<App*> {
    // The old game is closed before the new one opens, so two games never hold the folder at once.
    app.reset();
    Result<std::unique_ptr<App>> again = App::create({.dataDir = data.path()}, Screen::headless);
    if (!again) return again.failure();
    app = std::move(*again);
    ++starts;
    return app.get();
  });
  // Both dereferences are unchecked, so only lines known to parse may be passed.
  const auto run = [&](std::string_view line) { return driver.run(**parseCommand(line)); };
  ASSERT_TRUE(run("until scene mode_title_message")["ok"].flag());
  run("tap 160 240");
  ASSERT_TRUE(run("until scene mode_title")["ok"].flag());
  const std::int64_t account = run("state")["player"]["AID"].integer(0);
  ASSERT_GT(account, 0);
  EXPECT_TRUE(run("expect nothing missing")["ok"].flag());
  // The player waits before closing the game; the wait is not undone by starting again.
  ASSERT_TRUE(run("clock 3600")["ok"].flag());

  ASSERT_TRUE(run("restart")["ok"].flag());
  EXPECT_EQ(starts, 1);
  // A fresh game: its logo and notice again, then the same account from the folder.
  EXPECT_EQ(run("state")["player"]["AID"].integer(-1), 0);
  ASSERT_TRUE(run("until scene mode_title_message")["ok"].flag());
  run("tap 160 240");
  ASSERT_TRUE(run("until scene mode_title")["ok"].flag());
  EXPECT_EQ(run("state")["player"]["AID"].integer(0), account);
  EXPECT_GE(sessionTimeMaster(app->game()), kHeadlessClockStart + 3600);
}

TEST_F(DriverTest, ARestartNeedsAWayToStartTheGameAndMissingThingsAreNamed) {
  // The fixture builds its Driver without a start function, so there is nothing to restart with.
  EXPECT_FALSE(run("restart")["ok"].flag());
  app_->game().missing.insert("sound/nowhere.wav");
  const Json answer = run("expect nothing missing");
  EXPECT_FALSE(answer["ok"].flag());
  EXPECT_NE(answer["error"].text("").find("sound/nowhere.wav"), std::string::npos);
}

TEST(DriverCommands, ReadEachLineOrSayWhatIsExpected) {
  // Fields a row leaves out keep their defaults and are compared too: "step 12" must also give
  // empty points and an empty text.
  struct Case {
    std::string line;
    Verb verb;
    int number = 0;
    Point at{};
    Point to{};
    std::string text;
  };
  // A # begins a comment at the start of a line or after a space, so "# long press" is dropped
  // while "No.#1" keeps its mark. Spaces around a line are ignored, and a text may itself hold
  // spaces.
  const Case cases[] = {
      {"step 12", Verb::step, 12},
      {"  tap 10.5 20 ", Verb::tap, 0, {10.5, 20}},
      {"tap text Start the game", Verb::tapText, 0, {}, {}, "Start the game"},
      {"tap text No.#1", Verb::tapText, 0, {}, {}, "No.#1"},
      {"tap image ui/button.png", Verb::tapImage, 0, {}, {}, "ui/button.png"},
      {"drag 1 2 3 4 30", Verb::drag, 30, {1, 2}, {3, 4}},
      {"hold 5 6 20 # long press", Verb::hold, 20, {5, 6}},
      {"type 勇者 アリス", Verb::type, 0, {}, {}, "勇者 アリス"},
      {"answer 2", Verb::answer, 2},
      {"until text OK", Verb::untilText, 0, {}, {}, "OK"},
      {"until idle", Verb::untilIdle},
      {"shot out/home.png", Verb::shot, 0, {}, {}, "out/home.png"},
      {"sheet out/all.png 3 a.png b.png", Verb::sheet, 3, {}, {}, "out/all.png"},
      {"until steps 240", Verb::untilSteps, 240},
      {"until scene mode_home", Verb::untilScene, 0, {}, {}, "mode_home"},
      {"enter mode_hero", Verb::enter, 0, {}, {}, "mode_hero"},
      {"clock 360", Verb::clock, 360},
      {"reply login.php [{\"no\": 1}]", Verb::reply, 0, {}, {}, "[{\"no\": 1}]"},
      {"fail * 3", Verb::fail, 3},
      {"restart", Verb::restart},
      {"expect nothing missing", Verb::nothingMissing},
      {"monkey 5000 7", Verb::monkey, 5000},
      {"key backspace", Verb::key, 0, {}, {}, "backspace"},
  };
  for (const Case& c : cases) {
    Result<std::optional<Command>> command = parseCommand(c.line);
    ASSERT_TRUE(command && *command) << c.line;
    const Command& got = **command;
    EXPECT_EQ(got.verb, c.verb) << c.line;
    EXPECT_EQ(got.number, c.number) << c.line;
    EXPECT_EQ(got.at, c.at) << c.line;
    EXPECT_EQ(got.to, c.to) << c.line;
    // Words outside these five fields, such as login.php or the second number of "monkey 5000 7",
    // are accepted but not compared.
    EXPECT_EQ(got.text, c.text) << c.line;
  }
  for (const char* blank : {"", "   ", "# a comment", "  # indented"}) {
    Result<std::optional<Command>> command = parseCommand(blank);
    // A blank line is a success without a command, distinct from both a command and an error.
    ASSERT_TRUE(command) << blank;
    EXPECT_FALSE(*command) << blank;
  }
  // The rows cover missing words, extra words, unknown words and numbers out of range: step takes
  // no negative or fractional count, while hold, answer and fail begin at 1.
  for (const char* wrong : {"step",
                            "step -1",
                            "step 2.5",
                            "tap 1",
                            "tap x y",
                            "drag 1 2 3 30",
                            "hold 1 2 0",
                            "answer 0",
                            "until",
                            "until dawn",
                            "type",
                            "back now",
                            "fly 1",
                            "until scene",
                            "enter",
                            "clock",
                            "clock soon",
                            "reply login.php",
                            "fail *",
                            "fail * 0",
                            "restart now",
                            "expect nothing",
                            "expect all missing",
                            "monkey",
                            "key",
                            "key page down",
                            "monkey lots",
                            "monkey 10 -1",
                            "monkey 10 7 8",
                            "sheet out.png 3",
                            "sheet out.png 0 a.png",
                            "until steps",
                            "until steps soon"}) {
    EXPECT_FALSE(parseCommand(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace hm::drive
