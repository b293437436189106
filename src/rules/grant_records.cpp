/*
 * Turns loosely typed reply values into plain structs, with 0 standing for a number that cannot be
 * read.
 */
#include "rules/grant_records.h"

namespace hm {

std::optional<LevelUp> readLevelUp(const Json& value) {
  const Json record = value.decoded();
  // Only the shape is tested: a record with none of these fields still gives a LevelUp, all zeros.
  if (!record.isObject()) return std::nullopt;
  auto n = [&](const char* key) { return record[key].integer(0); };
  return LevelUp{.bLv = n("bLv"),
                 .aLv = n("aLv"),
                 .bStamina = n("bStamina"),
                 .aStamina = n("aStamina"),
                 .bStaminaMax = n("bStaminaMax"),
                 .aStaminaMax = n("aStaminaMax"),
                 .bUnitLv = n("bUnitLv"),
                 .aUnitLv = n("aUnitLv")};
}

std::vector<HeroGrant> readHeroGrants(const Json& value) {
  std::vector<HeroGrant> grants;
  // Named so that it outlives the loop, which may walk references into it.
  const Json list1 = value.decoded();
  for (const Json& entry : list1.items()) {
    const int no = entry["no"].integer(0);
    // A missing number reads as 0, so this also drops entries that name no hero.
    if (no <= 0) continue;
    grants.push_back({.no = no,
                      .isNew = entry["new"].integer(0) == 1,
                      .rank = entry["rank"].integer(0),
                      .color = entry["color"].integer(0),
                      .power = entry["power"].number(0),
                      .sno = entry["sno"].integer(0),
                      .qty = entry["qty"].integer(0)});
  }
  return grants;
}

}  // namespace hm
