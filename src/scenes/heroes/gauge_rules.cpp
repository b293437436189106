/*
 * Counts chosen units into a gain, walks that gain up the levels and words the result for the
 * gauge. The functions keep no state, so a changed choice is simply walked again from the start.
 */
#include "scenes/heroes/gauge_rules.h"

#include <cmath>

#include "base/numbers.h"

namespace hm {
namespace {

// Sums of fractional gains may fall a hair short of the need they reach.
constexpr double kTolerance = 1e-9;

}  // namespace

std::string useListText(const UseList& use) {
  std::string text;
  // The map yields ascending numbers: 2 of item 3 and 1 of item 7 give "3*2-7*1".
  for (const auto& [no, count] : use) {
    if (!text.empty()) text += "-";
    text += std::to_string(no) + "*" + std::to_string(count);
  }
  return text;
}

std::int64_t unitsOf(const UseList& use) {
  std::int64_t units = 0;
  for (const auto& [no, count] : use) units += count;
  return units;
}

double accumulated(const UseList& use, const std::function<double(int material)>& gainOf) {
  double total = 0;
  for (const auto& [no, count] : use) total += static_cast<double>(count) * gainOf(no);
  return total;
}

GaugeView walkGauge(const GaugeStart& start, double gained) {
  const int top = static_cast<int>(start.needs.size());
  GaugeView view{.level = std::max(0, start.level), .topLevel = top};
  double value = start.progress + gained;
  // From level 1 with 5 held, needs 10, 20, 30 and a gain of 40: 45 pays 20, and level 2 stands at
  // 25 of 30. The level test comes first to keep the index in range.
  while (view.level < top && value + kTolerance >= start.needs[static_cast<std::size_t>(view.level)]) {
    // A need met within the tolerance could leave a tiny negative rest, hence the floor of 0.
    value = std::max(0.0, value - start.needs[static_cast<std::size_t>(view.level)]);
    ++view.level;
  }
  if (view.level >= top) {
    view.level = top;
    view.max = true;
    // Surplus is dropped at the top and the gauge reads full; an empty table counts as the top
    // with need 0.
    view.need = top > 0 ? start.needs.back() : 0;
    view.value = view.need;
    return view;
  }
  view.value = std::abs(value) < kTolerance ? 0 : value;
  view.need = start.needs[static_cast<std::size_t>(view.level)];
  return view;
}

std::string slotGaugeText(const GaugeView& view) {
  if (view.max) return "MAX";
  // The tolerance is added before rounding down, so 2.9999999999 shows as 3.
  return numberText(std::floor(view.value + kTolerance)) + "/" + numberText(view.need);
}

std::string soulGaugeText(const GaugeView& view) {
  if (view.max) return "MAX";
  const double shown = view.value < 0.01 ? 0 : view.value;
  return numberText(shown) + "/" + numberText(view.need);
}

StarChange starChange(int levelBefore, int levelAfter) {
  StarChange change;
  // Going from 2 to 4 gains 3 and 4; the way back loses them, and equal levels leave both lists
  // empty.
  for (int level = levelBefore + 1; level <= levelAfter; ++level) change.gained.push_back(level);
  for (int level = levelAfter + 1; level <= levelBefore; ++level) change.lost.push_back(level);
  return change;
}

std::vector<double> soulNeeds() { return {10, 20, 30, 40, 50}; }

}  // namespace hm
