// What a grant changes in the player's own tables. The server has applied the grant by the time it replies; the
// device mirrors it here, whether or not the screen that asked is still there. The wallet is not touched: a screen
// reads it back from the server (or takes the reply's own values) and redraws the top bar.
#pragma once

#include <string>
#include <vector>

#include "core/reward.h"
#include "rules/grant_records.h"

namespace hm {

class TableCalls;

struct CreditedRewards {
  bool wallet = false;  // gold, gems or stamina came: the top bar is to be read back
  bool experience = false;
};

// Items, soul stones and dragon souls given as items join the `items` table; `dragonSouls` is written only from the
// server's own word (applySoulChanges, or a reload). Heroes come through the reply's hero grants, and kinds the game
// does not know change nothing. A row a table refuses is passed over; the rest still applies.
CreditedRewards creditRewards(TableCalls& db, int aid, const std::vector<RewardEntry>& rewards);

// Sets each soul's level and pieces as the server gives them after the grant. Gives the announcement keys of the
// souls that became usable ("dsnew_<no>_<lv>") or changed level ("dslvup_<no>_<lv>"), in the reply's order; a soul
// whose row a table refuses is passed over.
std::vector<std::string> applySoulChanges(TableCalls& db, int aid, const std::vector<SoulChange>& changes);

}  // namespace hm
