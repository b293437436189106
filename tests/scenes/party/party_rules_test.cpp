// The party editor's rules: the kinds' columns and battles, the order heroes stand in, what a saved party keeps,
// the grid with required heroes, the start's refusals, and the dragon souls' slots and choosing.
#include <gtest/gtest.h>

#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "scenes/party/party_kinds.h"
#include "scenes/party/party_rules.h"
#include "scenes/party/soul_rules.h"

namespace hm {
namespace {

// Three own heroes and an offer: 10031 stands front (range 60), 10032 back (160), 10041 middle (100).
std::vector<Candidate> table() {
  // The rows are deliberately not in range order. The offer has the highest power and range, so
  // counting it by mistake would show in a sum or an order.
  return {{.no = 10031, .power = 100, .line = PartyLine::front, .range = 60},
          {.no = 10032, .power = 200, .line = PartyLine::back, .range = 160},
          {.no = 10041, .power = 300, .line = PartyLine::middle, .range = 100},
          {.no = 10050,
           .power = 999,
           .line = PartyLine::mercenary,
           .range = 200,
           .offer = MercenaryOffer{.mid = 900001, .no = 10050}}};
}

TEST(PartyKinds, EachKindNamesItsColumnAndAnUnknownKindIsRefused) {
  struct Case {
    std::string_view kind;
    std::optional<int> rules;
    std::string column;
    int limit;
  };
  // The rule number becomes the column's suffix, held at 3: trial 7 reads trial3 and timeRift 4
  // reads timeRift3. Kinds given no number use their plain name.
  for (const Case& c :
       {Case{"campaign", std::nullopt, "campaign", 5}, Case{"trial", 1, "trial1", 5}, Case{"trial", 2, "trial2", 5},
        Case{"trial", 7, "trial3", 5}, Case{"timeRift", 4, "timeRift3", 5}, Case{"cave", std::nullopt, "cave", 3},
        Case{"caveDefense", std::nullopt, "caveDefense", 3}}) {
    const PartyKindRow* row = partyKindNamed(c.kind);
    // An unknown kind gives a null pointer, so this must stop the test before the row is read.
    ASSERT_NE(row, nullptr) << c.kind;
    EXPECT_EQ(partyColumn(*row, c.rules), c.column) << c.kind;
    EXPECT_EQ(row->limit, c.limit) << c.kind;
  }
  // The kind becomes a column name, so nothing outside the table passes.
  for (std::string_view bad : {"", "campaign; DROP TABLE parties", "grandArena", "Campaign"})
    EXPECT_EQ(partyKindNamed(bad), nullptr) << bad;
  // It takes both the kind and the number: timeRift 4 shares the suffix 3, and challenge has the
  // same number 3, yet neither is limited to women.
  EXPECT_TRUE(womenOnly(*partyKindNamed("trial"), 3));
  EXPECT_FALSE(womenOnly(*partyKindNamed("timeRift"), 4));
  EXPECT_FALSE(womenOnly(*partyKindNamed("challenge"), 3));
}

TEST(PartyKinds, TheBattleReadsTheSavedColumnAndReturnsWhereTheKindSays) {
  const Mercenary hired{.mid = 900001, .no = 10050};
  // The stage goes along twice: as the text cid and, for the replay, as the number 12.
  const BattleRequest campaign = battlePostFor(*partyKindNamed("campaign"), "12", "campaign", hired);
  EXPECT_EQ(campaign.mode, "campaign");
  EXPECT_EQ(campaign.cid, "12");
  EXPECT_EQ(campaign.referencePt, "campaign");
  EXPECT_EQ(campaign.endScene, routes::mode_map);
  EXPECT_EQ(campaign.endScenePost.replayMode, routes::mode_battle_prepare);
  EXPECT_EQ(campaign.endScenePost.replayStage, 12);
  EXPECT_EQ(campaign.mercenary, hired);

  // The column is taken as handed over, not worked out from the stage: stage "3" fights with the
  // party saved in trial2.
  const BattleRequest trial = battlePostFor(*partyKindNamed("trial"), "3", "trial2", std::nullopt);
  EXPECT_EQ(trial.referencePt, "trial2");
  EXPECT_EQ(trial.endScene, routes::mode_trial);
  // The arena takes no mercenary even when one is handed over.
  EXPECT_FALSE(battlePostFor(*partyKindNamed("arena"), "900001", "arena", hired).mercenary);
  EXPECT_EQ(battlePostFor(*partyKindNamed("cave"), "900002", "cave", std::nullopt).endScenePost.view, "atk");
  // A defence has no battle: the save is all of it.
  EXPECT_FALSE(partyKindNamed("arenaDefense")->endScene);
  EXPECT_FALSE(partyKindNamed("caveDefense")->endScene);
}

TEST(PartyOrder, MembersStandByRangeAndOnesWithoutARangeAreDropped) {
  // The greatest range stands first: 160, 100, 60.
  EXPECT_EQ(rangeSort({10031, 10041, 10032}, table()), (std::vector<int>{10032, 10041, 10031}));
  // A hero the table does not know (not owned, or left out) has no range to stand by.
  EXPECT_EQ(rangeSort({10031, 99999, 10032}, table()), (std::vector<int>{10032, 10031}));
  // An offer is no member, even under a member's number.
  EXPECT_EQ(rangeSort({10050}, table()), std::vector<int>{});
  // Equal ranges keep their order.
  std::vector<Candidate> even{{.no = 1, .range = 5}, {.no = 2, .range = 5}, {.no = 3, .range = 9}};
  // Heroes 2 and 1 tie at range 5 and stay as the members list had them, not as the table does.
  EXPECT_EQ(rangeSort({2, 1, 3}, even), (std::vector<int>{3, 2, 1}));
}

TEST(PartyOrder, ATapTakesOutAMemberAddsAnotherAndAFullPartyIgnoresIt) {
  // The added hero is not appended but sorted in: range 160 goes before 60.
  EXPECT_EQ(toggled({10031}, 10032, 5, table()), (std::vector<int>{10032, 10031}));
  EXPECT_EQ(toggled({10032, 10031}, 10032, 5, table()), std::vector<int>{10031});
  // Two members already fill a limit of 2. The empty result means no change, and the caller keeps
  // the party it had.
  EXPECT_EQ(toggled({10032, 10031}, 10041, 2, table()), std::nullopt);
  // The sum goes by number, 100 + 200, whatever order the members stand in.
  EXPECT_EQ(partyPower({10031, 10032}, table()), 300);
}

TEST(SlotRow, ARowWithNoSixthPlaceStandsInThePanelsMiddleAndOneWithItLeavesItsPlaceFree) {
  for (const int count : {3, 5}) {
    const SlotRow alone{.count = count, .sixthPlace = false};
    // Places are 50 apart around 160: three stand at 110, 160 and 210, five run from 60 to 260.
    EXPECT_DOUBLE_EQ((alone.x(0) + alone.x(count - 1)) / 2, 160) << count;
    EXPECT_DOUBLE_EQ(alone.x(1) - alone.x(0), 50) << count;
  }
  const SlotRow withGuest{.count = 5, .sixthPlace = true};
  // The 25 is half the spacing of 50, so the fifth place's right edge may touch the sixth place's
  // left edge but not overlap it.
  EXPECT_LE(withGuest.x(4) + 25, kGuestX - 25);
}

TEST(SavedParty, EachKindKeepsWhatItAdmits) {
  // Blanks around a number are accepted, while empty parts, words, zero and negative numbers are
  // skipped without failing the rest.
  EXPECT_EQ(numberList("10031, 10032,,x,-4,0,10041"), (std::vector<int>{10031, 10032, 10041}));
  EXPECT_EQ(joinNumbers({10031, 10032}), "10031,10032");
  PartyTerms campaign{.stage_type = partyKindNamed("campaign"), .heroNG = {10041}};
  // The barred 10041 and the second 10031 go, and the two left are put in range order.
  EXPECT_EQ(admittedMembers({10031, 10041, 10032, 10031}, campaign, table()), (std::vector<int>{10032, 10031}));
  PartyTerms crusade{.stage_type = partyKindNamed("crusade"), .crusade = {{10032, {.hp = 0}}, {10031, {.hp = 40}}}};
  // A crusade hero at 0 hp cannot fight again and is dropped; one at 40 stays.
  EXPECT_EQ(admittedMembers({10031, 10032}, crusade, table()), std::vector<int>{10031});
  // The arena keeps barred heroes: only campaign stages bar any.
  PartyTerms arena{.stage_type = partyKindNamed("arena"), .heroNG = {10041}};
  EXPECT_EQ(admittedMembers({10041}, arena, table()), std::vector<int>{10041});
}

TEST(PartyGrid, RequiredHeroesComeFirstAndMissingOnesStandLastAsStandIns) {
  const std::vector<Candidate> heroes = table();
  // The result holds pointers, so the heroes are kept in a named vector rather than passed as a
  // temporary. With no line chosen, the offer is left out.
  const std::vector<const Candidate*> all = filtered(heroes, std::nullopt);
  ASSERT_EQ(all.size(), 3u);
  const std::vector<Candidate> ordered = forcedFirst(all, {10031, 77777, 10041}, heroes);
  std::vector<int> numbers;
  for (const Candidate& entry : ordered) numbers.push_back(entry.no);
  // Required heroes do not follow the order of their list, which names 10031 before 10041. The
  // unowned 77777 goes behind even 10032, which nobody requires.
  EXPECT_EQ(numbers, (std::vector<int>{10041, 10031, 10032, 77777}));
  EXPECT_EQ(ordered.back().line, PartyLine::none);

  PartyTerms terms{.stage_type = partyKindNamed("campaign"), .heroNG = {10032}, .heroForce = {77777}};
  EXPECT_FALSE(entryVerdict(ordered.back(), terms).tappable);
  EXPECT_TRUE(entryVerdict(ordered.back(), terms).forced);
  const EntryVerdict barred = entryVerdict(heroes[1], terms);
  EXPECT_TRUE(barred.barred && barred.tappable);
  EXPECT_EQ(barred.refusal, text::partyHeroBarred);
  // On a campaign stage an offer without power cannot be chosen.
  EXPECT_FALSE(entryVerdict({.no = 10050, .line = PartyLine::mercenary, .offer = MercenaryOffer{}}, terms).tappable);
  // Choosing the mercenary line is what brings the offer into the list.
  EXPECT_EQ(filtered(heroes, PartyLine::mercenary).size(), 1u);
}

TEST(PartyStart, RefusesAnEmptyPartyOneHeroTwiceAndAMissingRequiredHero) {
  struct Case {
    std::vector<int> members;
    std::optional<int> mercenary;
    std::vector<int> force;
    std::optional<TextId> refusal;
  };
  // Heroes 10032 and 10041 may not stand together. Both among the members give partyHeroTwice, the
  // same text as one number used as member and mercenary; split between party and mercenary,
  // either way round, they give partyPairWithMercenary.
  for (const Case& c : {
           Case{{}, std::nullopt, {}, text::partyEmpty},
           Case{{10032, 10041}, std::nullopt, {}, text::partyHeroTwice},
           Case{{10032}, 10041, {}, text::partyPairWithMercenary},
           Case{{10041}, 10032, {}, text::partyPairWithMercenary},
           Case{{10031}, 10031, {}, text::partyHeroTwice},
           // A required hero missing outweighs a pair.
           Case{{10032, 10041}, std::nullopt, {10031}, text::partyForcedMissing},
           Case{{10032, 10031}, 10050, {10031}, std::nullopt},
       }) {
    EXPECT_EQ(startRefusal(c.members, c.mercenary, c.force), c.refusal) << joinNumbers(c.members);
  }
}

TEST(DragonSouls, SlotsNeedAUsableSoulAndAnUnlockedCount) {
  // A level of at least 1 makes a soul usable; at level 0 even nine pieces do not.
  const std::vector<OwnedSoul> usable{{.no = 30001, .lv = 1}};
  const std::vector<OwnedSoul> pieces{{.no = 30001, .lv = 0, .qty = 9}};
  // The count opens one slot at "0" and "1" and two at "5". An empty or missing count is not taken
  // as 0: it opens none.
  EXPECT_EQ(soulSlotCount("5", usable), 2);
  EXPECT_EQ(soulSlotCount("0", usable), 1);
  EXPECT_EQ(soulSlotCount("1", usable), 1);
  EXPECT_EQ(soulSlotCount("", usable), 0);
  EXPECT_EQ(soulSlotCount(std::nullopt, usable), 0);
  // Without a usable soul the count does not matter.
  EXPECT_EQ(soulSlotCount("2", pieces), 0);
}

TEST(DragonSouls, ThePickerListsOwnedSoulsByUseAndFillsTheSlotsInOrder) {
  const std::vector<OwnedSoul> owned{
      {.no = 30003, .lv = 2}, {.no = 30001, .lv = 1}, {.no = 30002, .lv = 0}, {.no = 30007, .lv = 5}};
  const std::vector<SoulMasterRow> masters{{.no = 30001, .lv = 1, .usetype = 1},
                                           {.no = 30002, .lv = 1, .usetype = 2},
                                           {.no = 30003, .lv = 1, .usetype = 3},
                                           {.no = 30007, .lv = 1, .usetype = 10031}};
  // Lists the numbers in the order the picker gives them, so the checks below cover both the
  // choice and the order.
  const auto numbers = [&](int filter) {
    std::vector<int> listed;
    for (const SoulListing& entry : listOwnedSouls(owned, masters, filter)) listed.push_back(entry.owned.no);
    return listed;
  };
  // Filter 0 takes every use and keeps the owned order. Soul 30002 is missing because it is at
  // level 0, which also leaves filter 2 empty.
  EXPECT_EQ(numbers(0), (std::vector<int>{30003, 30001, 30007}));
  EXPECT_EQ(numbers(3), std::vector<int>{30003});
  EXPECT_EQ(numbers(2), std::vector<int>{});
  // The level comes from the owned soul (2), not from the master row (1).
  EXPECT_EQ(listOwnedSouls(owned, masters, 3).front().owned.lv, 2);

  std::vector<int> chosen;
  EXPECT_EQ(pickSoul(chosen, 30001, 2), SoulPick::added);
  EXPECT_EQ(pickSoul(chosen, 30003, 2), SoulPick::added);
  // A full choice leaves the list as it was; nothing is pushed out to make room.
  EXPECT_EQ(pickSoul(chosen, 30007, 2), SoulPick::full);
  // A chosen soul can be taken out even when the slots are full. The one behind it moves up, so
  // 30003 now holds the first slot and the next pick gets the second.
  EXPECT_EQ(pickSoul(chosen, 30001, 2), SoulPick::removed);
  EXPECT_EQ(chosen, std::vector<int>{30003});
  EXPECT_EQ(pickSoul(chosen, 30007, 2), SoulPick::added);
  EXPECT_EQ(chosen, (std::vector<int>{30003, 30007}));
  // Taking out a soul that is not chosen is reported with false.
  EXPECT_FALSE(unpickSoul(chosen, 30001));
}

}  // namespace
}  // namespace hm
