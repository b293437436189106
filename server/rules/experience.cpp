/*
 * Turns experience into levels by the world's level tables: the two add functions pay a level's
 * cost out of the held experience, step up and repeat, so one large grant can raise several
 * levels. They change the row passed in and leave saving to the caller. Heroes stop at a cap taken
 * from the player's level.
 */
#include "server/rules/experience.h"

#include <algorithm>

#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/world.h"

namespace hm::server {

int maxPlayerLevel(const World& world) { return static_cast<int>(world.file("levels")["player"].size()); }

std::int64_t nextPlayerExp(const World& world, int level) {
  if (level >= maxPlayerLevel(world)) return 0;
  return world.playerLevel(level)["exp"].int64(0);
}

LevelChange addPlayerExp(const World& world, Player& player, std::int64_t exp) {
  LevelChange change{.before = player.lv, .after = player.lv};
  player.exp += std::max<std::int64_t>(0, exp);
  while (player.lv < maxPlayerLevel(world) && player.exp >= nextPlayerExp(world, player.lv)) {
    // The cost belongs to the level being left, so it is paid before the step; the stamina gift is
    // that of the level reached. With costs of 100, 150 and 200, level 1 with 300 experience ends
    // at level 3 with 50 left.
    player.exp -= nextPlayerExp(world, player.lv);
    ++player.lv;
    player.stamina += world.playerLevel(player.lv)["staminaGift"].integer(0);
  }
  if (player.lv >= maxPlayerLevel(world)) player.exp = 0;
  change.after = player.lv;
  return change;
}

int heroLevelCap(const World& world, int playerLevel) {
  const int cap = world.playerLevel(playerLevel)["unitlv"].integer(playerLevel);
  return std::min(cap, static_cast<int>(world.file("levels")["hero"].size()));
}

LevelChange addHeroExp(const World& world, HeroRow& hero, std::int64_t exp, int playerLevel) {
  LevelChange change{.before = hero.lv, .after = hero.lv};
  const int cap = heroLevelCap(world, playerLevel);
  hero.exp += std::max<std::int64_t>(0, exp);
  while (hero.lv < cap && hero.exp >= world.heroLevel(hero.lv)["exp"].int64(0)) {
    hero.exp -= world.heroLevel(hero.lv)["exp"].int64(0);
    ++hero.lv;
  }
  // At the cap the experience waits, up to what one more level needs, for the player to raise the cap.
  if (hero.lv >= cap) hero.exp = std::min(hero.exp, world.heroLevel(hero.lv)["exp"].int64(0) - 1);
  change.after = hero.lv;
  return change;
}

// Counts the steps reached and takes one off, so the first step stands for level 0. With steps 0,
// 100 and 300, 150 reaches two of them and gives level 1.
int vipLevelFor(const World& world, std::int64_t vipExp) {
  int level = 0;
  for (const Json& step : world.file("levels")["vip"].items()) {
    if (vipExp >= step.int64(0)) ++level;
  }
  return std::max(0, level - 1);
}

}  // namespace hm::server
