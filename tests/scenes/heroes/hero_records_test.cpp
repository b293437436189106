// The hero list's order and looks, the quality grades, the slots and the star gauge, and the replies of the hero
// window's requests, each decided as a plain function.
#include <gtest/gtest.h>

#include "scenes/heroes/ability_view.h"
#include "scenes/heroes/hero_records.h"
#include "scenes/heroes/hero_requests.h"
#include "scenes/heroes/item_popup.h"

namespace hm {
namespace {

// Every owned hero gets the same 10 for soul, so the tests that sort them turn on level, colour,
// rank and number alone.
HeroRecord owned(int no, int lv, int color, int rank, std::string line = "front") {
  return {.master = {.no = no, .line = std::move(line)},
          .soul = 10,
          .owned = OwnedHeroInfo{.lv = lv, .rank = rank, .color = color}};
}
// Leaving the owned part unset is what puts a hero into the second list. There the share held /
// soul decides the order.
HeroRecord wanted(int no, std::int64_t held, int soul, std::string line = "front") {
  return {.master = {.no = no, .line = std::move(line)}, .infoNum = held, .soul = soul};
}
std::vector<int> numbers(const std::vector<HeroRecord>& list) {
  std::vector<int> no;
  for (const HeroRecord& hero : list) no.push_back(hero.master.no);
  return no;
}

TEST(HeroList, OwnedByLevelQualityAndStarsThenNumberAndTheRestByShareOfStones) {
  // The input is deliberately out of order, and each owned hero differs from a neighbour in one
  // sort key, so a key left out or swapped changes the result.
  const std::vector<HeroRecord> heroes{owned(10005, 30, 4, 1), owned(10004, 30, 5, 1), owned(10003, 30, 5, 3),
                                       owned(10002, 31, 1, 1), owned(10001, 30, 5, 3), wanted(10010, 5, 10),
                                       wanted(10011, 9, 30),   wanted(10012, 12, 20),  wanted(10013, 1, 2)};
  const HeroLists lists = sortList(heroes, SortTab::all);
  // Level outranks everything, so 10002 leads at level 31 with the lowest colour and rank. Among
  // those of level 30, colour 5 comes before 4, then rank 3 before 1, and 10001 and 10003 are
  // equal in all of these and go by number.
  EXPECT_EQ(numbers(lists.listData), (std::vector{10002, 10001, 10003, 10004, 10005}));
  // 12/20 = 0.6 first; 5/10 and 1/2 tie at a half and go by number; 9/30 last.
  EXPECT_EQ(numbers(lists.noHeroData), (std::vector{10012, 10010, 10013, 10011}));
  // Places count from 1 and start again in each list.
  EXPECT_EQ(lists.listData.front().index, 1);
  EXPECT_EQ(lists.noHeroData.back().index, 4);
  EXPECT_EQ(searchIndex(lists.listData, 10004), 4);
  // Hero 10012 is in the other list, and 0 means not found. That works because no place in a list
  // is 0.
  EXPECT_EQ(searchIndex(lists.listData, 10012), 0);
}

TEST(HeroList, ALineTabKeepsOnlyItsLine) {
  const std::vector<HeroRecord> heroes{owned(1, 5, 1, 1, "front"), owned(2, 9, 1, 1, "back"), wanted(3, 0, 10, "back"),
                                       wanted(4, 0, 10, "front")};
  // The tab filters both lists by the line in the master row, so one front hero is dropped from
  // each of them.
  const HeroLists back = sortList(heroes, SortTab::back);
  EXPECT_EQ(numbers(back.listData), std::vector{2});
  EXPECT_EQ(numbers(back.noHeroData), std::vector{3});
}

TEST(HeroList, ArrowsWrapAroundTheOwnedHeroes) {
  // The arguments are the place counted from 1, the number of heroes and the step. Going back from
  // 1 lands on the last place, never on 0, and a single hero steps onto itself.
  EXPECT_EQ(stepIndex(1, 3, -1), 3);
  EXPECT_EQ(stepIndex(3, 3, 1), 1);
  EXPECT_EQ(stepIndex(1, 1, 1), 1);
  EXPECT_EQ(stepIndex(2, 3, 1), 3);
}

TEST(HeroList, CellsStandWhereTheHeaderAndEachListLeaveThem) {
  const HeroListLayout none = heroListLayout(0, 3);
  // With no owned heroes the header takes the first position at 71.5, and the first cell below it
  // stands 50 further down.
  EXPECT_EQ(none.header, 71.5);
  EXPECT_EQ(none.notOwnedY(0), 121.5);
  const HeroListLayout both = heroListLayout(2, 1);
  // The second owned cell stands at 71.5 + 64 = 135.5, the header another 71.5 below it at 207,
  // and the one hero not owned at 257, which is also the last centre.
  EXPECT_EQ(both.header, 71.5 + 64 + 71.5);
  EXPECT_EQ(both.lastCentre, 71.5 + 64 + 71.5 + 50);
  // Without heroes still to be won there is no header at all, so its position is optional and must
  // be checked before use.
  EXPECT_FALSE(heroListLayout(2, 0).header);
  EXPECT_EQ(heroListLayout(0, 0).lastCentre, 0);
}

TEST(HeroList, AHeroNotOwnedShowsWhatItsStonesAllow) {
  struct Case {
    std::int64_t held;
    int soul;
    bool dark, nickname, name, summon;
    int gauge;
  };
  // The cases sit on the thresholds for 50 stones: the first stone lifts the darkening and shows
  // the name, 25 is the half that adds the nickname, and 50 allows the summon. The gauge is held *
  // 100 / soul, so 24 gives 48, and 80 would give 160 but stops at 100.
  for (const Case c : {Case{0, 50, true, false, false, false, 0}, Case{1, 50, false, false, true, false, 2},
                       Case{24, 50, false, false, true, false, 48}, Case{25, 50, false, true, true, false, 50},
                       Case{50, 50, false, true, true, true, 100}, Case{80, 50, false, true, true, true, 100}}) {
    const UnownedLook look = unownedLook(c.held, c.soul);
    EXPECT_EQ(look.darkened, c.dark) << c.held;
    EXPECT_EQ(look.showNickname, c.nickname) << c.held;
    EXPECT_EQ(look.showName, c.name) << c.held;
    EXPECT_EQ(look.summonable, c.summon) << c.held;
    EXPECT_EQ(look.gauge, c.gauge) << c.held;
  }
}

TEST(Quality, GradesNameTheirBandAndFramesCarryThePlus) {
  struct Case {
    int color;
    TextId word;
    std::string suffix;
    std::string style;
    int plus;
  };
  // Within a band the plus counts up from its first colour: purple starts at 7, so 11 is +4. The
  // first colour of a band has an empty suffix and a plus of 0. White's style is "1", not the name
  // of the colour.
  for (const Case& c :
       {Case{1, text::qualityWhite, "", "1", 0}, Case{3, text::qualityGreen, " +1", "green", 1},
        Case{7, text::qualityPurple, "", "purple", 0}, Case{8, text::qualityPurple, " +1", "purple", 1},
        Case{11, text::qualityPurple, " +4", "purple", 4}, Case{12, text::qualityOrange, "", "orange", 0}}) {
    EXPECT_EQ(qualityTable(c.color).word, c.word) << c.color;
    EXPECT_EQ(qualityTable(c.color).suffix, c.suffix) << c.color;
    EXPECT_EQ(qualityFrame(c.color).style, c.style) << c.color;
    EXPECT_EQ(qualityFrame(c.color).plus, c.plus) << c.color;
  }
}

TEST(Quality, ReadyOnlyWithSixFilledSlotsBelowTheTop) {
  std::array<SlotState, kSlotCount> slots{};
  for (SlotState& slot : slots) slot.filled = true;
  EXPECT_TRUE(qualityUpReady(slots, 11));
  // Colour 12 is the top, so six filled slots no longer make the hero ready there, while 11 still
  // does.
  EXPECT_FALSE(qualityUpReady(slots, 12));
  // Five of six are filled now, and the colour is well below the top, so the refusal can come from
  // the slot alone.
  slots[5].filled = false;
  EXPECT_FALSE(qualityUpReady(slots, 3));
  // The two flags choose "skill2" and "skill3". With neither set the colour decides: 2 still
  // reports a skill gain, and 5 reports none as an empty string.
  EXPECT_EQ(qualityGainKind(2, false, false), "skillLvup");
  EXPECT_EQ(qualityGainKind(4, true, false), "skill2");
  EXPECT_EQ(qualityGainKind(7, false, true), "skill3");
  EXPECT_EQ(qualityGainKind(5, false, false), "");
}

TEST(Slots, MarksFollowWhatCanBeWornOrMade) {
  EXPECT_EQ(slotPlus(CraftCheck::equip), SlotPlus::green);
  EXPECT_EQ(slotPlus(CraftCheck::craft), SlotPlus::green);
  // An item that could be made but not yet worn for want of level gets yellow, apart from the
  // green of one that can be worn at once.
  EXPECT_EQ(slotPlus(CraftCheck::craftLevelShort), SlotPlus::yellow);
  EXPECT_EQ(slotPlus(CraftCheck::none), SlotPlus::none);
  EXPECT_TRUE(slotLabel(CraftCheck::craft).localised);
  EXPECT_FALSE(slotLabel(CraftCheck::equipLevelShort).localised);
  HeroRecord hero = owned(1, 10, 1, 1);
  // A slot is filled when the item worn is the one the slot asks for. Slot 0 has 1001 on both
  // sides, slot 1 wears 1101 but asks for 1002.
  hero.slotItems[0] = ItemId{1001};
  hero.owned->slots[0].no = ItemId{1001};
  hero.owned->slots[1].no = ItemId{1101};  // an item of another grade does not fill the slot
  hero.slotItems[1] = ItemId{1002};
  EXPECT_TRUE(hero.slotFilled(0));
  EXPECT_FALSE(hero.slotFilled(1));
  // Nothing is set for slot 2 on either side, and two unset items must not pass for a match.
  EXPECT_FALSE(hero.slotFilled(2));
}

TEST(Slots, EquipNeedsTheItemAnEmptySlotAndTheLevel) {
  // The arguments are the number held, whether the slot is filled, the level needed and the hero's
  // level. An equal level is enough: 10 for 10 passes, 11 for 10 fails.
  EXPECT_TRUE(canEquip(1, false, 10, 10));
  EXPECT_FALSE(canEquip(0, false, 1, 10));
  EXPECT_FALSE(canEquip(3, true, 1, 10));
  EXPECT_FALSE(canEquip(3, false, 11, 10));
}

TEST(Stars, TheGaugeCountsTowardsTheNextStar) {
  // The percentage is 49 * 100 / 50 = 98, so one missing stone keeps the gauge from looking full.
  // The trailing underscore is there because short is a C++ keyword.
  const StarGauge short_ = starGauge(2, 49);
  EXPECT_EQ(short_.needed, 50);
  EXPECT_EQ(short_.percent, 98);
  EXPECT_FALSE(short_.rankUpReady());
  EXPECT_TRUE(starGauge(2, 50).rankUpReady());
  // Stones beyond the need do not push the gauge past 100.
  EXPECT_EQ(starGauge(1, 900).percent, 100);
  // Five stars is the top. The gauge shows full there, but no number of stones makes a further
  // star ready, so a full gauge alone must not be read as ready.
  const StarGauge top = starGauge(5, 900);
  EXPECT_TRUE(top.top);
  EXPECT_EQ(top.percent, 100);
  EXPECT_FALSE(top.rankUpReady());
}

TEST(Replies, EquipTellsALevelShortAndReadsGainsUpToTheFirstThatIsNoPair) {
  // This bare word is not JSON, yet it is a proper answer, so it has to be told apart from text
  // that fails to parse, such as "not json" below.
  EXPECT_TRUE(EquipAsk::parse("lvshort")->levelShort);
  const auto worn = EquipAsk::parse(R"({"power": "240", "status": [["atk", 6.7], ["def"], ["mr", 2]]})");
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->power, 240);
  // Reading stops at ["def"], which lacks its value, so the well-formed ["mr", 2] after it is lost
  // as well. The power is accepted as text.
  ASSERT_EQ(worn->status.size(), 1u);
  EXPECT_EQ(worn->status[0].first, "atk");
  // An empty object still counts as a reply, with the power left unset.
  EXPECT_FALSE(EquipAsk::parse(R"({})")->power);
  EXPECT_FALSE(EquipAsk::parse("not json"));
  const EquipAsk ask{.aid = 7, .hero = 10031, .color = 2, .slot = 3};
  // The whole string is compared, so the order of the fields counts too. The slot goes out as 3,
  // without any shift.
  EXPECT_EQ(ask.payload(), "proc@equip&mid@7&cno@10031&ccolor@2&index@3");
}

TEST(Replies, QualityUpAndRankUpCheckReadWhatTheyCarry) {
  const auto up = QualityUpAsk::parse(R"({"power": 300, "skill2lv": "1", "dusts": [{"no": 5001, "qty": 2}, {"no": 0}],
                                          "upparam": [["maxhp", 90]]})");
  ASSERT_TRUE(up);
  EXPECT_EQ(up->power, 300);
  EXPECT_EQ(up->skill2lv, 1);
  EXPECT_FALSE(up->skill3lv);
  // The entry with number 0 names no item and is skipped, while the missing skill3lv stays unset
  // and does not become 0.
  ASSERT_EQ(up->dusts.size(), 1u);
  EXPECT_EQ(up->dusts[0], (std::pair<int, std::int64_t>{5001, 2}));
  EXPECT_EQ(RankUpCheckAsk::parse(R"({"no": 18})")->stage, 18);
  // The text wins over the stage number when both are present. A number of 0 with no text is no
  // usable reply.
  EXPECT_EQ(*RankUpCheckAsk::parse(R"({"txt": "not yet", "no": 18})")->refusal, "not yet");
  EXPECT_FALSE(RankUpCheckAsk::parse(R"({"no": 0})"));
}

