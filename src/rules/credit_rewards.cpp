/*
 * Mirrors a grant into the local tables in two ways. Plain rewards are handed on as quantities,
 * with flags telling the caller what else came, while soul changes carry final values that
 * overwrite the row, so writing the same change again leaves the same level and pieces. Each entry
 * stands alone: a refused write does not stop the loop.
 */
#include "rules/credit_rewards.h"

#include "core/store/local_tables.h"
#include "core/store/table_calls.h"

namespace hm {
namespace {

std::optional<Json> soulRow(TableCalls& db, int no) {
  const Result<std::optional<Json>> row = db.selectOne({.table = "dragonSouls", .where = {{"no = ?", {no}}}});
  return row ? *row : std::nullopt;
}

}  // namespace

CreditedRewards creditRewards(TableCalls& db, int aid, const std::vector<RewardEntry>& rewards) {
  CreditedRewards credited;
  for (const RewardEntry& reward : rewards) {
    switch (reward.kind) {
      // A dragon soul given as an item is counted with the items; its own table follows the server alone, at its
      // next reload or in a reply's soul changes.
      case RewardKind::item:
      case RewardKind::dragonSoul:
      case RewardKind::soulStones: (void)controllLocalItems(db, aid, reward.id, reward.quantity); break;
      case RewardKind::gold:
      case RewardKind::gems:
      case RewardKind::stamina: credited.wallet = true; break;
      case RewardKind::experience: credited.experience = true; break;
      case RewardKind::hero:
      case RewardKind::other: break;
    }
  }
  return credited;
}

std::vector<std::string> applySoulChanges(TableCalls& db, int aid, const std::vector<SoulChange>& changes) {
  std::vector<std::string> announced;
  for (const SoulChange& change : changes) {
    const std::optional<Json> row = soulRow(db, change.no);
    const std::string level = std::to_string(change.no) + "_" + std::to_string(change.alv);
    if (!row) {
      if (!db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (?, ?, ?, ?)",
                      {aid, change.no, change.alv, change.aqty}))
        continue;
      // A first row at level 0 holds pieces only; it is stored but not announced.
      if (change.alv >= 1) announced.push_back("dsnew_" + level);
      continue;
    }
    if (!db.execute("dragonSouls", "UPDATE dragonSouls SET lv = ?, qty = ? WHERE id = ?",
                    {change.alv, change.aqty, (*row)["id"].int64(0)}))
      continue;
    // The level before comes from the reply, not from the local row. For soul 30001, 0 to 1 gives
    // "dsnew_30001_1", 1 to 2 gives "dslvup_30001_2", and 2 to 2, where only pieces changed, gives
    // nothing.
    if (change.blv <= 0 && change.alv >= 1) {
      announced.push_back("dsnew_" + level);
    } else if (change.blv != change.alv) {
      announced.push_back("dslvup_" + level);
    }
  }
  return announced;
}

}  // namespace hm
