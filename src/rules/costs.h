// What a hero's next star costs in soul stones, and what a dragon soul's next level costs in pieces.
#pragma once

#include <optional>

namespace hm {

inline constexpr int kTopRank = 5;
// The cost outside ranks 1 to 4: more stones than anyone holds, so a hero of the top rank never qualifies.
inline constexpr int kNoRankUp = 99999;
inline constexpr int kTopSoulLevel = 5;

// Soul stones for the rank-up from `rank`: 20, 50, 100, 150 from ranks 1 to 4.
int _heroRankUpSoul(int rank);
// Pieces for the level after `level`: 10 to 50 from levels 0 to 4; nothing at the top or outside.
std::optional<int> dragonSoulLvUpNum(int level);

}  // namespace hm
