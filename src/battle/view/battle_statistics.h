// The statistics window: the damage each own hero and each enemy of the last wave dealt, as bars that count up
// against the largest figure. Opened from the result screens' lower left; a tap on the backdrop closes it.
#pragma once

#include <string>
#include <vector>

#include "battle/view/battle_context.h"

namespace hm {

struct DamageRow {
  int no = 0;
  std::string dataIndex;
  std::optional<int> lv;
  int rank = 0, color = 1;
  double damage = 0;
};

struct DamageTable {
  std::vector<DamageRow> own, enemy;
  double scale = 0;  // The largest damage of all rows; 0 when nobody dealt any.
};

// The own party and the current wave's enemies with what each dealt in that wave.
DamageTable damageTable(const Battle& battle);

void openStatistics(BattleContext& c);

}  // namespace hm
