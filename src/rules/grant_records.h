// The records that many replies carry when the server has granted something: a level-up of the player, the heroes
// granted and the dragon souls changed. Read once from a reply's JSON; numbers may arrive as text.
#pragma once

#include <optional>
#include <vector>

#include "base/json.h"

namespace hm {

// Before and after values of a player's level-up.
struct LevelUp {
  int bLv = 0, aLv = 0;
  int bStamina = 0, aStamina = 0;
  int bStaminaMax = 0, aStaminaMax = 0;
  int bUnitLv = 0, aUnitLv = 0;
};

// A hero a reply grants: a new one (`isNew`), or soul stones `qty` of item `sno` for one already owned.
struct HeroGrant {
  int no = 0;
  bool isNew = false;
  int rank = 0, color = 0;
  double power = 0;
  int sno = 0, qty = 0;
};

// A dragon soul's level and pieces after a grant, and its level before.
struct SoulChange {
  int no = 0;   // The soul's item number, 30000 up to 40000.
  int blv = 0;  // 0: pieces only before.
  int alv = 0;
  int aqty = 0;
};

// Nothing when the value is not a record.
std::optional<LevelUp> readLevelUp(const Json& value);
// The entries of a list that name a hero; others are left out.
std::vector<HeroGrant> readHeroGrants(const Json& value);

}  // namespace hm
