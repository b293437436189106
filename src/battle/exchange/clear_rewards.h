// What the server granted for a victory, applied to the player: the wallet, stamina and level, the chests' items,
// dragon souls, new heroes, hero levels and rank-ups, and the marks of the first campaign clears. Each table change
// is one row operation with its values bound. What is to be shown afterwards (announcements, the hero presentation,
// the rank-up popup, a new way out) is handed back for the victory screen.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/exchange/clear_result.h"
#include "panels/staging.h"

namespace hm {

class KeyFiles;
class TableCalls;
struct Player;

// The battle the reward was won in.
struct ClearContext {
  int aid = 0;
  bool campaign = false;  // Only a campaign stage's clear sets tutorial marks and soul slots.
  int cid = 0;
  bool arena = false, grandArena = false;
  std::vector<std::pair<int, int>> items;  // The chests that fell: item number and count.
};

// The first or second dragon soul's slot: its announcement waits for the end of the battle-end story.
enum class SoulSlotNews { none, first, second };

struct ClearEffects {
  // Announcement windows, one list after another, each shown one window at a time, each list starting at once.
  std::vector<std::vector<std::string>> announcements;
  std::vector<StagingEntry> staging;
  bool rankUpResult = false;  // The reply's rank-up was applied; its popup follows the presentation.
  SoulSlotNews soulAnnouncement = SoulSlotNews::none;
  bool showBestRank = false;  // The arena's new-record popup.
  bool homeInstead = false;   // The first clear of the arena's stage leads home.
  std::optional<int> nextGrandWave;
  bool grandArenaWon = false;  // The grand arena's last team won.
};

// The player's wallet and level as the reply tells them; a field the reply leaves out keeps its value.
void applyWallet(Player& player, const ClearResult& result);

// Everything of the reply, in the order the game has always applied it. A table that refuses a row is passed over;
// the rest still applies.
ClearEffects applyClearResult(Player& player, TableCalls& db, KeyFiles& keys, const ClearResult& result,
                              const ClearContext& battle);

// Sets the tutorial mark unless it is there; gives whether it was missing.
bool addTutorialMark(TableCalls& db, int no);

}  // namespace hm
