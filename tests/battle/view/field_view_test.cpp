// The field on screen over a real fight: a developer's fight from unit records, in the real game headless with the
// characters' pictures already downloaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/view/battle_scene.h"
#include "core/game.h"
#include "tools/drive/state.h"

namespace hm {
namespace {

std::string fighter(int no, int index, int energy) {
  return "{\"no\": " + std::to_string(no) + ", \"dataIndex\": \"" + std::to_string(index) +
         "\", \"lv\": 30, \"STR\": 100, \"AGI\": 200, \"INT\": 100, \"maxhp\": 90000, \"hpRecover\": 0, \"ac\": 3, "
         "\"def\": 40, \"mr\": 40, \"atk\": 50, \"matk\": 50, \"range\": 80, \"skill1power\": \"[10, 10, 10, 10]\", "
         "\"skill1lvColor\": 1, \"energy\": " +
         std::to_string(energy) + "}";
}

class FieldViewTest : public ::testing::Test {
 protected:
  FieldViewTest() {
    namespace fs = std::filesystem;
    const fs::path downloads = install::downloadFolder();
    fs::create_directories(fs::path(data_.path()) / "image");
    fs::create_directory_symlink(downloads / "image/document", fs::path(data_.path()) / "image/document");
    Result<std::unique_ptr<App>> made = App::create({.dataDir = data_.path()}, Screen::headless);
    EXPECT_TRUE(made) << made.error();
    app = std::move(*made);
  }

  void fight(const std::string& players, const std::string& enemies) {
    const std::string setup =
        "{\"seed\": 3, \"auto\": true, \"players\": [" + players + "], \"waves\": [[" + enemies + "]]}";
    ASSERT_TRUE(app->game().scenes.setView(Route::mode_battle, FightPost{setup}));
  }
  const Battle* battle() {
    const auto* scene = dynamic_cast<const BattleScene*>(app->game().scenes.current());
    return scene ? scene->battle() : nullptr;
  }
  // Whether a picture of the character folder shows on the canvas.
  bool shows(std::string_view folder) {
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").find(folder) != std::string::npos) return true;
    }
    return false;
  }

  TemporaryFolder data_;
  std::unique_ptr<App> app;
};

TEST_F(FieldViewTest, AFormChangeIsDrawnWithTheOtherFormsFigure) {
  // The cat sage's active skill takes her second form: her unit then plays the other character's motions.
  fight(fighter(10052, 1, 1000), fighter(20001, 1, 0));
  bool changed = false;
  for (int frame = 0; frame < 60 * 60 && !changed; ++frame) {
    app->step();
    const Battle* fight = battle();
    changed = fight && !fight->units.empty() && fight->unit(0).entry.motionFile == HeroId(100521);
  }
  ASSERT_TRUE(changed) << "the second form never came";
  // Once her skill's freeze has lifted, her new figure stands on the field.
  for (int frame = 0; frame < 240; ++frame) app->step();
  EXPECT_TRUE(shows("/52_cat2/"));
}

TEST_F(FieldViewTest, SkillEffectsThatAScriptCarriesAreDrawnWhereItPutThem) {
  // The lancer's active skill leaps to the rear-most foe and takes the effects she is playing along.
  std::string lancer = fighter(10028, 1, 0);
  lancer.insert(lancer.size() - 1, ", \"en_par\": 100");
  fight(lancer, fighter(20001, 1, 0));
  const BattleUnit* leapt = nullptr;
  for (int frame = 0; frame < 60 * 60 && !leapt; ++frame) {
    app->step();
    const Battle* fight = battle();
    if (fight && !fight->units.empty() && fight->unit(0).scriptFields.skill1Dx) leapt = &fight->unit(0);
  }
  ASSERT_TRUE(leapt) << "the leap never came";
  const double from = *leapt->scriptFields.skill1Dx;
  ASSERT_GT(std::abs(leapt->x - from), 40);
  bool seen = false;
  for (int frame = 0; frame < 40; ++frame) {
    app->step();
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").find("/tackleB") == std::string::npos) continue;
      seen = true;
      const double x = node["x"].number().value_or(0);
      EXPECT_LT(std::abs(x - leapt->x), std::abs(x - from)) << "an effect stayed where the lancer stood";
    }
  }
  EXPECT_TRUE(seen) << "the leap's effects never showed";
}

TEST_F(FieldViewTest, TwoPartiesOfTheSameHeroStandOnTheirSidesRingsAndTheFallenOnNone) {
  std::string frail = fighter(10001, 1, 0);
  frail.replace(frail.find("90000"), 5, "10");
  fight(fighter(10001, 1, 0) + ", " + fighter(10001, 1, 0), frail);
  const auto rings = [this](std::string_view side) {
    std::vector<double> xs;
    const Json state = drive::stateOf(app->platform(), app->game());
    for (const Json& node : state["nodes"].items()) {
      if (node["image"].text("").ends_with(side)) xs.push_back(node["x"].number().value_or(0));
    }
    return xs;
  };
  for (int frame = 0; frame < 600 && rings("side_player.png").empty(); ++frame) app->step();
  const std::vector<double> ours = rings("side_player.png"), theirs = rings("side_foe.png");
  ASSERT_EQ(ours.size(), 2U);
  ASSERT_EQ(theirs.size(), 1U);
  for (const double x : ours) EXPECT_LT(x, theirs[0]);
  for (int frame = 0; frame < 60 * 30 && battle() && battle()->unit(2).aliveFlag; ++frame) app->step();
  ASSERT_TRUE(battle());
  ASSERT_FALSE(battle()->unit(2).aliveFlag) << "the frail foe never fell";
  app->step();
  EXPECT_TRUE(rings("side_foe.png").empty());
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(FloatingNumbers, ColourTextAndPlaceFollowTheSideTheLabelAndTheCanvas) {
  const struct {
    bool player;
    double amount;
    const char* label;
    Color colour;
  } colours[] = {
      {false, -120, "", {255, 170, 50, 255}},      {false, -120, "strong", {255, 120, 50, 255}},
      {false, -120, "weak", {255, 170, 100, 255}}, {true, -5, "", {255, 60, 0, 255}},
      {true, -5, "strong", {255, 10, 0, 255}},     {true, 40, "", {96, 226, 0, 255}},
      {true, 40, "EN", {230, 233, 101, 255}},      {false, -3, "EN", {230, 233, 101, 255}},
  };
  for (const auto& c : colours) EXPECT_EQ(numberColour(c.player, c.amount, c.label), c.colour) << c.amount << c.label;
  EXPECT_EQ(floatingText(-120), "-120");
  EXPECT_EQ(floatingText(40), "+40");
  EXPECT_EQ(floatingText(0), "0");
  EXPECT_EQ(numberX(5, 100), 25);
  EXPECT_EQ(numberX(315, 100), 295);
  EXPECT_EQ(numberX(160, 100), 160);
}

}  // namespace
}  // namespace hm
