/*
 * Rules over held souls that touch neither tables nor display: each soul is joined to its master
 * through the lookup passed in, then filtered and sorted, and its pieces become the numbers and
 * text of a gauge.
 */
#include "scenes/heroes/soul_list_rules.h"

#include <algorithm>

#include "rules/costs.h"

namespace hm {

int soulMasterLevel(int level) { return level <= 0 ? 1 : level; }

std::vector<SoulListEntry> listHeldSouls(const std::vector<HeldSoul>& held, int filter,
                                         const SoulMasterLookup& lookup) {
  std::vector<SoulListEntry> entries;
  for (const HeldSoul& soul : held) {
    const std::optional<SoulNaming> master = lookup(soul.no, soulMasterLevel(soul.lv));
    if (!master) continue;
    if (filter != 0 && master->usetype != filter) continue;
    entries.push_back({soul, *master});
  }
  // Stable, so souls equal in level and pieces keep the order they came in.
  std::stable_sort(entries.begin(), entries.end(), [](const SoulListEntry& a, const SoulListEntry& b) {
    if (a.soul.lv != b.soul.lv) return a.soul.lv > b.soul.lv;
    return a.soul.qty > b.soul.qty;
  });
  return entries;
}

PiecesGauge piecesGauge(const HeldSoul& soul) {
  // With 7 pieces held and 10 needed the gauge is 7 of 10, "7/10".
  const std::optional<int> need = dragonSoulLvUpNum(std::max(soul.lv, 0));
  if (!need) return {.value = 1, .max = 1, .text = "MAX", .atTop = true};
  return {.value = static_cast<double>(soul.qty),
          .max = static_cast<double>(*need),
          .text = std::to_string(soul.qty) + "/" + std::to_string(*need)};
}

}  // namespace hm
