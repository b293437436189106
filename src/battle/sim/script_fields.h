// The numbers some characters' skill scripts keep on their own unit between calls. The battle neither reads nor
// writes them; they live here so that a unit stays plain data and every one of them is hashed and replayed.
#pragma once

#include <optional>
#include <vector>

namespace hm {

struct ScriptFields {
  std::optional<double> skill1Dx, skill1Dy, skill3Dx, skill3Dy;  // Where a move started or aims.
  std::optional<double> skill1Time, skill2count;
  std::optional<double> defhit;  // The unit's hit, saved while a move makes it sure to land.
  std::optional<int> refCount, damageCountCheck;
  int refStance = 0;  // Counts a form's stances begun and ended, so that a stance's countdown knows it is over.
  bool refFlag = false, skill1CheckFlag = false;
  std::vector<int> skill3targetList;   // Unit ids.
  std::vector<int> sasaPointa;         // Sprite ids: decoys laid on the field, oldest first.
  std::optional<int> skill1CheckFunc;  // Which check a form's move runs, by the script's own numbering.
  std::optional<std::vector<int>> startCycleDef, loopCycleDef;  // Cycles kept across a form change.
};

}  // namespace hm
