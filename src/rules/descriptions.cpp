#include "rules/descriptions.h"

#include <cmath>
#include <vector>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/store/table_calls.h"
#include "core/store/text_table.h"
#include "rules/holdings.h"
#include "rules/item_master.h"
#include "rules/stats.h"
#include "text/ids.h"

namespace hm {
namespace {

// The item masters name every recipe after its equipment with this mark; the language copies carry their own wording
// of it.
constexpr std::string_view kRecipeMark = "の製法図";  // in its own script: the masters' word
// A soul's `usetype` from here on names one hero.
constexpr int kFirstHeroUse = 10000;

// Two bonuses a line, the pair joined by a comma.
std::string equipmentDescription(const ItemMaster& item, const TextTable& texts) {
  std::vector<std::string> bonuses;
  for (std::size_t at = 0; at < kStats.size(); ++at) {
    const std::optional<double>& value = item.stats[at];
    if (!value || *value == 0) continue;
    bonuses.push_back(texts.getTextData(kStats[at].name) + "+" + numberText(*value));
  }
  std::string description;
  if (item.equipLevel > 0)
    description = texts.getTextData(text::itemEquipLevel) + ":" + std::to_string(item.equipLevel) + "\n";
  for (std::size_t at = 0; at < bonuses.size(); ++at) {
    description += bonuses[at];
    if (at + 1 == bonuses.size()) break;
    description += at % 2 == 0 ? " ,  " : "\n";
  }
  return description;
}

std::string recipeDescription(const ItemMaster& item, const TextTable& texts) {
  for (const std::string& mark : {std::string(kRecipeMark), texts.getTextData(text::recipeMark)}) {
    if (!mark.empty() && contains(item.name, mark))
      return texts.getTextData(text::itemRecipe, {replaceAll(item.name, mark, "")});
  }
  return texts.getTextData(text::itemCraftingPart);
}

// `soul` holds the stones a hero needs, or the experience a potion gives.
std::string soulCount(const ItemMaster& item) { return item.soul ? numberText(*item.soul) : std::string(); }

// A factor such as 1.05 reads as the percent it adds.
std::string percentOf(double factor) { return numberText((factor - 1) * 100); }

}  // namespace

std::string makeDescription(const ItemMaster& item, const TextTable& texts) {
  switch (static_cast<ItemType>(item.type)) {
    case ItemType::equipment: return equipmentDescription(item, texts);
    case ItemType::soulStone: return texts.getTextData(text::itemSoulStone, {soulCount(item)});
    case ItemType::material: return texts.getTextData(text::itemMaterial, {item.name});
    case ItemType::recipe: return recipeDescription(item, texts);
    case ItemType::experiencePotion: return texts.getTextData(text::itemExperiencePotion, {soulCount(item)});
    case ItemType::treasure: return texts.getTextData(text::itemTreasure, {numberText(std::trunc(item.price / 2))});
    case ItemType::ownPotion: {
      // The potion's name is its hero's name and the suffix; the description names the hero alone.
      const std::string suffix = texts.getTextData(text::ownPotionSuffix);
      const std::string heroName = suffix.empty() ? item.name : replaceAll(item.name, suffix, "");
      return texts.getTextData(text::itemOwnPotion, {soulCount(item), heroName});
    }
    case ItemType::raidTicket: return texts.getTextData(text::itemRaidTicket);
    case ItemType::soulFragment: return texts.getTextData(text::itemFragment);
  }
  return {};
}

std::string makeDSdescription(const SoulMaster& master, int level, const TextTable& texts) {
  if (master.usetype >= kFirstHeroUse) return {};
  const std::optional<TextId> attribute = attributeText(master.usetype);
  const bool held = level > 0;
  std::string description;
  for (std::size_t at = 0; at < kStats.size(); ++at) {
    const std::optional<double>& value = master.stats[at];
    if (!value || *value <= 0) continue;
    // Each line opens by naming the heroes it serves; a soul of no attribute lists its effects bare.
    if (attribute)
      description = texts.getTextData(text::soulAttributeLine, {description + texts.getTextData(*attribute)});
    const std::string_view key = kStats[at].key;
    if (key == "ac") {
      description += texts.getTextData(text::soulArmour);
      description += held ? texts.getTextData(text::soulArmourOwned, {numberText(*value)})
                          : texts.getTextData(text::soulArmourUnowned);
    } else if (key == "atkInterval") {
      description += texts.getTextData(kStats[at].name) + texts.getTextData(text::soulStatJoin);
      description += held ? texts.getTextData(text::soulIntervalOwned, {percentOf(*value)})
                          : texts.getTextData(text::soulIntervalUnowned);
    } else {
      description += texts.getTextData(kStats[at].name) + texts.getTextData(text::soulStatJoin);
      description +=
          held ? texts.getTextData(text::soulStatOwned, {percentOf(*value)}) : texts.getTextData(text::soulStatUnowned);
    }
    description += "\n";
  }
  return description;
}

Result<std::string> makeDSdescription(const TableCalls& db, int soulNo, const TextTable& texts) {
  Result<std::optional<Json>> owned = db.selectOne({.table = "dragonSouls", .where = {{"no = ?", {soulNo}}}});
  if (!owned) return owned.failure();
  const int level = *owned ? (**owned)["lv"].integer(0) : 0;
  Result<std::optional<SoulMaster>> master = readSoulMaster(db, soulNo, level > 0 ? level : 1);
  if (!master) return master.failure();
  if (!*master) return std::string();
  return makeDSdescription(**master, level, texts);
}

}  // namespace hm
