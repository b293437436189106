// Which sounds the game counts as missing: only those that should be on the device and are not.
#include <gtest/gtest.h>

#include "core/frame/game_fixture.h"
#include "core/store/key_files.h"
#include "core/ui/toolkit_base.h"

namespace hm::test {
namespace {

TEST_F(GameTest, ASoundIsMissingOnlyOnceTheSoundsWereFetched) {
  // The player left the sounds for later: the button plays nothing, and nothing is amiss.
  game->kit.playSound("sound/click.wav");
  EXPECT_TRUE(game->missing.empty());
  // A name outside the sound set is missing either way.
  game->kit.playSound("voice/nobody.wav");
  EXPECT_EQ(game->missing, std::set<std::string>{"voice/nobody.wav"});

  ASSERT_TRUE(game->keys.dataSaveSys("loadfilesTime7", "1700000000"));
  game->kit.playSound("sound/click.wav");
  EXPECT_TRUE(game->missing.contains("sound/click.wav"));
}

}  // namespace
}  // namespace hm::test
