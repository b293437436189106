// The combat numbers a battle asks for, one fighter at a time: an owned hero as it stands, a hero at a strength the
// stage gives (a guest), and an enemy of the world at the level, grade and stars of its wave.
#pragma once

#include <optional>

#include "base/json.h"

namespace hm::server {

struct World;
struct HeroRow;

// Level, grade and stars, each held to what the world knows.
struct Strength {
  int lv = 1, color = 1, rank = 1;
};
// From the game's JSON of the three; a missing or unreadable value is the lowest.
Strength strengthOf(const Json& epara);

// The record's three parts: `sum` the fighter's numbers, `add` the share from equipment, `basic` the growth.
Json heroParams(const World& world, const HeroRow& hero);
// An enemy of enemies.json, or nothing for a number that is none.
std::optional<Json> enemyParams(const World& world, int no, const Strength& strength);

}  // namespace hm::server
