/*
 * Moves hero data between the player's tables, the masters and the screen's records. Reading runs
 * one way: table rows and master rows become plain structs through the two row converters, and
 * readHeroRecords joins them into one list by hero number. The writes touch only the heroes table,
 * building SQL whose column names come from a slot number while the values are bound as
 * parameters. No state is kept between calls, so a reader sees a write only by reading again.
 */
#include "scenes/heroes/hero_store.h"

#include <fmt/core.h>

#include "base/json.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "rules/holdings.h"
#include "rules/item_master.h"

namespace hm {
namespace {

constexpr int kEveryRow = 1'000'000;

}  // namespace

// A column without a usable value falls back to 0 or to empty text, except the voice, which falls
// back to the hero's own number: a row with no 12 and no voice gets voice 12.
HeroMasterInfo heroMasterInfo(const Json& row) {
  return {.no = row["no"].integer(0),
          .name = row["name"].text(""),
          .nickname = row["nickname"].text(""),
          .line = row["line"].text(""),
          .atb = row["atb"].integer(0),
          .illust = row["illust"].text(""),
          .cv = row["cv"].text(""),
          .intro = row["intro"].text(""),
          .talent = row["talent"].text(""),
          .voice = row["voice"].integer(row["no"].integer(0))};
}

// The columns count from 1 and the arrays from 0, so slots[0] is read from slot1no, slot1lv and
// slot1exp, and skills[0] from skill1lv. Level, rank and colour default to 1, the rest to 0; a
// slot whose number is 0 holds no item.
OwnedHeroInfo ownedHeroInfo(const Json& row) {
  OwnedHeroInfo hero{.lv = row["lv"].integer(1),
                     .exp = row["exp"].int64(0),
                     .rank = row["rank"].integer(1),
                     .color = row["color"].integer(1),
                     .power = row["power"].int64(0)};
  for (std::size_t i = 0; i < hero.slots.size(); ++i) {
    hero.slots[i] = {.no = ItemId{row[fmt::format("slot{}no", i + 1)].integer(0)},
                     .lv = row[fmt::format("slot{}lv", i + 1)].integer(0),
                     .exp = row[fmt::format("slot{}exp", i + 1)].int64(0)};
  }
  for (std::size_t i = 0; i < hero.skills.size(); ++i) hero.skills[i] = row[fmt::format("skill{}lv", i + 1)].integer(0);
  return hero;
}

// All three reads of the player's tables come before any joining, and the first that fails ends
// the call with its failure, so a caller never gets a list built on part of the data.
Result<std::vector<HeroRecord>> readHeroRecords(const TableCalls& db, const Masters& masters) {
  Result<std::vector<Json>> owned = db.getDBdataSQLite({.table = "heroes", .limit = kEveryRow});
  if (!owned) return owned.failure();
  Result<std::map<int, std::int64_t>> items = readItemCounts(db);
  if (!items) return items.failure();
  Result<SlotBook> slots = readSlotBook(db);
  if (!slots) return slots.failure();
  // The map points into the rows of `owned`, which must therefore stay alive and unchanged until
  // the loop below is done. emplace keeps the first row when a hero number occurs twice, and a row
  // without a number is passed over.
  std::map<int, const Json*> rows;
  for (const Json& row : *owned) {
    if (const std::optional<int> no = row["no"].integer()) rows.emplace(*no, &row);
  }

  std::vector<HeroRecord> records;
  for (const auto& [no, master] : masters.playableHeroes()) {
    HeroRecord record{.master = heroMasterInfo(*master)};
    // The key of the playable heroes is the number that counts; it replaces whatever the row's own
    // column gave, so the stones, the owned row and the slots below are all looked up by the same
    // number.
    record.master.no = no;
    const ItemId stones = soulStonesOf(HeroId{no});
    const auto held = items->find(stones.value);
    record.infoNum = held == items->end() ? 0 : held->second;
    record.soul = masters.getITEMMASTER(stones)["soul"].integer(0);
    // Decided before ownership is looked at, so a hero without a positive soul count is left out
    // even when the player owns it.
    if (record.soul <= 0) continue;
    if (const auto row = rows.find(no); row != rows.end()) {
      record.owned = ownedHeroInfo(*row->second);
      // The slot items depend on the hero and its present colour, which is why the owned row has
      // to be converted first. A hero not owned skips this block and keeps the default slotItems.
      const auto grade = slots->find(HeroId{no}, record.owned->color);
      if (!grade) continue;
      record.slotItems = *grade;
    }
    records.push_back(std::move(record));
  }
  return records;
}

// A failed read and a missing row look the same to the caller: both give nothing.
std::optional<OwnedHeroInfo> readOwnedHero(const TableCalls& db, int heroNo) {
  const Result<std::optional<Json>> row = db.selectOne({.table = "heroes", .where = {{"no = ?", {Json(heroNo)}}}});
  if (!row || !*row) return std::nullopt;
  return ownedHeroInfo(**row);
}

std::optional<ItemId> slotItemOf(const TableCalls& db, int heroNo, int color, int slot) {
  // The slot number becomes part of a column name below, so it is checked before any SQL is built.
  // Outside 1 to kSlotCount the answer is nothing, the same as for a missing row or an item number
  // of 0 or less.
  if (slot < 1 || slot > kSlotCount) return std::nullopt;
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "heroSlotMasters",
                    .columns = {fmt::format("slot{}no", slot)},
                    .where = {{"no = ?", {Json(heroNo)}}, {"color = ?", {Json(color)}}}});
  if (!row || !*row) return std::nullopt;
  const int item = (**row)[fmt::format("slot{}no", slot)].integer(0);
  if (item <= 0) return std::nullopt;
  return ItemId{item};
}

