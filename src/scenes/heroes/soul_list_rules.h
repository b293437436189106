// What the dragon-soul list decides: which held souls it lists under a use filter and in what order, and the
// pieces gauge of a row.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hm {

struct HeldSoul {
  int no = 0;
  int lv = 0;  // 0 or less: held only as pieces
  int qty = 0;
};

struct SoulNaming {
  std::string name;
  int usetype = 0;
};

struct SoulListEntry {
  HeldSoul soul;
  SoulNaming master;
};

// The master row a soul is shown by: its row at `level`, nothing when the masters have none.
using SoulMasterLookup = std::function<std::optional<SoulNaming>(int no, int level)>;

// The level a soul's master row is looked up at: its own, or 1 while it is held only as pieces.
int soulMasterLevel(int level);

// Every held soul with a master row at its level and, under a filter from 1 to 6, of that use; the higher level
// first, then the more pieces. A soul without its row is left out.
std::vector<SoulListEntry> listHeldSouls(const std::vector<HeldSoul>& held, int filter, const SoulMasterLookup& lookup);

struct PiecesGauge {
  double value = 0;
  double max = 1;
  std::string text;  // "qty/need", or "MAX" at the top level
  bool atTop = false;
};
PiecesGauge piecesGauge(const HeldSoul& soul);

}  // namespace hm
