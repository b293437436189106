// Stamina: one point back every interval up to the cap of the player's level.
#pragma once

#include <cstdint>

namespace hm::server {

struct World;
struct Player;

int staminaCap(const World& world, int level);
// Seconds between two recovered points.
int staminaInterval(const World& world);

// Adds what the time since `staminaTime` recovers. The time moves on by whole intervals even at the cap, since the
// game asks again as soon as one interval has passed and would otherwise ask every second. True when points came.
bool settleStamina(const World& world, Player& player, std::int64_t now);

}  // namespace hm::server
