// The hero screen's reads and writes of the player's tables: the records of every hero, built afresh from the heroes
// and items tables and the masters, and the changes a reply makes to an owned hero's row.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/result.h"
#include "scenes/heroes/hero_records.h"

namespace hm {

class TableCalls;
class Masters;
class Json;

// A master row's columns as the screen reads them.
HeroMasterInfo heroMasterInfo(const Json& row);
// A row of the heroes table.
OwnedHeroInfo ownedHeroInfo(const Json& row);

// One record per hero the player can own, in number order. A hero whose masters are incomplete (no soul-stone item
// with a positive count, or, when owned, no slot row for its grade) is left out.
Result<std::vector<HeroRecord>> readHeroRecords(const TableCalls& db, const Masters& masters);

// The owned hero's row as the table holds it now; nothing without one.
std::optional<OwnedHeroInfo> readOwnedHero(const TableCalls& db, int heroNo);

// The item slot `slot` (1 to 6) of the hero takes at grade `color`, from the slot masters.
std::optional<ItemId> slotItemOf(const TableCalls& db, int heroNo, int color, int slot);

// An item equipped: the slot takes the item of its grade, unimproved, and the power the reply gave, when it gave one.
Result<> writeEquipped(TableCalls& db, int heroNo, int slot, ItemId item, std::optional<std::int64_t> power);

// A quality up: one grade more, every slot empty, the power and the skills the reply taught.
struct QualityUpChange {
  int color = 1;
  std::optional<std::int64_t> power;
  std::optional<int> skill2lv, skill3lv;
};
Result<> writeQualityUp(TableCalls& db, int heroNo, const QualityUpChange& change);

// An improved slot (1 to 6): its level and exp as the server gave them, and the hero's power when it gave one. Of
// several rows of the hero, the one of highest level; nothing is written without a row.
Result<> writeImprovedSlot(TableCalls& db, int heroNo, int slot, int level, double exp,
                           std::optional<std::int64_t> power);

}  // namespace hm
