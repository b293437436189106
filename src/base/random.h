// A seedable random source. We own both the generator and its ranges, since the standard ones differ by platform and a
// seed must mean the same everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace hm {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t next();
  // A whole number from `low` to `high`, both included. An empty range gives `low`, and still takes a draw.
  int between(int low, int high);
  // A number from 0 up to, not including, 1.
  double fraction();
  double real(double low, double high) { return low + (high - low) * fraction(); }
  bool chance(double probability) { return fraction() < probability; }

  // `items` must not be empty.
  template <class Items>
  auto& pick(Items& items) {
    return items[next() % std::size(items)];
  }

  template <class Items>
  void shuffle(Items& items) {
    for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[next() % left]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace hm
