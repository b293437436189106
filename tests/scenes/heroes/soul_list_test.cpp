// The dragon-soul list played on the late-game account: reached from the hero list's button, its order and filter,
// the first visit's hint that a tap on the first row ends for good, and the way back to the heroes.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/game.h"
#include "core/menu.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/spotlight.h"
#include "scenes/heroes/soul_list_scene.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

constexpr const char* kHint = "竜魂をタップすると効果を確認できます。";

class SoulListTest : public ::testing::Test, protected GameRun {
 protected:
  void SetUp() override {
    launch({.dataDir = device_.path(), .veteran = true, .seed = 1});
    const Result<> home = driver_->reachHome();
    ASSERT_TRUE(home) << home.error();
    // The day's arrival popups.
    for (const char* line : {"until idle", "tap 220 298", "step 30", "tap 220 298", "step 30"})
      ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  void enterFromHeroes() {
    for (const char* line : {"enter mode_hero", "until scene mode_hero", "until idle", "step 30", "tap 298 212",
                             "until scene mode_dragonsoul", "until idle", "step 40"})
      ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  const SoulListScene& scene() {
    const auto* shown = dynamic_cast<const SoulListScene*>(app_->game().scenes.current());
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  std::vector<std::pair<int, int>> listed() {
    std::vector<std::pair<int, int>> out;
    for (const SoulListEntry& entry : scene().entries()) out.emplace_back(entry.soul.no, entry.soul.lv);
    return out;
  }
  bool shows(const std::string& text) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items())
      if (node["text"].text("") == text) return true;
    return false;
  }
  bool marked() {
    const Result<std::optional<Json>> mark =
        app_->game().db.selectOne({.table = "tutoChecks", .columns = {"id"}, .where = {{"no = ?", {Json(1202)}}}});
    return mark && *mark;
  }

  TemporaryFolder device_;
};

TEST_F(SoulListTest, ListsByLevelFiltersByUseAndShowsTheHintOnce) {
  enterFromHeroes();
  const std::vector<std::pair<int, int>> all = listed();
  ASSERT_EQ(all.size(), 6u);
  for (std::size_t k = 1; k < all.size(); ++k) EXPECT_GE(all[k - 1].second, all[k].second) << k;
  EXPECT_EQ(all.back(), (std::pair{30008, 1}));
  EXPECT_TRUE(shows(kHint));
  EXPECT_FALSE(marked());

  // The first row's tap ends the hint and opens the soul's effects.
  ASSERT_TRUE(run("tap 130 91")["ok"].flag());
  run("step 40");
  EXPECT_TRUE(marked());
  EXPECT_TRUE(shows("MAX"));
  run("tap 160 420");
  run("step 40");

  // The fire filter keeps the fire soul alone; its button then does nothing.
  run("tap 284 118");
  run("step 30");
  EXPECT_EQ(scene().filter(), 1);
  EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{30001, 5}}));

  // Back to the heroes, and in again: every soul listed, and no hint.
  ASSERT_TRUE(run("tap 284 358")["ok"].flag());
  ASSERT_TRUE(run("until scene mode_hero")["ok"].flag());
  run("until idle");
  enterFromHeroes();
  EXPECT_EQ(scene().filter(), 0);
  EXPECT_EQ(listed().size(), 6u);
  EXPECT_FALSE(shows(kHint));
}

// The hint's spot belongs to the menu, which stays: leaving by the top bar's return button while it shows must take
// it down, or its cover and words stand over the hero screen.
TEST_F(SoulListTest, LeavingWhileTheHintShowsTakesItAlong) {
  enterFromHeroes();
  ASSERT_TRUE(shows(kHint));
  ASSERT_TRUE(run("tap 22 18")["ok"].flag());
  ASSERT_TRUE(run("until scene mode_hero")["ok"].flag());
  run("until idle");
  run("step 30");
  EXPECT_FALSE(shows(kHint));
  const TutorialSpot* spot = app_->game().menu.tutorial();
  ASSERT_NE(spot, nullptr);
  EXPECT_FALSE(spot->shown());
}

}  // namespace
}  // namespace hm::drive
