/*
 * Membership is a binary search, so it relies on castNumbers() staying ascending; wholeCast()
 * keeps that order.
 */
#include "motion/model/roster.h"

#include <algorithm>

namespace hm {

bool isKnownCharacter(HeroId id) {
  const std::vector<int>& numbers = castNumbers();
  return std::binary_search(numbers.begin(), numbers.end(), id.value);
}

std::vector<HeroId> wholeCast() {
  std::vector<HeroId> cast;
  for (int id : castNumbers()) cast.emplace_back(id);
  return cast;
}

}  // namespace hm
