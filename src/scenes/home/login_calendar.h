// What the login bonus reads and decides: the month's cells, each ticked, shaded, claimable or only shown, how far
// the calendar scrolls, and a claim's reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reward.h"
#include "rules/grant_records.h"

namespace hm {

struct LoginBonusDay {
  int day = 0;
  std::string type;  // "hero", "item", "info", "gem", "gold", or a kind shown by its icon
  int reward = 0;    // the item or hero number
  std::int64_t qty = 0;
  int vipdouble = 0;  // the VIP level whose double the cell carries; 0 for none

  RewardEntry asReward() const;
};

struct LoginBonusState {
  int month = 0;
  int day = 1;   // the next cell to claim, from 1
  int flag = 0;  // 0: that cell can be claimed now
  int vip = 0;   // the last claimed cell's double: above 0 outstanding, 100 claimable
  std::vector<LoginBonusDay> list;
};
std::optional<LoginBonusState> readLoginBonusState(std::string_view reply);

struct CellLook {
  bool ticked = false;
  bool shaded = false;
  bool claimable = false;
};
// The look of the cell at list index `index` (from 1).
CellLook cellLook(const LoginBonusState& state, int index);

inline constexpr int kCellsPerRow = 5;
inline constexpr double kCellRowHeight = 57.5;
double calendarScrollExtent(std::size_t cells);

struct LoginBonusClaim {
  std::string type;
  int no = 0;
  std::int64_t qty = 0;
  std::vector<HeroGrant> heroes;
  int vipdouble = 0;
  int flag = 0;

  RewardEntry asReward() const;
  bool vipLines() const { return vipdouble > 0; }
  bool doubleTaken() const { return flag >= 2; }
};
std::optional<LoginBonusClaim> readLoginBonusClaim(std::string_view reply);

// The cell detail's VIP amount: twice the amount.
std::int64_t vipAmount(const LoginBonusDay& cell);

}  // namespace hm
