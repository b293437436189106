// The player's account and wallet as the last reply told them. The title fills them; every reply that spends or
// grants overwrites them; the top bar shows them.
#pragma once

#include <cstdint>
#include <string>

#include "core/wallet.h"

namespace hm {

struct Player {
  int aid = 0;  // the account id; 0 until the title knows it
  std::string name;
  int level = 0;
  int vipLv = 0;
  int avatar = 0;
  std::int64_t exp = 0;
  std::int64_t nextExp = 0;
  int unitLv = 0;
  int limitLv = 0;
  int guildId = 0;
  std::string guildName;
  // The invite features show unless the server hides them for this account.
  bool inviteVisible = false;
  Wallet wallet;

  // The title starts every pass from nothing.
  void reset() { *this = Player{}; }
};

}  // namespace hm