Result<> writeEquipped(TableCalls& db, int heroNo, int slot, ItemId item, std::optional<std::int64_t> power) {
  std::vector<std::pair<std::string, std::vector<Json>>> steps;
  // For slot 3 this sets slot3no to the item and slot3lv and slot3exp to 0, so the level of an
  // earlier item does not pass to the new one.
  steps.push_back({fmt::format("UPDATE heroes SET slot{0}no = ?, slot{0}lv = 0, slot{0}exp = 0 WHERE no = ?", slot),
                   {Json(item.value), Json(heroNo)}});
  // Without a power the stored one stays as it is. With one, both updates go through a single
  // transaction, so the item and the power change together.
  if (power) steps.push_back({"UPDATE heroes SET power = ? WHERE no = ?", {Json(*power), Json(heroNo)}});
  return db.transaction("heroes", steps);
}

// The text and the values grow side by side, and their order must match, since the placeholders
// are filled by position. With a power and a skill3lv but no skill2lv, the text starts "color = ?,
// power = ?, skill3lv = ?" and the values are colour, power, skill3lv, then the hero number for
// the WHERE.
Result<> writeQualityUp(TableCalls& db, int heroNo, const QualityUpChange& change) {
  std::string sets = "color = ?";
  std::vector<Json> values{Json(change.color)};
  if (change.power) {
    sets += ", power = ?";
    values.emplace_back(*change.power);
  }
  if (change.skill2lv) {
    sets += ", skill2lv = ?";
    values.emplace_back(*change.skill2lv);
  }
  if (change.skill3lv) {
    sets += ", skill3lv = ?";
    values.emplace_back(*change.skill3lv);
  }
  // The zeros are written into the text itself, so these columns add no values and the hero number
  // still lands on the last placeholder.
  for (int slot = 1; slot <= kSlotCount; ++slot)
    sets += fmt::format(", slot{0}no = 0, slot{0}lv = 0, slot{0}exp = 0", slot);
  values.emplace_back(heroNo);
  return db.execute("heroes", "UPDATE heroes SET " + sets + " WHERE no = ?", values);
}

Result<> writeImprovedSlot(TableCalls& db, int heroNo, int slot, int level, double exp,
                           std::optional<std::int64_t> power) {
  if (slot < 1 || slot > kSlotCount) return Failure{"no such slot"};
  const Result<std::optional<Json>> row =
      db.selectOne({.table = "heroes", .columns = {"id"}, .where = {{"no = ?", {Json(heroNo)}}}, .order = "lv DESC"});
  if (!row) return row.failure();
  // A hero without a row is no error here: the call succeeds and writes nothing.
  if (!*row) return {};
  // From here on the row is addressed by its id rather than by hero number, so that both updates
  // hit the one row picked above even when the hero has several.
  const Json id((**row)["id"].int64(0));
  std::vector<std::pair<std::string, std::vector<Json>>> steps;
  steps.push_back({fmt::format("UPDATE heroes SET slot{0}lv = ?, slot{0}exp = ? WHERE id = ?", slot),
                   {Json(level), Json(exp), id}});
  if (power) steps.push_back({"UPDATE heroes SET power = ? WHERE id = ?", {Json(*power), id}});
  return db.transaction("heroes", steps);
}

}  // namespace hm
