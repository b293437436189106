/*
 * Two small price lists that answer differently outside their range: a huge number for stars, an
 * empty optional for souls.
 */
#include "rules/costs.h"

#include <array>

namespace hm {

int _heroRankUpSoul(int rank) {
  constexpr std::array<int, kTopRank - 1> kStones{20, 50, 100, 150};
  if (rank < 1 || rank >= kTopRank) return kNoRankUp;
  return kStones[static_cast<std::size_t>(rank - 1)];
}

std::optional<int> dragonSoulLvUpNum(int level) {
  if (level < 0 || level >= kTopSoulLevel) return std::nullopt;
  return (level + 1) * 10;
}

}  // namespace hm
