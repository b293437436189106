// Dragon souls on screen over a real fight: the slots of the side shown at the ends of the face bar, the lines of
// both sides sliding in at their edges, and a light flying from a slot to each hero's face it changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/view/battle_scene.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "text/ids.h"
#include "tools/drive/state.h"

namespace hm {
namespace {

std::string fighter(int no, int index, int atb) {
  return "{\"no\": " + std::to_string(no) + ", \"dataIndex\": \"" + std::to_string(index) +
         "\", \"atb\": " + std::to_string(atb) +
         ", \"lv\": 30, \"STR\": 100, \"AGI\": 200, \"INT\": 100, \"maxhp\": 90000, \"hpRecover\": 0, \"ac\": 3, "
         "\"def\": 40, \"mr\": 40, \"atk\": 50, \"matk\": 50, \"range\": 80, \"skill1power\": \"[10, 10, 10, 10]\", "
         "\"skill1lvColor\": 1}";
}

struct Seen {
  double x = 0, y = 0;
};

class SoulViewTest : public ::testing::Test {
 protected:
  SoulViewTest() {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(data_.path()) / "image");
    fs::create_directory_symlink(fs::path(install::downloadFolder()) / "image/document",
                                 fs::path(data_.path()) / "image/document");
    Result<std::unique_ptr<App>> made = App::create({.dataDir = data_.path()}, Screen::headless);
    EXPECT_TRUE(made) << made.error();
    app = std::move(*made);
  }

  // Two own heroes of attribute 1 and one of attribute 2; slot 1's soul is for attribute 1, slot 2's for everyone.
  void fight() {
    const std::string setup =
        "{\"seed\": 3, \"auto\": true, \"players\": [" + fighter(10001, 1, 1) + "," + fighter(10003, 2, 1) + "," +
        fighter(10002, 3, 2) + "], \"waves\": [[" + fighter(20001, 1, 1) +
        "]], \"dragonSoul\": {\"1\": {\"no\": 30001, \"lv\": 3, \"usetype\": 1, \"atk\": 1.2}, \"2\": {\"no\": "
        "30002, \"lv\": 5, \"attackType\": \"m\"}}, \"dragonSoulEnemy\": {\"1\": {\"1\": {\"no\": 30003, \"lv\": 1, "
        "\"def\": 50}}}}";
    ASSERT_TRUE(app->game().scenes.setView(routes::mode_battle, FightPost{setup}));
  }
  Json nodes() { return drive::stateOf(app->platform(), app->game())["nodes"]; }
  // One display frame, noting the frame on which each text is first seen.
  void step() {
    app->step();
    ++frames_;
    const Json all = nodes();
    for (const Json& node : all.items()) {
      if (node.has("text")) firstSeen.emplace(node["text"].text(""), frames_);
    }
  }
  int firstSeenOf(const std::function<bool(const std::string&)>& which) const {
    for (const auto& [text, frame] : firstSeen) {
      if (which(text)) return frame;
    }
    return -1;
  }
  std::vector<Seen> where(std::string_view key, std::string_view what) {
    std::vector<Seen> found;
    const Json all = nodes();
    for (const Json& node : all.items()) {
      if (node[key].text("").find(what) == std::string::npos) continue;
      found.push_back({node["x"].number().value_or(0), node["y"].number().value_or(0)});
    }
    return found;
  }

  TemporaryFolder data_;
  std::unique_ptr<App> app;
  std::map<std::string, int> firstSeen;

 private:
  int frames_ = 0;
};

TEST_F(SoulViewTest, SlotsLinesAndFlightsShowWhatTheSoulsDo) {
  fight();
  for (int frame = 0; frame < 600 && where("image", "/soul/").empty(); ++frame) step();
  // The slots at the face bar's ends: the soul of level 3 shows its second tier, that of level 5 its third.
  const std::vector<Seen> left = where("image", "soul/30001_2.png"), right = where("image", "soul/30002_3.png");
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_LT(left[0].x, 60);
  EXPECT_GT(right[0].x, 260);
  EXPECT_NEAR(left[0].y, right[0].y, 1);
  EXPECT_GT(left[0].y, 400);

  // Five lights, one for each hero a soul changed (two of attribute 1, then all three), leave the slots and end over
  // the faces.
  const Game& g = app->game();
  int flights = 0;
  double lowest = 480;
  for (int frame = 0; frame < 90; ++frame) {
    step();
    const std::vector<Seen> lights = where("image", "dragonsoul/d_start2.png");
    flights = std::max(flights, static_cast<int>(lights.size()));
    for (const Seen& light : lights) lowest = std::min(lowest, light.y);
  }
  EXPECT_EQ(flights, 5);
  EXPECT_LT(lowest, 380) << "no light reached the faces";
  EXPECT_GE(g.sound.asked().count("sound/common/draso.wav"), 1u);

  // Each side's line slides in at its own edge, one after the other: own lines on the left, the enemy's on the right.
  const std::string attack = g.text(text::statAttack), defence = g.text(text::statDefence);
  const std::string changed = g.text(text::soulChangesAttack);
  // They slide towards their rest, so the own lines' left edges end at their greatest and the enemy's right at its
  // least.
  double ownLeft = -320, ownChanged = -320, enemyRight = 640;
  for (int frame = 0; frame < 240; ++frame) {
    step();
    const Json all = nodes();
    for (const Json& node : all.items()) {
      const std::string text = node["text"].text("");
      const double x = node["x"].number().value_or(0), w = node["w"].number().value_or(0);
      if (text.find(attack) != std::string::npos && text.find("1.2") != std::string::npos)
        ownLeft = std::max(ownLeft, x - w / 2);
      if (text == changed) ownChanged = std::max(ownChanged, x - w / 2);
      if (text.find(defence) != std::string::npos && text.find("50") != std::string::npos)
        enemyRight = std::min(enemyRight, x + w / 2);
    }
  }
  // The second own line sets out 700 ms of the fight after the first (longer, when the fight's start holds it).
  const int first = firstSeenOf(
      [&](const std::string& t) { return t.find(attack) != std::string::npos && t.find("1.2") != std::string::npos; });
  const int second = firstSeenOf([&](const std::string& t) { return t == changed; });
  ASSERT_GE(first, 0);
  EXPECT_GE(second - first, 41);
  EXPECT_NEAR(ownLeft, 5, 2);
  EXPECT_NEAR(ownChanged, 5, 2);
  EXPECT_NEAR(enemyRight, 315, 2);
}

}  // namespace
}  // namespace hm
