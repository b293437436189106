// What the player holds to spend: gold, gems and stamina, as the last reply told them. The top bar shows it, and
// every reply that spends or grants overwrites it.
#pragma once

#include <cstdint>

namespace hm {

struct Wallet {
  std::int64_t money = 0;  // gold
  std::int64_t gem = 0;
  int stamina = 0;
  int staminaMax = 0;
  std::int64_t staminaTime = 0;  // server time from which the next recovery is counted
};

}  // namespace hm
