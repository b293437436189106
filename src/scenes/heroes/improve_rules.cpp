/*
 * Works out what the equipment improvement screen shows and allows: which held materials are
 * offered, what the chosen units cost, and what the gauge, buttons and stat lines start from. The
 * functions work on the values, exp tables and lookup callbacks passed in, so they draw nothing,
 * ask no server and keep no state between calls. Table rows are read through one helper that
 * answers a missing colour with zero or an empty row, so a gap in the tables means no gain, no
 * price or no levels instead of an error.
 */
#include "scenes/heroes/improve_rules.h"

#include <algorithm>
#include <cmath>

#include "rules/stats.h"

namespace hm {
namespace {

constexpr int kOwnExpType = 10;

// A hero's own potions, then the two ranges of other materials.
bool ownPotion(int no) { return no >= 100000 && no < 110000; }
bool otherMaterial(int no) { return (no >= 10000 && no < 20000) || (no >= 40000 && no < 50000); }

// Returns by value, so a caller may move from the result without touching the map.
template <typename Map, typename Key>
auto valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

std::vector<MaterialFacts> improveMaterials(std::vector<MaterialFacts> held, const std::string& fragmentMark) {
  std::erase_if(held, [&fragmentMark](const MaterialFacts& m) {
    if (m.qty <= 0) return true;
    if (ownPotion(m.no)) return false;
    if (!otherMaterial(m.no)) return true;
    return !fragmentMark.empty() && m.name.find(fragmentMark) != std::string::npos;
  });
  std::sort(held.begin(), held.end(), [](const MaterialFacts& a, const MaterialFacts& b) {
    if (ownPotion(a.no) != ownPotion(b.no)) return ownPotion(a.no);
    if (a.color != b.color) return a.color < b.color;
    // Within one colour 30 held come before 5 held. The number settles what is still equal, since
    // std::sort does not keep the input order of ties.
    if (a.qty != b.qty) return a.qty > b.qty;
    return a.no < b.no;
  });
  return held;
}

double materialExp(const ExpTables& tables, const MaterialFacts& material) {
  if (material.type == kOwnExpType) return valueOr(tables.type10, material.color, 0.0);
  return valueOr(tables.color, material.color, 0.0);
}

std::int64_t improvePrice(const ExpTables& tables, int slotColour, const UseList& use,
                          const std::function<const MaterialFacts*(int no)>& materialOf) {
  const double perExp = valueOr(tables.gold, slotColour, 0.0);
  double price = 0;
  for (const auto& [no, count] : use) {
    const MaterialFacts* material = materialOf(no);
    if (!material) continue;
    price += perExp * valueOr(tables.color, material->color, 0.0) * static_cast<double>(count);
  }
  // Rounded once, on the sum: 3 units of 5 exp at 1.5 gold per exp make 22.5, so 23, where
  // rounding each unit would give 24.
  return static_cast<std::int64_t>(std::llround(price));
}

GaugeStart slotGaugeStart(const ExpTables& tables, const SlotEntry& slot) {
  std::vector<double> needs = valueOr(tables.table, slot.color, std::vector<double>{});
  // The level is held between 0 and the row count: with 5 rows, a slot at level 7 starts at 5.
  const int level = std::clamp(slot.lv, 0, static_cast<int>(needs.size()));
  return GaugeStart{.level = level, .progress = slot.exp, .needs = std::move(needs)};
}

bool improvable(const SlotEntry& slot) { return slot.no.has_value() && slot.color > 1; }

ImproveButtons improveButtons(const ExpTables& tables, const SlotEntry& slot, const UseList& use, bool gaugeAtMax) {
  const std::size_t levels = valueOr(tables.table, slot.color, std::vector<double>{}).size();
  // With 5 rows a slot at level 4 can still rise, one at level 5 cannot. A full gauge therefore
  // blocks the improve button only when the slot's own level is at the end as well.
  const bool levelLeft = slot.lv >= 0 && static_cast<std::size_t>(slot.lv) < levels;
  return {.improve = !use.empty() && (!gaugeAtMax || levelLeft), .gems = !gaugeAtMax};
}

std::vector<SlotStatLine> slotStatLines(const std::function<double(std::string_view key)>& itemStat,
                                        const ExpTables& tables, const SlotEntry& slot) {
  std::vector<SlotStatLine> lines;
  const double up = valueOr(tables.up, slot.color, 0.0);
  for (const StatKey& stat : kStats) {
    const double value = itemStat(stat.key);
    // Written as a negation so that a NaN is dropped too.
    if (!(value > 0)) continue;
    SlotStatLine line{.key = std::string(stat.key), .value = value};
    // Level 3 with an `up` of 0.5 adds 1.5. At level 0 the bonus stays empty, which the panel
    // reads as nothing to draw.
    if (slot.lv > 0) line.bonus = slot.lv * up;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ListedHero> improveHeroOrder(std::vector<ListedHero> heroes) {
  std::sort(heroes.begin(), heroes.end(), [](const ListedHero& a, const ListedHero& b) {
    if (a.lv != b.lv) return a.lv > b.lv;
    return a.no < b.no;
  });
  return heroes;
}

}  // namespace hm
