// Dragon souls as the fight reads them: up to two per side, each changing numbers, the normal attack, skills or
// cycles of the units it applies to. Own souls change the party once, in the first wave; an enemy wave's souls change
// that wave's entries at its start.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "battle/sim/unit_entry.h"

namespace hm {

// A number a soul changes: a stat, the attack interval, or HP.
struct SoulNumber {
  enum class Field : std::uint8_t { stat, atkInterval, hp };
  Field field = Field::stat;
  Stat stat = Stat::atk;
  double value = 0;  // Up to 2 in size a factor (never for ac), else an amount.
  std::string key;   // As the slot names it, for the line that tells the player.
  bool factor() const { return std::abs(value) <= 2 && key != "ac"; }
};

struct DragonSoulSlot {
  int key = 1;  // Slot "1" or "2": the bar's left or right end.
  int no = 0;
  int lv = 0;
  int usetype = 0;
  // Every key that changes something, in the slot's own order: the numbers', attackType's and the tiered ones'.
  std::vector<std::string> keys;
  std::vector<SoulNumber> numbers;  // In the slot's own key order.
  std::optional<std::string> attackType;
  // deadSkill, openSkill, startCycle, loopCycle: three JSON values joined by "/", one per colour tier.
  std::array<std::optional<std::string>, 4> tiered;
};

// One slot as the server sends it, under its slot key. A value that is no number is left out.
DragonSoulSlot readSoulSlot(const Json& slot, int key = 1);
bool soulAppliesTo(const DragonSoulSlot& slot, const UnitEntry& entry);
// Applies the slots in order to every entry they fit, keeping each entry as it was before its first soul.
void applySouls(const std::vector<DragonSoulSlot>& slots, std::vector<UnitEntry>& entries);

}  // namespace hm
