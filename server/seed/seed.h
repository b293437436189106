// What a data folder holds at first start beside the players' own accounts: the rivals with their teams, the guilds
// and the veteran account, all made from the world the same way on every run.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "server/rules/heroes.h"

namespace hm::server {

struct World;

struct Rival {
  int mid = 0;
  std::string name;  // written alike in the three scripts, so that every player reads it
  int lv = 1;
  int avatar = 0;
  int guild = 0;
  std::vector<HeroRow> team;
};

// The rivals of the world, in order of their account ids.
std::vector<Rival> makeRivals(const World& world);

// The device id the veteran account is bound to: a game that presents it plays that account.
std::string veteranDevice(const World& world);

// The account bound to the veteran device id, 0 before it is made.
int veteranMid(SQLite::Database& db, const World& world);

// Writes the rivals, the guilds and the veteran account unless this state holds them already.
Result<> seedState(SQLite::Database& db, const World& world, std::int64_t now);

}  // namespace hm::server
