#include "server/rules/ranking_order.h"

#include <algorithm>

namespace hm::server {

void RankingOrder::invalidate() {
  loaded_ = false;
  for (auto& sorted : sorted_) sorted.clear();
  for (auto& keys : keys_) keys.clear();
}

void RankingOrder::beginLoad() { invalidate(); }

void RankingOrder::endLoad() {
  for (std::size_t ranking = 0; ranking < kRankings; ++ranking) {
    std::sort(sorted_[ranking].begin(), sorted_[ranking].end(),
              [this, ranking](const RankKey& a, const RankKey& b) { return before(ranking, a, b); });
  }
  loaded_ = true;
  ++changes_;
}

// The odd rankings go by level first; within a level, and in the others, by power, then the older account.
bool RankingOrder::before(std::size_t ranking, const RankKey& a, const RankKey& b) const {
  if (ranking % 2 == 1 && a.lv != b.lv) return a.lv > b.lv;
  if (a.power != b.power) return a.power > b.power;
  return a.mid < b.mid;
}

void RankingOrder::set(std::size_t ranking, int mid, std::optional<RankKey> key) {
  ++changes_;
  std::vector<RankKey>& sorted = sorted_[ranking];
  auto& keys = keys_[ranking];
  const auto less = [this, ranking](const RankKey& a, const RankKey& b) { return before(ranking, a, b); };
  if (!loaded_) {
    // While loading, each account comes once and the lists are ordered at the end: put in place one by one, ten
    // thousand accounts would move each list's entries some fifty million times.
    if (!key || !keys.emplace(mid, RankKey{key->lv, key->power, mid}).second) return;
    sorted.push_back(keys.at(mid));
    return;
  }
  if (const auto found = keys.find(mid); found != keys.end()) {
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), found->second, less);
    if (at != sorted.end() && at->mid == mid) sorted.erase(at);
    keys.erase(found);
  }
  if (!key) return;
  key->mid = mid;
  sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), *key, less), *key);
  keys.emplace(mid, *key);
}

std::optional<int> RankingOrder::place(std::size_t ranking, int mid) const {
  const auto found = keys_[ranking].find(mid);
  if (found == keys_[ranking].end()) return std::nullopt;
  const std::vector<RankKey>& sorted = sorted_[ranking];
  const auto at =
      std::lower_bound(sorted.begin(), sorted.end(), found->second,
                       [this, ranking](const RankKey& a, const RankKey& b) { return before(ranking, a, b); });
  return static_cast<int>(at - sorted.begin()) + 1;
}

int RankingOrder::at(std::size_t ranking, int place) const {
  const std::vector<RankKey>& sorted = sorted_[ranking];
  if (place < 1 || static_cast<std::size_t>(place) > sorted.size()) return 0;
  return sorted[static_cast<std::size_t>(place) - 1].mid;
}

}  // namespace hm::server