TEST(Replies, TheStatusTabShowsGrowthsAsWrittenAndStatsWithoutFractions) {
  const auto numbers = HeroParamsAsk::parse(
      R"({"sum": {"STR": 234.9, "atk": 234.9, "def": 10}, "add": {"atk": 56.7, "def": 0},
          "basic": {"STRGrowth": "2.50", "INTGrowth": 1.5, "AGIGrowth": 2}})");
  ASSERT_TRUE(numbers);
  // The growth keeps its trailing zero because it arrives as text and is passed on unchanged.
  EXPECT_EQ(numbers->strGrowth, "2.50");
  EXPECT_EQ(numbers->intGrowth, "1.5");
  const std::vector<AbilityLine> lines = abilityLines(*numbers);
  // There is one line for each entry of kAbilityStats, whether or not the reply names that stat.
  ASSERT_EQ(lines.size(), kAbilityStats.size());
  // The fraction is cut, not rounded: 234.9 becomes 234, and the added 56.7 becomes +56 further
  // down.
  EXPECT_EQ(lines[0].value, "234");
  EXPECT_FALSE(lines[0].added);
  const auto atk = std::find_if(lines.begin(), lines.end(), [](const AbilityLine& l) { return l.key == "atk"; });
  EXPECT_EQ(atk->value, "234");
  EXPECT_EQ(atk->added, "+56");
  const auto def = std::find_if(lines.begin(), lines.end(), [](const AbilityLine& l) { return l.key == "def"; });
  // An addition of 0 is treated like a missing one, so no "+0" is shown.
  EXPECT_FALSE(def->added);
  EXPECT_FALSE(HeroParamsAsk::parse(R"({"basic": {}})"));
}

}  // namespace
}  // namespace hm
