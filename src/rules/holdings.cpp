#include "rules/holdings.h"

#include <fmt/core.h>

#include "base/json.h"
#include "core/store/local_db.h"

namespace hm {
namespace {

// More rows than any table holds: the reads here take all of them.
constexpr int kEveryRow = 1'000'000;

Result<std::vector<Json>> everyRow(const LocalDb& db, std::string table) {
  return db.select({.table = std::move(table), .limit = kEveryRow});
}

}  // namespace

std::optional<std::int64_t> Holdings::held(ItemId no) const {
  const auto found = items.find(no.value);
  if (found == items.end()) return std::nullopt;
  return found->second;
}

Result<std::map<int, std::int64_t>> readItemCounts(const LocalDb& db) {
  Result<std::vector<Json>> rows = everyRow(db, "items");
  if (!rows) return rows.failure();
  std::map<int, std::int64_t> counts;
  for (const Json& row : *rows) {
    if (const std::optional<int> no = row["no"].integer()) counts[*no] += row["qty"].int64(0);
  }
  return counts;
}

Result<std::map<int, OwnedHeroRow>> readOwnedHeroes(const LocalDb& db) {
  Result<std::vector<Json>> rows = everyRow(db, "heroes");
  if (!rows) return rows.failure();
  std::map<int, OwnedHeroRow> heroes;
  for (const Json& row : *rows) {
    const std::optional<int> no = row["no"].integer();
    if (!no) continue;
    OwnedHeroRow hero{.no = HeroId{*no},
                      .lv = row["lv"].integer(0),
                      .rank = row["rank"].integer(0),
                      .color = row["color"].integer(1)};
    for (std::size_t slot = 0; slot < hero.slots.size(); ++slot)
      hero.slots[slot] = ItemId{row[fmt::format("slot{}no", slot + 1)].integer(0)};
    heroes[*no] = hero;
  }
  return heroes;
}

Result<std::map<int, int>> readSoulLevels(const LocalDb& db) {
  Result<std::vector<Json>> rows = everyRow(db, "dragonSouls");
  if (!rows) return rows.failure();
  std::map<int, int> levels;
  for (const Json& row : *rows) {
    if (const std::optional<int> no = row["no"].integer()) levels[*no] = row["lv"].integer(0);
  }
  return levels;
}

Result<Holdings> readHoldings(const LocalDb& db) {
  Holdings holdings;
  Result<std::map<int, std::int64_t>> items = readItemCounts(db);
  if (!items) return items.failure();
  Result<std::map<int, OwnedHeroRow>> heroes = readOwnedHeroes(db);
  if (!heroes) return heroes.failure();
  Result<std::map<int, int>> souls = readSoulLevels(db);
  if (!souls) return souls.failure();
  holdings.items = std::move(*items);
  holdings.heroes = std::move(*heroes);
  holdings.soulLevels = std::move(*souls);
  return holdings;
}

std::optional<std::array<ItemId, 6>> SlotBook::find(HeroId hero, int color) const {
  const auto found = slots_.find({hero.value, color});
  if (found == slots_.end()) return std::nullopt;
  return found->second;
}

Result<SlotBook> readSlotBook(const LocalDb& db) {
  Result<std::vector<Json>> rows = everyRow(db, "heroSlotMasters");
  if (!rows) return rows.failure();
  SlotBook book;
  for (const Json& row : *rows) {
    std::array<ItemId, 6> items{};
    for (std::size_t slot = 0; slot < items.size(); ++slot)
      items[slot] = ItemId{row[fmt::format("slot{}no", slot + 1)].integer(0)};
    book.set(HeroId{row["no"].integer(0)}, row["color"].integer(1), items);
  }
  return book;
}

Result<std::optional<SoulMaster>> readSoulMaster(const LocalDb& db, int soulNo, int lv) {
  Result<std::optional<Json>> row =
      db.selectOne({.table = "dragonSoulMasters", .where = {{"no = ?", {soulNo}}, {"lv = ?", {lv}}}});
  if (!row) return row.failure();
  if (!*row) return std::optional<SoulMaster>{};
  return std::optional<SoulMaster>{
      SoulMaster{.usetype = (**row)["usetype"].integer(0), .stats = statValuesFrom(**row)}};
}

}  // namespace hm
