// The 22 unit stats in the order every screen lists them, the texts that name them, and the six attributes' names.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "text/ids.h"

namespace hm {

class TextTable;

struct StatKey {
  std::string_view key;  // the master tables' column
  TextId name;
};

inline constexpr std::array<StatKey, 22> kStats{{
    {"STR", text::statStrength},
    {"AGI", text::statAgility},
    {"INT", text::statIntelligence},
    {"maxhp", text::statMaxHp},
    {"atk", text::statAttack},
    {"matk", text::statMagicAttack},
    {"def", text::statDefence},
    {"mr", text::statMagicResist},
    {"eva", text::statEvasion},
    {"ac", text::statArmour},
    {"atkCritical", text::statCritical},
    {"magicCritical", text::statMagicCritical},
    {"hpRecover", text::statHpRecovery},
    {"energyRecover", text::statEnergyRecovery},
    {"hpAbsorption", text::statLifeDrain},
    {"passAtk", text::statArmourPierce},
    {"passMatk", text::statMagicPierce},
    {"hit", text::statHit},
    {"speed", text::statSpeed},
    {"atkInterval", text::statAttackInterval},
    {"animSpeed", text::statAnimationSpeed},
    {"range", text::statRange},
}};

struct StatName {
  std::string key;
  std::string name;
};

// Every stat with its display name, in the fixed order.
std::vector<StatName> descriptionTable(const TextTable& texts);
// The display name by column key.
std::map<std::string, std::string, std::less<>> statNamesByKey(const TextTable& texts);
// Nothing for a key that is no stat.
std::optional<TextId> statText(std::string_view key);

// Attributes 1 to 6 (fire, water, wind, earth, light, dark); nothing for any other number.
std::optional<TextId> attributeText(int attribute);
std::map<int, std::string> getAttributionTable(const TextTable& texts);

}  // namespace hm
