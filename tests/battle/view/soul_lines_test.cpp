// The lines that tell what a side's dragon souls change: one per distinct effect on the units they apply to.
#include <gtest/gtest.h>

#include "battle/view/soul_view.h"
#include "core/store/text_table.h"
#include "text/ids.h"

namespace hm {
namespace {

// Short stand-ins, so that whole lines compare.
TextTable lineTexts() {
  // The joining text brings its own spaces: "wind", " heroes' ", "ATK" and the factor give "wind
  // heroes' ATK×1.1", the line the first case expects.
  return TextTable(Language::ja, {{text::attributeWind.value, {"wind", "", ""}},
                                  {text::soulLineJoin.value, {" heroes' ", "", ""}},
                                  {text::statAttack.value, {"ATK", "", ""}},
                                  {text::statMaxHp.value, {"HP", "", ""}},
                                  {text::statArmour.value, {"AC", "", ""}},
                                  {text::soulChangesAttack.value, {"attack changed", "", ""}},
                                  {text::soulChangesSkills.value, {"skills changed", "", ""}}});
}

// Only the number and the attribute are set, the two things by which the cases' souls pick their
// heroes.
UnitEntry unit(int no, int atb) {
  UnitEntry e;
  e.no = HeroId(no);
  e.atb = atb;
  return e;
}

TEST(SoulLines, OneLinePerDistinctEffectOnTheUnitsTheSoulsApplyTo) {
  // The multiplication sign marks a factor, the full-width plus an amount.
  const std::string times = "\u00d7", plus = "\uff0b";
  struct Case {
    const char* name;
    std::vector<Json> slots;
    std::vector<std::string> lines;
  };
  // `usetype` 3 picks the heroes of attribute 3, and a slot without it applies to the whole party.
  // A value of 0 says nothing, and a start cycle beside an empty loop cycle still gives one line.
  const Case cases[] = {
      {"a factor for an attribute, over two heroes of it, is one line",
       {Json::object({{"no", 30003}, {"usetype", 3}, {"atk", 1.1}})},
       {"wind heroes' ATK" + times + "1.1"}},
      {"an amount, and armour is always one",
       {Json::object({{"no", 30001}, {"maxhp", 300}, {"ac", 2}})},
       {"HP" + plus + "300", "AC" + plus + "2"}},
      {"the attack and the cycles, in the slot's order",
       {Json::object({{"no", 30001}, {"attackType", "m"}, {"startCycle", "[0]/[2,0]/[3,0,2]"}, {"loopCycle", ""}})},
       {"attack changed", "skills changed"}},
      {"nothing changed and no one to change say nothing",
       {Json::object({{"no", 30001}, {"atk", 0}}), Json::object({{"no", 30005}, {"usetype", 5}, {"atk", 1.5}}),
        Json::object({{"no", 30006}, {"usetype", 10055}, {"atk", 1.5}})},
       {}},
      {"the same effect from both slots is said once; another value is another line",
       {Json::object({{"no", 30001}, {"atk", 1.2}}), Json::object({{"no", 30002}, {"atk", 1.2}, {"def", 0}}),
        Json::object({{"no", 30003}, {"atk", 1.3}})},
       {"ATK" + times + "1.2", "ATK" + times + "1.3"}},
  };
  // No hero here has attribute 5 or the number 10055. The case that expects no lines relies on
  // that, so adding one would break it.
  const std::vector<UnitEntry> party = {unit(10003, 3), unit(10007, 3), unit(10001, 1)};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<DragonSoulSlot> slots;
    // The slot number is the count read so far plus one, so slots are numbered from 1.
    for (const Json& slot : k.slots) slots.push_back(readSoulSlot(slot, static_cast<int>(slots.size()) + 1));
    EXPECT_EQ(soulLines(slots, party, lineTexts()), k.lines);
  }
}

TEST(SoulLines, TheSlotsPictureFollowsTheSoulsLevelInThreeTiers) {
  // Levels 0 to 5 follow lv / 2 + 1 in whole numbers: 1 gives tier 1, 3 gives 2, 5 gives 3. Level
  // 0 shares the first tier.
  const std::pair<int, std::string> tiers[] = {{0, "30004_1"}, {1, "30004_1"}, {2, "30004_2"},
                                               {3, "30004_2"}, {4, "30004_3"}, {5, "30004_3"}};
  for (const auto& [lv, picture] : tiers) {
    EXPECT_EQ(soulPicture(DragonSoulSlot{.no = 30004, .lv = lv}), "image/document/soul/" + picture + ".png") << lv;
  }
}

}  // namespace
}  // namespace hm
