#include "battle/prepare/raid_rewards.h"

#include "core/store/local_db.h"
#include "core/store/local_tables.h"

namespace hm {

Result<std::vector<std::string>> applySoulChanges(LocalDb& db, int aid, const std::vector<SoulChange>& changes) {
  std::vector<std::string> announced;
  for (const SoulChange& change : changes) {
    const Result<std::optional<Json>> row =
        db.selectOne({.table = "dragonSouls", .where = {{"no = ?", {change.no}}}});
    if (!row) return row.failure();
    const std::string level = std::to_string(change.no) + "_" + std::to_string(change.alv);
    if (!*row) {
      if (Result<> added = db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (?, ?, ?, ?)",
                                      {aid, change.no, change.alv, change.aqty});
          !added)
        return added.failure();
      if (change.alv >= 1) announced.push_back("dsnew_" + level);
      continue;
    }
    if (Result<> changed = db.execute("dragonSouls", "UPDATE dragonSouls SET lv = ?, qty = ? WHERE id = ?",
                                      {change.alv, change.aqty, (**row)["id"].int64(0)});
        !changed)
      return changed.failure();
    if (change.blv <= 0 && change.alv >= 1) {
      announced.push_back("dsnew_" + level);
    } else if (change.blv != change.alv) {
      announced.push_back("dslvup_" + level);
    }
  }
  return announced;
}

Result<> creditRaid(LocalDb& db, int aid, const RaidResult& result, int count) {
  for (const RaidRun& run : result.list) {
    for (const auto& [item, qty] : run.drop) {
      if (Result<ItemCount> added = controlLocalItems(db, aid, item, qty); !added) return added.failure();
    }
  }
  // A ticket row that is missing stays missing: there were no tickets to take.
  if (Result<ItemCount> spent = controlLocalItems(db, aid, kRaidTicket, -count); !spent) return spent.failure();
  return {};
}

Result<bool> markRareShop(LocalDb& db) {
  const Result<std::optional<Json>> mark =
      db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {kRareShopMark}}}});
  if (!mark) return mark.failure();
  if (*mark) return false;
  if (Result<> added = db.execute("tutoChecks", "INSERT INTO tutoChecks (no, flag) VALUES (?, ?)", {kRareShopMark, 0});
      !added)
    return added.failure();
  return true;
}

}  // namespace hm
