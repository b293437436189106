// Skill points: a stock that refills by one step at a time up to its cap, spent one per skill level-up and bought
// with gems a few times a server day. Read with the refill up to now applied; written back by the caller.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>

namespace hm::server {

struct World;

struct SkillPointRules {
  int max = 10;
  std::int64_t seconds = 300;
  int openLevel = 7;
  std::int64_t gem = 50;
  int points = 10;

  // How many purchases a server day the VIP level allows.
  int buysFor(const World& world, int vipLevel) const;
};
SkillPointRules skillPointRules(const World& world);

struct SkillPoints {
  int points = 0;
  std::int64_t since = 0;  // the next point comes `seconds` after this; 0 while the stock is full
  int bought = 0;          // purchases on `day`
  std::int64_t day = 0;

  // When the next point comes, or -1 while the stock is full and nothing refills.
  std::int64_t nextPointAt(const SkillPointRules& rules) const;
};

// The refill counts whole steps since `since`; a stock at or above the cap stops it. A new account starts full.
SkillPoints refilled(SkillPoints state, const SkillPointRules& rules, std::int64_t now);
// One point spent; spending from a full stock starts the refill now.
SkillPoints spent(SkillPoints state, const SkillPointRules& rules, std::int64_t now);

SkillPoints loadSkillPoints(SQLite::Database& db, const SkillPointRules& rules, int mid, std::int64_t now);
void saveSkillPoints(SQLite::Database& db, int mid, const SkillPoints& state);

}  // namespace hm::server
