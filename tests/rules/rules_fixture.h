// What the rules' tests share: item masters written as rows the way the download gives them, and a text table in the
// three languages holding the description pieces with their places.
#pragma once

#include <map>
#include <string>

#include "base/json.h"
#include "core/store/masters.h"
#include "core/store/text_table.h"
#include "rules/item_master.h"
#include "text/ids.h"

namespace hm::test {

// An equipment row; `recipe` as the masters carry it, JSON inside a text.
inline Json equipment(int no, std::string recipe = "", int equipLevel = 0) {
  return Json::object({{"no", no},
                       {"type", 1},
                       {"name", "item " + std::to_string(no)},
                       {"equipLevel", equipLevel},
                       {"recipe", std::move(recipe)}});
}

// {"recipe": [{"no": 1, "qty": 2}, ...]} as text.
inline std::string recipeOf(std::initializer_list<std::pair<int, int>> materials) {
  Json list = Json::array();
  for (const auto& [no, qty] : materials) list.push(Json::object({{"no", no}, {"qty", qty}}));
  return Json::object({{"recipe", list}}).dump();
}

// The pieces in the three languages, short enough to compare whole.
inline TextTable ruleTexts(Language language) {
  std::map<int, TextWording> entries{
      {text::statMaxHp.value, {"HP", "生命", "生命"}},
      {text::statAttack.value, {"攻撃", "攻击", "攻擊"}},
      {text::statMagicAttack.value, {"魔攻", "魔攻", "魔攻"}},
      {text::statArmour.value, {"装甲", "护甲", "護甲"}},
      {text::statAttackInterval.value, {"間隔", "间隔", "間隔"}},
      {text::attributeFire.value, {"火", "火", "火"}},
      {text::attributeWater.value, {"水", "水", "水"}},
      {text::itemEquipLevel.value, {"装備Lv", "装备等级", "裝備等級"}},
      {text::itemSoulStone.value, {"魂石{1}個", "魂石{1}个", "魂石{1}個"}},
      {text::itemMaterial.value, {"{1}：素材", "{1}：材料", "{1}：材料"}},
      {text::itemCraftingPart.value, {"部品", "部件", "部件"}},
      {text::itemRecipe.value, {"{1}の作り方", "{1}的配方", "{1}的配方"}},
      {text::itemExperiencePotion.value, {"経験値{1}", "经验{1}", "經驗{1}"}},
      {text::itemTreasure.value, {"{1}G", "{1}金", "{1}金"}},
      {text::itemOwnPotion.value, {"{2}専用：経験値{1}", "{2}专用：经验{1}", "{2}專用：經驗{1}"}},
      {text::itemRaidTicket.value, {"掃討券", "扫荡券", "掃蕩券"}},
      {text::ownPotionSuffix.value, {"の秘薬", "的秘药", "的祕藥"}},
      {text::itemFragment.value, {"竜魂のかけら", "龙魂碎片", "龍魂碎片"}},
      {text::recipeMark.value, {"の製法図", "制法图", "製法圖"}},
      {text::soulAttributeLine.value, {"{1}属性：", "{1}属性：", "{1}屬性："}},
      {text::soulArmour.value, {"装甲", "护甲", "護甲"}},
      {text::soulArmourUnowned.value, {"↑", "↑", "↑"}},
      {text::soulArmourOwned.value, {"+{1}", "+{1}", "+{1}"}},
      {text::soulStatJoin.value, {"：", "：", "："}},
      {text::soulIntervalUnowned.value, {"↓", "↓", "↓"}},
      {text::soulIntervalOwned.value, {"{1}%", "{1}%", "{1}%"}},
      {text::soulStatUnowned.value, {"↑", "↑", "↑"}},
      {text::soulStatOwned.value, {"+{1}%", "+{1}%", "+{1}%"}},
  };
  return TextTable(language, std::move(entries));
}

}  // namespace hm::test
