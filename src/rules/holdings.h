// What the player owns as the rules read it (items, heroes, dragon souls), and the masters that say which items a
// hero's slots take and what a dragon soul gives. Read from the tables here, so the rules themselves are plain
// functions over these.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "base/ids.h"
#include "base/result.h"
#include "rules/item_master.h"

namespace hm {

class TableCalls;

struct OwnedHeroRow {
  HeroId no;
  int lv = 0;
  int rank = 0;                   // stars
  int color = 1;                  // quality grade
  std::array<ItemId, 6> slots{};  // 0: the slot is empty
};

struct Holdings {
  // Every row, 0 quantities too: a row says the item was once held.
  std::map<int, std::int64_t> items;
  std::map<int, OwnedHeroRow> heroes;
  std::map<int, int> soulLevels;  // 0: pieces only

  // Nothing without a row.
  std::optional<std::int64_t> held(ItemId no) const;
};

Result<std::map<int, std::int64_t>> readItemCounts(const TableCalls& db);
Result<std::map<int, OwnedHeroRow>> readOwnedHeroes(const TableCalls& db);
Result<std::map<int, int>> readSoulLevels(const TableCalls& db);
Result<Holdings> readHoldings(const TableCalls& db);

// The six items each hero's slots take at each quality grade.
class SlotBook {
 public:
  void set(HeroId hero, int color, std::array<ItemId, 6> items) { slots_[{hero.value, color}] = items; }
  // Nothing for a hero and grade the masters do not list.
  std::optional<std::array<ItemId, 6>> find(HeroId hero, int color) const;

 private:
  std::map<std::pair<int, int>, std::array<ItemId, 6>> slots_;
};

Result<SlotBook> readSlotBook(const TableCalls& db);

// A dragon soul's master row at one level.
struct SoulMaster {
  int usetype = 0;  // 1-6: the attribute served; from 10000, the one hero's number
  StatValues stats;
};

// Nothing when the masters have no row of that soul and level.
Result<std::optional<SoulMaster>> readSoulMaster(const TableCalls& db, int soulNo, int lv);

}  // namespace hm
