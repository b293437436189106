// The soul compounding played on the late-game account: pieces of a soul of the same use are chosen on the picker
// and compounded, after which the device's souls and the player's gold are the server's; a refused compounding
// leaves the choice, the souls and the gold as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/numbers.h"
#include "core/game.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/table_calls.h"
#include "core/wallet.h"
#include "scenes/heroes/compound_scene.h"
#include "server/local_server.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

// Past the day's arrival popups, the water soul of level 4 is the third bar; the water soul of level 1 is then the only
// material, whose "＋" is at the list's top left. The compound button and the confirmation's OK.
constexpr const char* kChooseBase[] = {
    "until idle", "tap 220 298", "step 30",    "tap 220 298", "step 30", "enter mode_dscomp", "until scene mode_dscomp",
    "until idle", "step 60",     "tap 84 339", "step 40"};
constexpr const char* kPlus = "tap 132 291";
constexpr const char* kMinus = "tap 102 291";
constexpr const char* kCompound = "tap 262 172";
constexpr const char* kOk = "tap 100 285";

class CompoundTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    for (const char* line : kChooseBase) ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  Game& game() { return app_->game(); }
  const CompoundScene& scene() {
    const auto* shown = dynamic_cast<const CompoundScene*>(game().scenes.current());
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  void step(const char* line) {
    ASSERT_TRUE(run(line)["ok"].flag()) << line;
    ASSERT_TRUE(run("step 40")["ok"].flag());
  }
  static std::vector<std::string> linesOf(const std::vector<Json>& rows) {
    std::vector<std::string> lines;
    for (const Json& row : rows)
      lines.push_back(std::to_string(row["no"].integer(0)) + " lv=" + std::to_string(row["lv"].integer(0)) +
                      " qty=" + numberText(row["qty"].number(0)));
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  std::vector<std::string> serverSouls() {
    const std::string reply = app_->localServer()->handle(
        "item.php",
        gameBody(payload({{"proc", "ds"}, {"mid", std::to_string(playerAid(game()))}}), game().session.udid));
    const Result<Json> list = Json::parse(reply);
    return list ? linesOf(list->items()) : std::vector<std::string>{};
  }
  std::vector<std::string> deviceSouls() {
    const Result<std::vector<Json>> rows = game().db.getDBdataSQLite({.table = "dragonSouls", .limit = 9999});
    EXPECT_TRUE(rows);
    return rows ? linesOf(*rows) : std::vector<std::string>{};
  }

  int minusButtons() {
    int count = 0;
    const Json state = run("state");
    for (const Json& node : state["nodes"].items())
      count += node["image"].text("") == "image/ui/dragonsoul/button_minus.png" ? 1 : 0;
    return count;
  }

  TemporaryFolder device_;
};

TEST_F(CompoundTest, ACompoundingLeavesTheDeviceSoulsAndGoldAsTheServers) {
  ASSERT_EQ(scene().base(), std::optional<int>(30002));
  const std::vector<std::string> before = deviceSouls();
  EXPECT_EQ(before, serverSouls());
  step(kPlus);
  step(kPlus);
  EXPECT_EQ(scene().chosen(), (UseList{{30008, 2}}));
  step(kCompound);
  step(kOk);
  ASSERT_TRUE(run("until idle")["ok"].flag());
  run("step 30");
  EXPECT_EQ(playerWallet(game()).money, 3000000 - 2 * 5000);
  const std::vector<std::string> after = deviceSouls();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, serverSouls());
  // The same base stays chosen, with nothing chosen for it.
  EXPECT_EQ(scene().base(), std::optional<int>(30002));
  EXPECT_TRUE(scene().chosen().empty());
}

// The material's "－" stands from the list's building; taking the last chosen unit back removes it, and the next add
// brings it again.
TEST_F(CompoundTest, TheMinusGoesWhenNothingOfItsSoulIsChosen) {
  EXPECT_EQ(minusButtons(), 1);
  step(kPlus);
  EXPECT_EQ(minusButtons(), 1);
  step(kMinus);
  EXPECT_TRUE(scene().chosen().empty());
  EXPECT_EQ(minusButtons(), 0);
  step(kPlus);
  EXPECT_EQ(scene().chosen(), (UseList{{30008, 1}}));
  EXPECT_EQ(minusButtons(), 1);
}

TEST_F(CompoundTest, ARefusedCompoundingChangesNothing) {
  const std::vector<std::string> before = deviceSouls();
  step(kPlus);
  ASSERT_TRUE(run("reply compound.php error")["ok"].flag());
  step(kCompound);
  step(kOk);
  ASSERT_TRUE(run("until idle")["ok"].flag());
  EXPECT_EQ(scene().chosen(), (UseList{{30008, 1}}));
  EXPECT_EQ(playerWallet(game()).money, 3000000);
  EXPECT_EQ(deviceSouls(), before);
  EXPECT_EQ(deviceSouls(), serverSouls());
}

}  // namespace
}  // namespace hm::drive
