// The same fight on auto ends the same at every battle speed, and as the simulation alone fights it.
#include <gtest/gtest.h>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/sim/sweep.h"
#include "battle/view/battle_scene.h"
#include "core/game.h"
#include "core/scene_calls.h"
#include "motion/model/chara_library.h"
#include "skills/script_art.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/state.h"

namespace hm {
namespace {

std::string shippedData() { return install::sourceFolder() + "/data"; }

// All fighters share one set of stats, so only the number and the data index tell them apart. The
// index, the skill powers and the cycles are strings inside the JSON, the last two holding arrays
// written as text.
std::string fighter(int no, int index) {
  return "{\"no\": " + std::to_string(no) + ", \"dataIndex\": \"" + std::to_string(index) +
         "\", \"lv\": 20, \"STR\": 60, \"AGI\": 120, \"INT\": 60, \"maxhp\": 2500, \"hpRecover\": 5, \"ac\": 3, "
         "\"def\": 30, \"mr\": 30, \"atk\": 120, \"matk\": 120, \"range\": 80, \"skill1power\": \"[60, 40, 40]\", "
         "\"skill2power\": \"[60, 40, 40]\", \"skill3power\": \"[60, 40, 40]\", \"skill1lvColor\": 2, "
         "\"skill2lvColor\": 2, \"skill3lvColor\": 2, \"startCycle\": \"[0, 2]\", \"loopCycle\": \"[0, 3]\"}";
}

// The seed is fixed and both ways of fighting read this same text, the screen from a file and the
// simulation directly. Any difference in the ending therefore comes from how the fight was run.
const std::string kSetup = "{\"seed\": 11, \"timeLimit\": 180, \"auto\": true, \"players\": [" + fighter(10031, 1) +
                           "," + fighter(10017, 2) + "," + fighter(10022, 3) + "], \"waves\": [[" + fighter(20001, 1) +
                           "," + fighter(20008, 2) + "," + fighter(20015, 3) + "]]}";

// What two runs are compared by. The hash is kept as 16 hex digits, so a mismatch prints readably.
struct Ending {
  std::string outcome, hash;
  double steps = 0;
};

// Each call makes its own folder and app, so nothing carries over from one speed to the next.
Ending onScreen(int speed) {
  TemporaryFolder data;
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data.path()}, Screen::headless);
  EXPECT_TRUE(app) << app.error();
  drive::Driver driver(**app);
  auto run = [&](const std::string& line) { return driver.run(**drive::parseCommand(line)); };
  const std::string file = data.path() + "/fight.json";
  EXPECT_TRUE(writeFile(file, kSetup));
  EXPECT_TRUE(run("fight " + file)["ok"].flag());
  run("step 20");
  // The speed button steps through the speeds the fight offers: 1, 2, 3.
  for (int tap = 1; tap < speed; ++tap) {
    // Speed 1 needs no tap and speed 3 needs two. The 20 steps after a tap give the app frames to
    // act on it before the next.
    EXPECT_TRUE(run("tap 296 54")["ok"].flag());
    run("step 20");
  }
  // Frame by frame, so that the fight is seen in the step it is decided: the frame's steps end there.
  for (int frame = 0; frame < 60 * 300; ++frame) {
    (*app)->step();
    // A tap that missed the button would leave the fight at a lower speed, where it should end the
    // same and hide the miss. So the speed itself is checked once, 60 frames in.
    if (frame == 60) {
      EXPECT_EQ(drive::stateOf((*app)->platform(), (*app)->game())["battle"]["speed"].number(0), speed);
    }
    // The cast gives null while another scene is showing, and those frames are passed over.
    const auto* scene = dynamic_cast<const BattleScene*>((*app)->game().scenes.current());
    const Battle* fight = scene ? scene->battle() : nullptr;
    if (fight && fight->decided()) {
      return {fight->outcome() == Outcome::won ? "won" : "lost", fmt::format("{:016x}", fight->hash()),
              static_cast<double>(fight->steps())};
    }
  }
  // Reached after 18000 frames without a decision.
  ADD_FAILURE() << "the fight at speed " << speed << " never ended";
  return {};
}

TEST(BattleSpeeds, TheSameFightOnAutoEndsTheSameAtEverySpeedAndAsTheSimulationFightsIt) {
  CharaLibrary library(shippedData());
  // The lookup holds the library by reference, so the library is declared first and outlives it. A
  // character that fails to load is answered with null.
  const TableLookup tables = [&library](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library.load(id);
    return loaded ? *loaded : nullptr;
  };
  Result<BattleSetup> setup = readSetup(*Json::parse(kSetup));
  ASSERT_TRUE(setup);
  setup->scripts = skills::scriptLookup();
  setup->autoForced = true;
  auto alone = Battle::start(*setup, tables);
  ASSERT_TRUE(alone);
  // Alone, the fight is stepped to the step that decides it, as the screen shows it.
  while (!(*alone)->decided() && (*alone)->steps() < 60 * 600) (*alone)->step();
  ASSERT_TRUE((*alone)->decided());

  for (int speed = 1; speed <= 3; ++speed) {
    const Ending ending = onScreen(speed);
    EXPECT_EQ(ending.outcome, (*alone)->outcome() == Outcome::won ? "won" : "lost") << "speed " << speed;
    EXPECT_EQ(ending.hash, fmt::format("{:016x}", (*alone)->hash())) << "speed " << speed;
    EXPECT_EQ(ending.steps, static_cast<double>((*alone)->steps())) << "speed " << speed;
  }
}

}  // namespace
}  // namespace hm
