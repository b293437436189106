// The order of the arenas' rankings held in memory beside the standings table, so a player's place, the count and
// the player at a place are found by search rather than by counting rows. It follows the table: what a request
// changed is put in place as the request reads the ranking, and a request that is rolled back leaves it to be read
// again from the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace hm::server {

// The four rankings, in the order of `Ranking` in server/scripts/standings.h.
inline constexpr std::size_t kRankings = 4;

struct RankKey {
  int lv = 0;
  int power = 0;
  int mid = 0;
};

class RankingOrder {
 public:
  bool loaded() const { return loaded_; }
  // Forgets everything; the next reader loads it again.
  void invalidate();
  // Loading starts from nothing; what is set until endLoad() is ordered once, at its end.
  void beginLoad();
  // The account's key in a ranking, none when he is not ranked there.
  void set(std::size_t ranking, int mid, std::optional<RankKey> key);
  void endLoad();
  // Counts every change, so that a request that is rolled back forgets the order only when it changed it.
  std::uint64_t changes() const { return changes_; }

  std::size_t count(std::size_t ranking) const { return sorted_[ranking].size(); }
  // From 1; none when not ranked.
  std::optional<int> place(std::size_t ranking, int mid) const;
  // The account at a place from 1, 0 past the end.
  int at(std::size_t ranking, int place) const;

 private:
  bool before(std::size_t ranking, const RankKey& a, const RankKey& b) const;

  bool loaded_ = false;
  std::uint64_t changes_ = 0;
  std::array<std::vector<RankKey>, kRankings> sorted_;
  std::array<std::unordered_map<int, RankKey>, kRankings> keys_;
};

}  // namespace hm::server
