// The texts the widgets show, by name.
#pragma once

#include "base/ids.h"

namespace hm::uitext {

// Toolkit::lookup turns these ids into words, and gives an empty string when no text source is
// set.
inline constexpr TextId daysSuffix{10007};
inline constexpr TextId hoursSuffix{10008};
inline constexpr TextId minutesSuffix{10009};
inline constexpr TextId secondsSuffix{10010};

// The number alone picks the text: renaming a constant changes nothing on screen, while changing
// its number shows another text. The ids here run from 600078 to 600094 without a gap.
inline constexpr TextId unlockRareShop{600078};
inline constexpr TextId unlockSummon{600079};
inline constexpr TextId unlockArena{600080};
inline constexpr TextId unlockTrial{600081};
inline constexpr TextId unlockEquipImprove{600082};
inline constexpr TextId unlockTimeRift{600083};
inline constexpr TextId unlockCrusade{600084};
inline constexpr TextId unlockGrandArena{600085};
inline constexpr TextId unlockCompound{600086};
inline constexpr TextId newHeroJoined{600087};
inline constexpr TextId heroBecameStones{600088};
inline constexpr TextId stageOpened{600089};
inline constexpr TextId sideQuestOpened{600090};
inline constexpr TextId firstSoulSlot{600091};
inline constexpr TextId secondSoulSlot{600092};
inline constexpr TextId newSoul{600093};
inline constexpr TextId soulLevelUp{600094};

}  // namespace hm::uitext
