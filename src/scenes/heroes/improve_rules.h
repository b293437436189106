// What the equipment improvement decides: the heroes it lists, the materials it offers and in what order, what one
// unit of a material adds and costs, where a slot's gauge starts, which buttons are live, and the chosen slot's stat
// lines with what its level adds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenes/heroes/gauge_rules.h"
#include "scenes/heroes/item_requests.h"

namespace hm {

// A held item as the material list reads it, with its master's colour, type and name.
struct MaterialFacts {
  int no = 0;
  std::int64_t qty = 0;
  int color = 1;
  int type = 0;
  std::string name;
};

// The materials in the order they are offered: a hero's own potions first (lowest colour first), then the other
// materials (lowest colour first, most held first within a colour). Nothing held, an item outside the material
// ranges and one whose name holds `fragmentMark` are left out.
std::vector<MaterialFacts> improveMaterials(std::vector<MaterialFacts> held, const std::string& fragmentMark);

// The exp one unit adds to a slot: by its colour, or for type 10 by that type's own row. 0 when the tables name none.
double materialExp(const ExpTables& tables, const MaterialFacts& material);
// The gold the chosen units cost in a slot of `slotColour`: every material by its colour's exp, type 10 too.
std::int64_t improvePrice(const ExpTables& tables, int slotColour, const UseList& use,
                          const std::function<const MaterialFacts*(int no)>& materialOf);

// Where the slot's gauge starts: its level, the exp it holds, and its colour's table.
GaugeStart slotGaugeStart(const ExpTables& tables, const SlotEntry& slot);
// A slot of colour 1 or below, or an empty one, cannot be improved.
bool improvable(const SlotEntry& slot);

struct ImproveButtons {
  bool improve = false;
  bool gems = false;
};
// The improve button wants chosen units and a level left to rise to; the gem button only a gauge short of the top.
ImproveButtons improveButtons(const ExpTables& tables, const SlotEntry& slot, const UseList& use, bool gaugeAtMax);

// One line of the chosen slot's panel: a stat its item gives, and what the slot's level adds to it.
struct SlotStatLine {
  std::string key;
  double value = 0;
  std::optional<double> bonus;
};
// In the stats' fixed order, only those above 0; a slot above level 0 adds its level times its colour's `up`.
std::vector<SlotStatLine> slotStatLines(const std::function<double(std::string_view key)>& itemStat,
                                        const ExpTables& tables, const SlotEntry& slot);

// The heroes to choose from: every owned hero, highest level first, ties by hero number.
struct ListedHero {
  int no = 0, lv = 1, rank = 1, color = 1;
};
std::vector<ListedHero> improveHeroOrder(std::vector<ListedHero> heroes);

}  // namespace hm
