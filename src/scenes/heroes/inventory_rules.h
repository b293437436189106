// What the inventory decides: each item's kind and buttons, the list with its filter and grid, the sell and exchange
// count, what a reply takes from the list, and the experience potions' preview, hold repeat and gauge run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hm {

enum class ItemKind { all, equip, item, info };

struct KindRule {
  ItemKind kind = ItemKind::info;
  bool infoview = true;  // false: the info button is grey and does nothing
  bool use = false;      // an experience potion: the second button gives it to a hero
};

// By the item master's type.
KindRule kindOf(int masterType);

class Json;

// Whether an item master row's recipe takes the item as an ingredient; a number elsewhere in the recipe, such as its
// gold cost, does not count.
bool recipeUses(const Json& masterRow, int itemNo);

struct InventoryEntry {
  int no = 0;
  std::int64_t qty = 0;
  int index = 0;  // from 1, in list order
  std::string name;
  std::string comment;
  std::int64_t price = 0;
  int rank = 1;
  KindRule kind;
  std::int64_t exp = 0;     // potions: what one gives
  std::optional<int> exno;  // a hero's own potion: the only hero it serves
};

struct HeldItem {
  int no = 0;
  std::int64_t qty = 0;
};

// An item's master row as the inventory reads it.
struct ItemFacts {
  int type = 0;
  std::string name;
  std::int64_t price = 0;
  int color = 1;
  double soul = 0;
  std::string description;
};

// The held items in the table's order: none held, dragon souls and items without a master are left out.
std::vector<InventoryEntry> buildInventory(const std::vector<HeldItem>& rows,
                                           const std::function<std::optional<ItemFacts>(int no)>& master);

// The places (from 0) of the entries of a kind, in list order.
std::vector<std::size_t> entriesOfKind(const std::vector<InventoryEntry>& list, ItemKind kind);

inline constexpr int kGridColumns = 4;
inline constexpr double kGridRowHeight = 60;
inline constexpr int kGridVisibleRows = 3;
// How far the grid scrolls: nothing for up to three rows.
double gridScrollExtent(std::size_t cells);

enum class TradeMode { sell, exchange };

// Soul stones of a hero at five stars trade for coins while the exchange is open; everything else sells.
TradeMode tradeModeOf(const InventoryEntry& entry, bool exchangeOpen, std::optional<int> heroRank);

inline constexpr std::int64_t kCoinsPerStone = 100;
std::int64_t unitPrice(const InventoryEntry& entry, TradeMode mode);
inline std::int64_t salePrice(std::int64_t price) { return price / 2; }

// The count of the sell and potion popups: from 1 to what is held.
std::int64_t clampCount(std::int64_t count, std::int64_t held);

// Takes what the server took from the entry at `place`; an entry left with nothing leaves the list and the rest are
// numbered again. True when it left.
bool takeFromList(std::vector<InventoryEntry>& list, std::size_t place, std::int64_t taken);

// The level a hero's potions lead to: the gain counts no experience past the player's hero level cap.
struct PotionPreview {
  std::int64_t gain = 0;
  int level = 1;
  bool capped = false;
};
// need(L): the experience level L needs, none past the table.
using ExpNeed = std::function<std::optional<std::int64_t>(int level)>;
PotionPreview previewPotion(int level, std::int64_t exp, std::int64_t perPotion, std::int64_t count, int cap,
                            const ExpNeed& need);

// A held "+" or "-": the step a frame of the hold belongs to (one at once, the next after 22 frames, then one every
// third frame).
int holdStep(int frame);

// The hero list's scroll that brings the hero at `place` (from 1) into view.
double potionListScroll(int place);

// The gauge of the hero a potion was given to runs from where it stood by the gain, tick by tick.
struct GaugeTick {
  int level = 1;
  std::int64_t shown = 0;
  std::int64_t need = 0;
};
std::int64_t gaugeRunStep(std::int64_t gain);
std::vector<GaugeTick> gaugeRun(int level, std::int64_t exp, std::int64_t gain, int cap, const ExpNeed& need);

}  // namespace hm
