/*
 * Mirrors hero grants into the device's tables and reports what to show, along two separate paths.
 * The mission path looks a new hero up before inserting it and builds staging pages; the gift path
 * inserts no hero row itself and raises `newHero` instead. Both add soul stones through
 * `controllLocalItems` and ignore its result.
 */
#include "scenes/home/hero_grants.h"

#include "core/store/local_tables.h"
#include "core/store/table_calls.h"

namespace hm {

std::vector<StagingEntry> creditMissionHeroes(TableCalls& db, int aid, const std::vector<HeroGrant>& grants) {
  std::vector<StagingEntry> staging;
  for (const HeroGrant& grant : grants) {
    if (grant.isNew) {
      const Result<std::optional<Json>> row = db.selectOne({.table = "heroes", .where = {{"no = ?", {grant.no}}}});
      // A failed lookup is skipped just like a hero already there, so no row is inserted on a
      // guess.
      if (!row || *row) continue;
      const Result<> added = db.execute(
          "heroes", "INSERT INTO heroes (mid, no, lv, rank, color, power, skill1lv) VALUES (?, ?, 1, ?, ?, ?, 1)",
          {aid, grant.no, grant.rank, grant.color, grant.power});
      if (added) staging.push_back({.type = StagingKind::newHero, .no = HeroId(grant.no)});
      continue;
    }
    (void)controllLocalItems(db, aid, grant.sno, grant.qty);
    staging.push_back({.type = StagingKind::changeInfo, .no = HeroId(grant.no), .qty = grant.qty});
  }
  return staging;
}

GiftHeroes creditGiftHeroes(TableCalls& db, int aid, const std::vector<HeroGrant>& grants) {
  GiftHeroes gift;
  for (const HeroGrant& grant : grants) {
    // A grant whose `sno` is 0 has no stones to add, yet it is still announced below.
    if (grant.sno > 0) (void)controllLocalItems(db, aid, grant.sno, grant.qty);
    if (grant.isNew) {
      gift.newHero = true;
      gift.announcements.push_back("newhero_" + std::to_string(grant.no));
    } else {
      gift.announcements.push_back("changehero_" + std::to_string(grant.no) + "_" + std::to_string(grant.qty));
    }
  }
  return gift;
}

}  // namespace hm
