// The battle's sounds on screen over a real fight: a sound name plays at most once a display frame however many
// battle steps the frame runs, the skill-ready chime among them, and nothing sounds above speed 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/view/battle_scene.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"

namespace hm {
namespace {

constexpr std::string_view kReadyChime = "sound/common/enmax.wav";

// A hero whose gauge starts full, so that its face lights up as soon as it stands in reach.
std::string fighter(int no, int index) {
  return "{\"no\": " + std::to_string(no) + ", \"dataIndex\": \"" + std::to_string(index) +
         "\", \"lv\": 30, \"STR\": 100, \"AGI\": 200, \"INT\": 100, \"maxhp\": 90000, \"hpRecover\": 0, \"ac\": 3, "
         "\"def\": 40, \"mr\": 40, \"atk\": 50, \"matk\": 50, \"range\": 80, \"skill1power\": \"[10, 10, 10, 10]\", "
         "\"skill1lvColor\": 1, \"en_par\": 100}";
}

class BattleSoundsTest : public ::testing::Test {
 protected:
  BattleSoundsTest() {
    Result<std::unique_ptr<App>> made = App::create({.dataDir = data_.path()}, Screen::headless);
    EXPECT_TRUE(made) << made.error();
    app = std::move(*made);
  }

  // The own side waits for taps, so lit faces stay lit.
  void fight(double speed) {
    const std::string setup = "{\"seed\": 3, \"players\": [" + fighter(10001, 1) + "," + fighter(10017, 2) + "," +
                              fighter(10022, 3) + "], \"waves\": [[" + fighter(20001, 1) + "," + fighter(20008, 2) +
                              "," + fighter(20015, 3) + "]]}";
    ASSERT_TRUE(app->game().scenes.setView(routes::mode_battle, FightPost{setup}));
    for (int frame = 0; frame < 600 && !running(); ++frame) app->step();
    ASSERT_TRUE(running());
    const_cast<Battle*>(battle())->command({.kind = BattleCommand::Kind::speed, .value = speed});
  }
  const Battle* battle() {
    const auto* scene = dynamic_cast<const BattleScene*>(app->game().scenes.current());
    return scene ? scene->battle() : nullptr;
  }
  bool running() { return battle() && battle()->phase == Phase::running; }
  bool fighting() { return battle() && !battle()->decided(); }
  bool anyFaceLit() {
    for (const auto& u : battle()->units) {
      if (u->side == Side::player && u->specialFlag) return true;
    }
    return false;
  }
  // What one display frame asked the sound player for, by file.
  std::map<std::string, int> frameSounds() {
    // The auto button's prompt is answered, and auto turned off again.
    if (battle()->prompt) {
      Battle& fight = *const_cast<Battle*>(battle());
      fight.command({.kind = BattleCommand::Kind::autoOn});
      fight.command({.kind = BattleCommand::Kind::autoOff});
    }
    const auto before = app->game().sound.asked();
    app->step();
    std::map<std::string, int> played;
    for (const auto& [file, times] : app->game().sound.asked()) {
      const auto was = before.find(file);
      const int now = times - (was == before.end() ? 0 : was->second);
      if (now > 0) played[file] = now;
    }
    return played;
  }

  TemporaryFolder data_;
  std::unique_ptr<App> app;
};

TEST_F(BattleSoundsTest, EachSoundPlaysAtMostOnceADisplayFrameAtSpeedThree) {
  fight(3);
  int sounds = 0, chimes = 0;
  for (int frame = 0; frame < 60 * 20 && fighting(); ++frame) {
    for (const auto& [file, times] : frameSounds()) {
      EXPECT_EQ(times, 1) << file << " in frame " << frame;
      sounds += times;
      if (file == kReadyChime) chimes += times;
    }
  }
  EXPECT_GT(sounds, 20) << "the fight made too few sounds to tell";
  EXPECT_GE(chimes, 1) << "no face lit up";
}

TEST_F(BattleSoundsTest, NothingSoundsAboveSpeedFiveNotEvenALitFace) {
  fight(8);
  int sounds = 0;
  for (int frame = 0; frame < 60 * 5 && fighting(); ++frame) {
    for (const auto& [file, times] : frameSounds()) sounds += times;
  }
  EXPECT_TRUE(anyFaceLit()) << "no face lit up";
  EXPECT_EQ(sounds, 0);
}

}  // namespace
}  // namespace hm
