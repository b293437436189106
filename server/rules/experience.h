// Experience and levels of players, heroes and VIP, from the level tables of the world.
#pragma once

#include <cstdint>

namespace hm::server {

struct World;
struct Player;
struct HeroRow;

struct LevelChange {
  int before = 0;
  int after = 0;
};

int maxPlayerLevel(const World& world);
// The experience a level needs to reach the next; 0 at the top.
std::int64_t nextPlayerExp(const World& world, int level);
// Raises the level as far as the experience carries; each level gained fills stamina by the table's amount.
LevelChange addPlayerExp(const World& world, Player& player, std::int64_t exp);

// Heroes cannot pass the player's hero level cap (`unitlv` of the player's level).
int heroLevelCap(const World& world, int playerLevel);
LevelChange addHeroExp(const World& world, HeroRow& hero, std::int64_t exp, int playerLevel);

int vipLevelFor(const World& world, std::int64_t vipExp);

}  // namespace hm::server
