/*
 * Moves a 64-bit state on by a fixed, wrapping step and scrambles a copy of it for each draw, so a
 * seed fixes the whole sequence.
 */
#include "base/random.h"

namespace hm {

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
  const std::uint64_t draw = next();
  if (high <= low) return low;
  // Widened first, since the full int range holds 2^32 values. between(1, 6) with a draw of 13
  // gives 1 + 13 % 6 = 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace hm
