// What a raid's reply changes in the player's own tables: the items each run dropped, the dragon souls gained or
// raised, the raid tickets spent, and the rare shop's mark. These run whether or not the screen is still there.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "battle/prepare/stage_requests.h"

namespace hm {

class LocalDb;

inline constexpr int kRaidTicket = 50000;
inline constexpr int kRareShopMark = 200;

// The announcement keys of the souls that became usable ("dsnew_<no>_<lv>") or changed level ("dslvup_<no>_<lv>"),
// in the reply's order.
Result<std::vector<std::string>> applySoulChanges(LocalDb& db, int aid, const std::vector<SoulChange>& changes);

// Adds every run's drops and takes the tickets of `count` runs.
Result<> creditRaid(LocalDb& db, int aid, const RaidResult& result, int count);

// Marks the rare shop's first opening unless it is marked; true when the mark is new.
Result<bool> markRareShop(LocalDb& db);

}  // namespace hm
