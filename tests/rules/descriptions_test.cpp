// Item descriptions by kind and dragon-soul descriptions by held level, in the three languages.
#include "rules/descriptions.h"

#include <gtest/gtest.h>

#include "rules/holdings.h"
#include "rules/item_master.h"
#include "rules_fixture.h"
#include "tables_fixture.h"

namespace hm {
namespace {

using test::ruleTexts;

// Builds item and soul masters by hand and compares the finished descriptions whole, line breaks
// and separators included. Items pass through itemMasterFrom, souls are filled by stat index, and
// the last test has makeDSdescription read the soul's master row and the held level from the
// tables. The expected strings are put together from the wording in ruleTexts, so changing a piece
// there changes the results here.
ItemMaster item(Json row) { return itemMasterFrom(row); }

TEST(ItemDescription, EquipmentListsItsBonusesTwoALineAfterItsLevel) {
  // The def of 0 takes no place in the list, so matk is the third bonus and opens the second line.
  // Amounts may come as text or as fractions.
  const ItemMaster sword =
      item(Json::object({{"type", 1}, {"equipLevel", 10}, {"maxhp", "120"}, {"atk", 12.5}, {"def", 0}, {"matk", 3}}));
  EXPECT_EQ(makeDescription(sword, ruleTexts(Language::ja)), "装備Lv:10\nHP+120 ,  攻撃+12.5\n魔攻+3");
  EXPECT_EQ(makeDescription(sword, ruleTexts(Language::zHt)), "裝備等級:10\n生命+120 ,  攻擊+12.5\n魔攻+3");

  // Without an equip level there is no level line, and a full line of two bonuses ends without a
  // line break.
  const ItemMaster pair = item(Json::object({{"type", 1}, {"atk", 4}, {"matk", 5}}));
  EXPECT_EQ(makeDescription(pair, ruleTexts(Language::ja)), "攻撃+4 ,  魔攻+5");
  EXPECT_EQ(makeDescription(item(Json::object({{"type", 1}})), ruleTexts(Language::ja)), "");
}

struct KindCase {
  Language language;
  Json row;
  std::string expected;
};

TEST(ItemDescription, EachKindSaysWhatItIsWithItsValuesInPlace) {
  // A recipe's name loses the language's recipe mark before it fills the wording, and a type 4
  // name without that mark reads as a crafting part. A type 11 name loses its potion suffix in the
  // same way, leaving the hero's name. Treasure shows half its price rounded down, so 75 gives 37.
  // Type 8 has no wording and gives an empty text.
  const std::vector<KindCase> cases{
      {Language::ja, Json::object({{"type", 7}, {"soul", "30"}}), "魂石30個"},
      {Language::zHs, Json::object({{"type", 7}, {"soul", 30}}), "魂石30个"},
      {Language::zHt, Json::object({{"type", 3}, {"name", "湖沙"}}), "湖沙：材料"},
      {Language::ja, Json::object({{"type", 4}, {"name", "鉄の剣の製法図"}}), "鉄の剣の作り方"},
      {Language::zHs, Json::object({{"type", 4}, {"name", "铁剑制法图"}}), "铁剑的配方"},
      {Language::zHt, Json::object({{"type", 4}, {"name", "鐵劍製法圖"}}), "鐵劍的配方"},
      {Language::ja, Json::object({{"type", 4}, {"name", "歯車"}}), "部品"},
      {Language::ja, Json::object({{"type", 2}, {"soul", 100}}), "経験値100"},
      {Language::zHs, Json::object({{"type", 2}, {"soul", "2000"}}), "经验2000"},
      {Language::ja, Json::object({{"type", 11}, {"soul", 4000}, {"name", "リオの秘薬"}}), "リオ専用：経験値4000"},
      {Language::zHt, Json::object({{"type", 11}, {"soul", 4000}, {"name", "里奧的祕藥"}}), "里奧專用：經驗4000"},
      {Language::ja, Json::object({{"type", 6}, {"price", 75}}), "37G"},
      {Language::zHs, Json::object({{"type", 6}, {"price", "1000"}}), "500金"},
      {Language::zHs, Json::object({{"type", 10}}), "扫荡券"},
      {Language::ja, Json::object({{"type", 5}, {"soul", 10}, {"name", "灯の竜魂のかけら"}}), "竜魂のかけら"},
      {Language::zHs, Json::object({{"type", 5}, {"soul", 10}, {"name", "灯之龙魂碎片"}}), "龙魂碎片"},
      {Language::ja, Json::object({{"type", 8}, {"name", "謎"}}), ""},
  };
  for (const KindCase& each : cases) {
    EXPECT_EQ(makeDescription(item(each.row), ruleTexts(each.language)), each.expected) << each.row.dump();
  }
}

TEST(SoulDescription, OneLinePerEffectNamingTheAttributeItServes) {
  SoulMaster fire{.usetype = 1};
  // A factor around 1: 1.05 reads as +5%.
  fire.stats[4] = 1.05;  // atk
  fire.stats[9] = 8;     // ac, a plain amount
  // A factor below 1 gives -10%. The interval wording carries no plus sign, so the sign comes with
  // the number.
  fire.stats[19] = 0.9;  // atkInterval
  fire.stats[5] = 0;     // matk: no effect
  EXPECT_EQ(makeDSdescription(fire, 2, ruleTexts(Language::ja)),
            "火属性：攻撃：+5%\n火属性：装甲+8\n火属性：間隔：-10%\n");
  // At level 0 the amounts give way to arrows, and the interval's points down.
  EXPECT_EQ(makeDSdescription(fire, 0, ruleTexts(Language::zHt)), "火屬性：攻擊：↑\n火屬性：護甲↑\n火屬性：間隔：↓\n");
}

TEST(SoulDescription, ASoulForOneHeroSaysNothingAndOneOfNoAttributeListsItsEffectsBare) {
  // A usetype that is a hero's number gives no text at all, even with an effect set.
  SoulMaster heroic{.usetype = 10001};
  heroic.stats[4] = 1.1;
  EXPECT_EQ(makeDSdescription(heroic, 1, ruleTexts(Language::ja)), "");
  SoulMaster plain{.usetype = 0};
  plain.stats[3] = 1.2;
  EXPECT_EQ(makeDSdescription(plain, 1, ruleTexts(Language::ja)), "HP：+20%\n");
}

class SoulDescriptionTables : public test::TablesTest {};

TEST_F(SoulDescriptionTables, ASoulNotHeldReadsItsFirstLevelAndOneHeldItsOwn) {
  soulMaster(801, 1, 2, {{"atk", 1.05}});
  soulMaster(801, 3, 2, {{"atk", 1.15}, {"maxhp", 1.1}});
  const TextTable texts = ruleTexts(Language::ja);
  Result<std::string> unowned = makeDSdescription(db, 801, texts);
  ASSERT_TRUE(unowned) << unowned.error();
  EXPECT_EQ(*unowned, "水属性：攻撃：↑\n");

  // A row at level 0 reads like a soul not held, although the masters have no row for level 0.
  soul(801, 0);
  EXPECT_EQ(*makeDSdescription(db, 801, texts), "水属性：攻撃：↑\n");
  ASSERT_TRUE(db.execute("dragonSouls", "UPDATE dragonSouls SET lv = 3"));
  // Effects follow the order of the stats, not the order in which the row was filled: maxhp comes
  // before atk.
  EXPECT_EQ(*makeDSdescription(db, 801, texts), "水属性：HP：+10%\n水属性：攻撃：+15%\n");
  // A soul with no master row is an empty text, not an error.
  EXPECT_EQ(*makeDSdescription(db, 999, texts), "");
}

}  // namespace
}  // namespace hm
