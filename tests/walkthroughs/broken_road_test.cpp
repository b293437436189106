// The title pass against a server that is down or answers nonsense at one request after another: each time the
// player is given a way on (an alert to answer, or the game simply goes on), and the next pass finds the same account.
#include <gtest/gtest.h>

#include <set>

#include "app/app.h"
#include "base/file_io.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class BrokenRoadTest : public ::testing::Test, protected GameRun {
 protected:
  // A fresh start of the game on the same device: its data folder, and the local server inside it, stay.
  void launch() { GameRun::launch({.dataDir = data_.path(), .seed = 1}); }

  struct Pass {
    bool reached = false;
    int aid = 0;
    std::vector<std::string> scripts;
  };

  // From the logo to the title at rest, answering every alert with its last button: waiting on, where the first offers
  // that, can wait for good on an answer that was lost, and the last is the way out.
  Pass reachTitle() {
    Pass pass;
    for (int round = 0; round < 1200 && !pass.reached; ++round) {
      const Json state = run("state");
      if (!state["alert"].isNull()) {
        EXPECT_FALSE(state["alert"]["buttons"].items().empty()) << state["alert"].dump();
        run("answer " + std::to_string(state["alert"]["buttons"].items().size()));
      } else if (state["scene"].text("") == "mode_title_message") {
        run("tap 160 240");
      } else if (state["scene"].text("") == "mode_title" && run("until idle")["ok"].flag()) {
        run("step 60");
        const Json after = run("state");
        pass.reached = after["alert"].isNull() && after["scene"].text("") == "mode_title";
        pass.aid = after["player"]["AID"].integer(0);
      }
      run("step 10");
      const Json sent = run("requests");
      for (const Json& request : sent["requests"].items()) pass.scripts.push_back(request["script"].text(""));
    }
    return pass;
  }

  TemporaryFolder data_;
};

TEST_F(BrokenRoadTest, EachRequestOfTheTitlePassMayFailAndTheAccountStays) {
  launch();
  const Pass first = reachTitle();
  ASSERT_TRUE(first.reached);
  ASSERT_GT(first.aid, 0);
  const std::set<std::string> scripts(first.scripts.begin(), first.scripts.end());
  ASSERT_TRUE(scripts.contains("login.php") && scripts.contains("getPlayerData.php"))
      << testing::PrintToString(first.scripts);

  // A dead network, then what a broken server or a proxy in the way may send instead of the answer.
  const std::vector<Command> breakages{
      {.verb = Verb::fail, .number = 8},
      {.verb = Verb::reply, .text = "error"},
      {.verb = Verb::reply, .text = ""},
      {.verb = Verb::reply, .text = "<html><body><h1>502 Bad Gateway</h1></body></html>"},
      {.verb = Verb::reply, .text = R"([{"id":"1","ip":"127.0.0.1:80","sqlip":)"},
  };
  for (const std::string& script : scripts) {
    for (Command breakage : breakages) {
      SCOPED_TRACE(script + " gets \"" + breakage.text + "\", failing " + std::to_string(breakage.number));
      launch();
      breakage.script = script;
      ASSERT_TRUE(run(breakage)["ok"].flag());
      const Pass broken = reachTitle();
      EXPECT_TRUE(broken.reached);

      launch();
      const Pass next = reachTitle();
      EXPECT_TRUE(next.reached);
      EXPECT_EQ(next.aid, first.aid);
    }
  }
}

}  // namespace
}  // namespace hm::drive
