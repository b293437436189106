// An item's master row as the rules read it: its kind, price, the stones or pieces it stands for, the level that may
// wear it, its recipe and its stat bonuses. Rows become this once, as they are first asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "core/reward.h"
#include "rules/stats.h"

namespace hm {

class Json;
class Masters;

inline ItemId soulStonesOf(HeroId hero) { return ItemId{hero.value + kSoulStoneOffset}; }

// A hero's own experience potions are the item numbered after it in the potions' range.
inline constexpr int kOwnPotionOffset = 100000;

// The item master's `type`: what the item is, which the inventory and the descriptions tell apart.
enum class ItemType {
  equipment = 1,
  experiencePotion = 2,  // for any hero
  material = 3,
  recipe = 4,
  soulFragment = 5,
  treasure = 6,
  soulStone = 7,
  raidTicket = 10,
  ownPotion = 11,  // for the one hero its number names
};

struct Material {
  ItemId no;
  std::int64_t qty = 0;
};

// One value per stat, in the order of kStats; none where the row has no value.
using StatValues = std::array<std::optional<double>, kStats.size()>;

struct ItemMaster {
  ItemId no;
  int type = 0;
  std::string name;
  double price = 0;
  // Soul stones: how many summon the hero. Fragments: how many make the soul.
  std::optional<double> soul;
  int equipLevel = 0;
  // Empty when the item cannot be made.
  std::vector<Material> recipe;
  std::int64_t recipeCost = 0;  // the gold of one craft
  // The stages that drop it, as the master's JSON text; empty when it drops nowhere.
  std::string drop;
  StatValues stats;
};

// The row leniently: numbers may come as text, and the recipe as JSON inside a text.
ItemMaster itemMasterFrom(const Json& row);
StatValues statValuesFrom(const Json& row);

// The item masters by number, each parsed once.
class ItemCatalog {
 public:
  explicit ItemCatalog(const Masters& masters) : masters_(masters) {}

  // Null when the masters hold no row for it.
  const ItemMaster* find(ItemId no) const;

 private:
  const Masters& masters_;
  // Filled as rows are asked for; what a row parses to never changes while the masters stay loaded.
  mutable std::map<int, std::optional<ItemMaster>> parsed_;
};

}  // namespace hm
