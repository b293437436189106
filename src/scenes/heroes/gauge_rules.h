// The level a target would reach with the chosen material units: an equipment slot walking its colour's exp table,
// or a dragon soul walking the pieces its levels need. The total is always counted afresh from the chosen counts, so
// fractional gains never drift, and a total that meets a need within a hair counts as meeting it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hm {

// The chosen units: material number to count, each count from 1.
using UseList = std::map<int, std::int64_t>;

// "no*count" entries joined by "-".
std::string useListText(const UseList& use);
std::int64_t unitsOf(const UseList& use);
// What the chosen units add up to.
double accumulated(const UseList& use, const std::function<double(int material)>& gainOf);

// Where a target stands: its level, what it holds toward the next, and the needs of its levels (entry i from level
// i to i + 1); the last level of the needs is the top.
struct GaugeStart {
  int level = 0;
  double progress = 0;
  std::vector<double> needs;
};

struct GaugeView {
  int level = 0;     // reached
  double value = 0;  // toward the next level
  double need = 0;   // of the next level; the last need at the top
  bool max = false;  // at the top: nothing more can be added
  int topLevel = 0;
};

GaugeView walkGauge(const GaugeStart& start, double gained);

// The gauge's text: "MAX", else the value and the need. Slots show the value rounded down; souls their shortest
// decimal, a residue below 0.01 as 0.
std::string slotGaugeText(const GaugeView& view);
std::string soulGaugeText(const GaugeView& view);

// The stars that change from one drawing to the next: lit ones that were dark pulse, and those put out pulse and go.
struct StarChange {
  std::vector<int> gained;  // levels from 1
  std::vector<int> lost;
};
StarChange starChange(int levelBefore, int levelAfter);

// The pieces a dragon soul needs from each level to the next; 5 is its top.
std::vector<double> soulNeeds();

}  // namespace hm
