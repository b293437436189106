// What a raid's reply changes in the player's own tables: the items each run dropped, the raid tickets spent, and
// the rare shop's mark. These run whether or not the screen is still there.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "battle/prepare/stage_requests.h"
#include "core/reward.h"

namespace hm {

class TableCalls;

inline constexpr int kRaidTicket = 50000;
inline constexpr int kRareShopMark = 200;

// Every run's drops, in order.
std::vector<RewardEntry> raidDrops(const RaidResult& result);

// Adds every run's drops and takes the tickets of `count` runs. The dragon souls go through applySoulChanges.
void creditRaid(TableCalls& db, int aid, const RaidResult& result, int count);

// Marks the rare shop's first opening unless it is marked; true when the mark is new.
Result<bool> markRareShop(TableCalls& db);

}  // namespace hm
