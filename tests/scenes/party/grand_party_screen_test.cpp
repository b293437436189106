// The grand arena's team screen played on the late-game account: the teams as they came, a change put in range order
// with its power, the one-team refusal, and the defence saved with the server alone.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/game.h"
#include "core/player_fields.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "scenes/party/grand_party_scene.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

class GrandPartyScreenTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
  }

  void play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  Game& game() { return app_->game(); }
  GrandPartyScene& screen() {
    auto* scene = dynamic_cast<GrandPartyScene*>(game().scenes.current());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  std::int64_t powerOf(const std::vector<int>& team) {
    std::int64_t power = 0;
    for (const int no : team) {
      const auto row =
          game().db.selectOne({.table = "heroes", .columns = {"power"}, .where = {{"no = ?", {Json(no)}}}});
      if (row && *row) power += (**row)["power"].int64(0);
    }
    return power;
  }
  bool shows(std::string_view text) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items())
      if (node["text"].text("") == text) return true;
    return false;
  }
  std::vector<std::string> grandRequests() {
    std::vector<std::string> payloads;
    const Json record = run("requests");
    for (const Json& request : record["requests"].items())
      if (request["script"].text("") == "grandArena.php") payloads.push_back(request["payload"].text(""));
    return payloads;
  }

  TemporaryFolder device_;
};

TEST_F(GrandPartyScreenTest, TeamsKeepTheirOrderUntilChangedAndTheDefenceIsSavedOnTheServer) {
  // Team 1 arrives front before back (10031 stands before 10032, who stands further back).
  ASSERT_TRUE(game().scenes.setView(routes::mode_set_grandparty,
                                    GrandPartyRequest{.type = "defense", .party = "10031,10032/10022/", .ds = "//"}));
  play({"until scene mode_set_grandparty", "until idle", "step 30"});
  EXPECT_EQ(screen().teams()[0], (std::vector<int>{10031, 10032}));
  EXPECT_TRUE(shows("戦力：" + std::to_string(powerOf({10031, 10032}))));

  // A change sorts the team by range; the power follows.
  screen().tapHero(10001);
  play({"step 30"});
  const std::vector<int> changed = screen().teams()[0];
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[0], 10032);
  EXPECT_GT(powerOf({10001}), 0);
  EXPECT_TRUE(shows("戦力：" + std::to_string(powerOf(changed))));

  // A hero of team 1 is refused in team 2; team 3 empty refuses the start, and nothing is sent.
  screen().moveTeam(1);
  play({"step 15"});
  screen().tapHero(10032);
  play({"step 15"});
  EXPECT_EQ(screen().teams()[1], std::vector<int>{10022});
  (void)grandRequests();
  screen().pressStart();
  play({"step 15"});
  EXPECT_TRUE(grandRequests().empty());

  screen().moveTeam(1);
  play({"step 15"});
  screen().tapHero(10002);
  play({"step 30"});
  EXPECT_EQ(screen().current(), 2);
  EXPECT_EQ(screen().teams()[2], std::vector<int>{10002});
  screen().pressStart();
  play({"until scene mode_grandArena", "until idle"});
  const std::vector<std::string> sent = grandRequests();
  ASSERT_FALSE(sent.empty()) << run("state")["scene"].dump();
  const std::string mid = std::to_string(playerAid(game()));
  const auto& t = changed;
  EXPECT_EQ(sent.front(), "t@partySave&mid@" + mid + "&party@" + std::to_string(t[0]) + "," + std::to_string(t[1]) +
                              "," + std::to_string(t[2]) + "/10022/10002&ds@//");
}

}  // namespace
}  // namespace hm::drive
