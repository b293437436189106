/*
 * Gathers the drops of a raid's runs into reward entries, credits them, takes the tickets, and
 * keeps the rare shop's row in tutoChecks.
 */
#include "battle/prepare/raid_rewards.h"

#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "rules/credit_rewards.h"

namespace hm {

// The same item dropped in two runs stays two entries.
std::vector<RewardEntry> raidDrops(const RaidResult& result) {
  std::vector<RewardEntry> drops;
  for (const RaidRun& run : result.list) {
    for (const auto& [item, qty] : run.drop) drops.push_back(itemReward(item, qty));
  }
  return drops;
}

void creditRaid(TableCalls& db, int aid, const RaidResult& result, int count) {
  (void)creditRewards(db, aid, raidDrops(result));
  // A ticket row that is missing stays missing: there were no tickets to take.
  (void)controllLocalItems(db, aid, kRaidTicket, -count);
}

// A row with this number counts as marked whatever its flag; a failed read or insert goes back to
// the caller.
Result<bool> markRareShop(TableCalls& db) {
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
