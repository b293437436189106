// Stamina comes back one point an interval up to the cap, and its time moves on even at the cap, since the game asks
// again as soon as one interval has passed since the time it holds.
#include <gtest/gtest.h>

#include "server/rules/player.h"
#include "server/rules/stamina.h"
#include "server/world.h"

namespace hm::server {
namespace {

TEST(Stamina, RecoversByWholeIntervalsAndKeepsTheTimeWithinOneOfNow) {
  const World world = std::move(*loadWorld());
  const int interval = staminaInterval(world);
  const int cap = staminaCap(world, 1);
  ASSERT_GT(cap, 3);
  const std::int64_t t = 1'700'000'000;
  struct Case {
    const char* what;
    int stamina;
    std::int64_t elapsed;
    int staminaAfter;
    std::int64_t timeAfter;
    bool recovered;
  };
  const Case cases[] = {
      {"one second short of an interval", cap - 2, interval - 1, cap - 2, t, false},
      {"exactly one interval", cap - 2, interval, cap - 1, t + interval, true},
      {"three and a half, two short of the cap", cap - 2, interval * 7 / 2, cap, t + interval * 3, true},
      {"at the cap", cap, interval * 2 + 5, cap, t + interval * 2, false},
      {"above the cap after a gift", cap + 4, interval, cap + 4, t + interval, false},
      {"a clock behind the stamina time", cap - 2, -50, cap - 2, t, false},
  };
  for (const Case& c : cases) {
    Player player{.stamina = c.stamina, .staminaTime = t};
    EXPECT_EQ(settleStamina(world, player, t + c.elapsed), c.recovered) << c.what;
    EXPECT_EQ(player.stamina, c.staminaAfter) << c.what;
    EXPECT_EQ(player.staminaTime, c.timeAfter) << c.what;
    // So the game's next ask is at most one interval away, never already due.
    if (c.elapsed >= 0) {
      EXPECT_GT(player.staminaTime + interval, t + c.elapsed) << c.what;
    }
  }
}

}  // namespace
}  // namespace hm::server
