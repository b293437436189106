#include "core/player_data.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(PlayerData, TheDeviceWordFollowsTheBuild) {
  struct Case {
    std::string_view flavour, system, word;
  };
  for (const Case& c :
       {Case{"tester", "desktop", "Google"}, Case{"tester", "iOS", "iOS"}, Case{"ausp", "desktop", "ausp"},
        Case{"Google", "iOS", "Google"}, Case{"amazon", "Android", ""}}) {
    EXPECT_EQ(deviceWord(c.flavour, c.system), c.word) << c.flavour << " on " << c.system;
  }
}

}  // namespace
}  // namespace hm
