// The numbers that float up over units: recorded where the unit stood, then shown one per unit every 12 steps so
// that a burst of hits stays readable. The fight never reads them; they are kept here because their pace is counted
// in battle steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

struct FloatingNumber {
  double x = 0, y = 0;
  double number = 0;    // Negative: damage; positive: a heal or a gauge gain.
  std::string atbCase;  // "strong", "weak", "EN" or empty.
  bool criticalFlag = false;
};

// The numbers of one side's unit index; later waves' units with the same side and index share it.
struct NumberLane {
  bool player = true;
  int index = 0;
  int time = 0;
  std::vector<FloatingNumber> numberQueue;  // Oldest first.
};

}  // namespace hm
