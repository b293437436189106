// Owned heroes: their record, their combat numbers and the power rating the hero screens show.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace hm::server {

struct World;

inline constexpr int kSoulStoneOffset = 60000;
// A hero's own experience potions: the item numbered the hero plus this.
inline constexpr int kOwnPotionOffset = 100000;

// The item master types the server acts on.
inline constexpr int kItemTypeExperiencePotion = 2;  // for any hero
inline constexpr int kItemTypeSoulStone = 7;
inline constexpr int kItemTypeOwnPotion = 11;  // for the hero its number names

// The 22 unit stats in their fixed order.
inline constexpr std::array kStatKeys{
    "STR",      "AGI", "INT",         "maxhp",         "atk",       "matk",          "def",          "mr",
    "eva",      "ac",  "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk",
    "passMatk", "hit", "speed",       "atkInterval",   "animSpeed", "range"};
using Stats = std::array<double, kStatKeys.size()>;

struct Slot {
  int no = 0;
  int lv = 0;
  int exp = 0;
};

struct HeroRow {
  int no = 0;
  int lv = 1;
  std::int64_t exp = 0;
  int rank = 1;
  int color = 1;
  int state = 0;
  std::array<Slot, 6> slots{};
  std::array<int, 5> skills{1, 0, 0, 0, 0};
  int merGuild = 0;
  int merTime = 0;
  // What the items worn at the grades left behind gave: a quality up takes the items into the hero, so it keeps
  // their share and never ends weaker than it stood.
  Stats kept{};
};

std::optional<HeroRow> loadHero(SQLite::Database& db, int mid, int no);

// Reads heroes one at a time through a query compiled once, for the lists that read hundreds of them.
class HeroLookup {
 public:
  explicit HeroLookup(SQLite::Database& db);
  std::optional<HeroRow> find(int mid, int no);

 private:
  SQLite::Statement query_;
  SQLite::Statement kept_;  // what quality ups took into the hero from its worn items
};
std::vector<HeroRow> loadHeroes(SQLite::Database& db, int mid);
void saveHero(SQLite::Database& db, int mid, const HeroRow& hero);

struct HeroNumbers {
  Stats base{};  // from level, rank and grade
  Stats add{};   // from equipment, worn and kept
  Stats sum() const;
};

HeroNumbers heroNumbers(const World& world, const HeroRow& hero);
int heroPower(const World& world, const HeroRow& hero);
// A hero as the game's lists carry it: the columns of its row, and its power.
Json heroJson(const World& world, int mid, const HeroRow& hero);

}  // namespace hm::server
