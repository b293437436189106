/*
 * Turns whole database tables into the maps and arrays that the rules look things up in. The table
 * readers go through everyRow, which returns rows of optional integers in the order the columns
 * were asked for. They pick cells by position, so withSlots and slotsOf have to agree on that
 * order. A failed read comes back as its failure, and readHoldings joins three readers into one
 * result. The soul master is read differently, as a single JSON row with named columns.
 */
#include "rules/holdings.h"

#include <fmt/core.h>

#include <utility>

#include "base/json.h"
#include "core/store/table_calls.h"

namespace hm {
namespace {

// More rows than any table holds: the reads here take all of them.
constexpr int kEveryRow = 1'000'000;

Result<std::vector<TableCalls::WholeRow>> everyRow(const TableCalls& db, std::string table,
                                                   const std::vector<std::string>& columns) {
  return db.selectWhole({.table = std::move(table), .limit = kEveryRow}, columns);
}

// A cell as a JSON row's `integer()` reads it.
std::optional<int> integer(const std::optional<std::int64_t>& cell) {
  // A number outside int's range counts as no value, like an empty cell. Without the check the
  // cast would turn 4294967297 into 1, another row's number.
  if (!cell || !std::in_range<int>(*cell)) return std::nullopt;
  return static_cast<int>(*cell);
}

// The columns "no", then "slot1no" to "slot6no", then any others given.
std::vector<std::string> withSlots(std::vector<std::string> others) {
  // Given lv, rank and color, the slots are cells 1 to 6 and the others begin at cell 7. The
  // readers below index by these positions, so a column added before them shifts every index.
  std::vector<std::string> columns{"no"};
  for (int slot = 1; slot <= 6; ++slot) columns.push_back(fmt::format("slot{}no", slot));
  columns.insert(columns.end(), others.begin(), others.end());
  return columns;
}

std::array<ItemId, 6> slotsOf(const TableCalls::WholeRow& row) {
  std::array<ItemId, 6> items{};
  // Cell 0 is the row's number, so items[0] comes from cell 1. A cell without a value becomes item
  // 0, the empty slot.
  for (std::size_t slot = 0; slot < items.size(); ++slot) items[slot] = ItemId{integer(row[slot + 1]).value_or(0)};
  return items;
}

}  // namespace

std::optional<std::int64_t> Holdings::held(ItemId no) const {
  const auto found = items.find(no.value);
  if (found == items.end()) return std::nullopt;
  return found->second;
}

Result<std::map<int, std::int64_t>> readItemCounts(const TableCalls& db) {
  Result<std::vector<TableCalls::WholeRow>> rows = everyRow(db, "items", {"no", "qty"});
  if (!rows) return rows.failure();
  std::map<int, std::int64_t> counts;
  for (const TableCalls::WholeRow& row : *rows) {
    // Quantities add up: two rows of one item with 3 and 4 count 7. A missing quantity adds 0 but
    // still makes the entry, so held() returns 0 for it and not nothing.
    if (const std::optional<int> no = integer(row[0])) counts[*no] += row[1].value_or(0);
  }
  return counts;
}

Result<std::map<int, OwnedHeroRow>> readOwnedHeroes(const TableCalls& db) {
  Result<std::vector<TableCalls::WholeRow>> rows = everyRow(db, "heroes", withSlots({"lv", "rank", "color"}));
  if (!rows) return rows.failure();
  std::map<int, OwnedHeroRow> heroes;
  for (const TableCalls::WholeRow& row : *rows) {
    const std::optional<int> no = integer(row[0]);
    if (!no) continue;
    // Cells 7, 8 and 9 follow the number and the six slots. A missing color becomes 1, the
    // struct's own default, and a repeated number keeps the last row read.
    heroes[*no] = OwnedHeroRow{.no = HeroId{*no},
                               .lv = integer(row[7]).value_or(0),
                               .rank = integer(row[8]).value_or(0),
                               .color = integer(row[9]).value_or(1),
                               .slots = slotsOf(row)};
  }
  return heroes;
}

Result<std::map<int, int>> readSoulLevels(const TableCalls& db) {
  Result<std::vector<TableCalls::WholeRow>> rows = everyRow(db, "dragonSouls", {"no", "lv"});
  if (!rows) return rows.failure();
  std::map<int, int> levels;
  for (const TableCalls::WholeRow& row : *rows) {
    // Assigned, not added: a repeated soul keeps its last row's level.
    if (const std::optional<int> no = integer(row[0])) levels[*no] = integer(row[1]).value_or(0);
  }
  return levels;
}

Result<Holdings> readHoldings(const TableCalls& db) {
  Holdings holdings;
  Result<std::map<int, std::int64_t>> items = readItemCounts(db);
  if (!items) return items.failure();
  Result<std::map<int, OwnedHeroRow>> heroes = readOwnedHeroes(db);
  if (!heroes) return heroes.failure();
  Result<std::map<int, int>> souls = readSoulLevels(db);
  if (!souls) return souls.failure();
  // Filled only once all three reads have succeeded, so a caller gets complete holdings or a
  // failure.
  holdings.items = std::move(*items);
  holdings.heroes = std::move(*heroes);
  holdings.soulLevels = std::move(*souls);
  return holdings;
}

std::optional<std::array<ItemId, 6>> SlotBook::find(HeroId hero, int color) const {
  // Both hero and color must match; there is no falling back to another grade.
  const auto found = slots_.find({hero.value, color});
  if (found == slots_.end()) return std::nullopt;
  return found->second;
}

Result<SlotBook> readSlotBook(const TableCalls& db) {
  // Color is the only extra column here, so it is cell 7, the place that lv has in
  // readOwnedHeroes.
  Result<std::vector<TableCalls::WholeRow>> rows = everyRow(db, "heroSlotMasters", withSlots({"color"}));
  if (!rows) return rows.failure();
  SlotBook book;
  for (const TableCalls::WholeRow& row : *rows)
    book.set(HeroId{integer(row[0]).value_or(0)}, integer(row[7]).value_or(1), slotsOf(row));
  return book;
}

Result<std::optional<SoulMaster>> readSoulMaster(const TableCalls& db, int soulNo, int lv) {
  Result<std::optional<Json>> row =
      db.selectOne({.table = "dragonSoulMasters", .where = {{"no = ?", {soulNo}}, {"lv = ?", {lv}}}});
  if (!row) return row.failure();
  // Two layers: a failed read is the outer failure, while a read that matched no row is a success
  // holding an empty optional.
  if (!*row) return std::optional<SoulMaster>{};
  return std::optional<SoulMaster>{
      SoulMaster{.usetype = (**row)["usetype"].integer(0), .stats = statValuesFrom(**row)}};
}

}  // namespace hm
