/*
 * Decides slots, listing and choice of souls without touching screen or database. A soul counts as
 * usable from level 1, both for having slots at all and for being listed. The chosen souls are a
 * plain list whose order is the slot order.
 */
#include "scenes/party/soul_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {

int soulSlotCount(const std::optional<std::string>& unlocked, const std::vector<OwnedSoul>& owned) {
  const bool usable = std::any_of(owned.begin(), owned.end(), [](const OwnedSoul& soul) { return soul.lv > 0; });
  if (!usable || !unlocked) return 0;
  const std::string_view text = trim(*unlocked);
  if (text.empty()) return 0;
  const std::optional<double> count = toNumber(text);
  if (!count) return 0;
  // The fraction is cut off before clamping: "1.9" gives 1, "0" gives 1 and "5" gives 2.
  return std::clamp(static_cast<int>(*count), 1, kMaxSoulSlots);
}

std::vector<SoulListing> listOwnedSouls(const std::vector<OwnedSoul>& owned, const std::vector<SoulMasterRow>& masters,
                                        int filter) {
  std::vector<SoulListing> listing;
  for (const OwnedSoul& soul : owned) {
    if (soul.lv <= 0) continue;
    const auto master = std::find_if(masters.begin(), masters.end(), [&](const SoulMasterRow& row) {
      return row.no == soul.no && row.lv > 0 && (filter == 0 || row.usetype == filter);
    });
    if (master != masters.end()) listing.push_back({.owned = soul, .master = *master});
  }
  return listing;
}

SoulPick pickSoul(std::vector<int>& chosen, int no, int slots) {
  // Taking out is tried before the room is checked, so a chosen soul can leave a full team: with
  // two slots and {7, 9}, tapping 7 leaves {9}, while tapping 4 reports full.
  if (unpickSoul(chosen, no)) return SoulPick::removed;
  if (static_cast<int>(chosen.size()) >= slots) return SoulPick::full;
  chosen.push_back(no);
  return SoulPick::added;
}

bool unpickSoul(std::vector<int>& chosen, int no) {
  const auto at = std::find(chosen.begin(), chosen.end(), no);
  if (at == chosen.end()) return false;
  chosen.erase(at);
  return true;
}

}  // namespace hm
