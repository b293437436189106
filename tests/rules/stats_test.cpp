// The stat and attribute names the hero, battle and soul screens list.
#include "rules/stats.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace hm {
namespace {

// Checks the names and keys of stats and attributes with the wording of ruleTexts. Positions
// matter as much as names: maxhp at 3 and ac at 9 are the same indexes by which a soul master's
// stats are filled.
TEST(StatNames, ListTheTwentyTwoStatsInTheirOrderAndFindThemByKey) {
  const TextTable texts = test::ruleTexts(Language::zHs);
  const std::vector<StatName> names = descriptionTable(texts);
  ASSERT_EQ(names.size(), 22u);
  EXPECT_EQ(names.front().key, "STR");
  EXPECT_EQ(names[3].key, "maxhp");
  EXPECT_EQ(names[3].name, "生命");
  EXPECT_EQ(names[9].key, "ac");
  EXPECT_EQ(names.back().key, "range");

  const auto byKey = statNamesByKey(texts);
  EXPECT_EQ(byKey.size(), 22u);
  EXPECT_EQ(byKey.at("atkInterval"), "间隔");
  EXPECT_EQ(statText("speed"), text::statSpeed);
  // Keys match by exact case, and an unknown one gives no value.
  EXPECT_EQ(statText("SPEED"), std::nullopt);
}

TEST(AttributeNames, NameAttributesOneToSixAndNoOther) {
  const std::map<int, std::string> names = getAttributionTable(test::ruleTexts(Language::ja));
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names.begin()->first, 1);
  EXPECT_EQ(names.at(2), "水");
  EXPECT_EQ(attributeText(6), text::attributeDark);
  // Numbers on either side of 1 to 6 give no value, the negative one included.
  for (int outside : {0, 7, 10, -1}) EXPECT_EQ(attributeText(outside), std::nullopt) << outside;
}

}  // namespace
}  // namespace hm
