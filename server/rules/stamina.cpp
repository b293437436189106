/*
 * Works out a player's recovered stamina from the time passed since the last settled point,
 * changing only the Player it is given.
 */
#include "server/rules/stamina.h"

#include <algorithm>

#include "server/rules/player.h"
#include "server/world.h"

namespace hm::server {

int staminaCap(const World& world, int level) { return world.playerLevel(level)["staminaMax"].integer(30); }

// At least 1, since settleStamina divides by it.
int staminaInterval(const World& world) { return std::max(1, world.settings()["staminaSeconds"].integer(360)); }

bool settleStamina(const World& world, Player& player, std::int64_t now) {
  const int interval = staminaInterval(world);
  if (now < player.staminaTime) return false;
  const std::int64_t steps = (now - player.staminaTime) / interval;
  if (steps == 0) return false;
  // Only whole intervals are taken: 800 seconds at an interval of 360 give 2 points, move the time
  // on by 720 and leave 80 to count next time.
  player.staminaTime += steps * interval;
  const int cap = staminaCap(world, player.lv);
  // Stamina already above the cap is kept, where the min below would cut it down.
  if (player.stamina >= cap) return false;
  player.stamina = static_cast<int>(std::min<std::int64_t>(cap, player.stamina + steps));
  return true;
}

}  // namespace hm::server
