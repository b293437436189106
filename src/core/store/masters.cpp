#include "core/store/masters.h"

#include "base/numbers.h"
#include "core/store/local_db.h"

namespace hm {
namespace {

// More than any master table holds.
constexpr int kAllRows = 9999;

const Json& nullRow() {
  static const Json none;
  return none;
}

}  // namespace

const Json& Masters::find(const std::map<int, Json>& rows, int no) {
  const auto found = rows.find(no);
  return found == rows.end() ? nullRow() : found->second;
}

const Json& Masters::getITEMMASTER(std::string_view no) const {
  const std::optional<int> number = toInt(no);
  return number ? find(items_, *number) : nullRow();
}

const Json& Masters::getHEROMASTER(std::string_view no) const {
  const std::optional<int> number = toInt(no);
  return number ? find(heroes_, *number) : nullRow();
}

std::map<int, const Json*> Masters::playableHeroes() const {
  std::map<int, const Json*> heroes;
  for (const auto& [no, row] : heroes_)
    if (no < kFirstMonster) heroes.emplace(no, &row);
  return heroes;
}

Result<> Masters::load(const TableCalls& db) {
  for (auto [table, rows] : {std::pair{"itemMasters", &items_}, std::pair{"heroMasters", &heroes_}}) {
    Result<std::vector<Json>> read = db.getDBdataSQLite({.table = table, .limit = kAllRows});
    if (!read) return read.failure();
    rows->clear();
    for (Json& row : *read)
      if (const std::optional<int> no = row["no"].integer()) rows->insert_or_assign(*no, std::move(row));
  }
  return {};
}

Result<> Masters::nameOwnHero(LocalDb& db, std::string_view name) {
  const auto found = heroes_.find(kPlayersHero);
  if (found == heroes_.end()) return {};
  found->second.set("name", std::string(name));
  const std::optional<std::int64_t> id = found->second["id"].int64();
  if (!id) return {};
  // The downloaded table is written again with the name each time it is opened, so the write need not wait for the
  // disk: the player's frame would, on a machine busy writing.
  (void)db.skipDiskWaits("heroMasters");
  return db.execute("heroMasters", "UPDATE heroMasters SET name = ? WHERE id = ?",
                    {Json(std::string(name)), Json(*id)});
}

void Masters::clear() {
  items_.clear();
  heroes_.clear();
}

}  // namespace hm
