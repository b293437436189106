// The stage screen's decisions and readers: the start button's tests in their order, the raid buttons, the
// chooser's bounds and its remembered count, where drops stand, and the replies as they may come.
#include <gtest/gtest.h>

#include "battle/prepare/stage_checks.h"
#include "battle/prepare/stage_requests.h"

namespace hm {
namespace {

// Takes stamina before level, the reverse of the order in StageInfo. Both are ints, so swapped
// arguments would compile and test the wrong rule. Type 1 is an elite stage, and only there do the
// chances matter.
StageInfo stage(int type, int stamina, int level, int chance = 3) {
  return {.stageno = "12", .type = type, .level = level, .chance = chance, .stamina = stamina};
}

// The order shows where two tests would fail at once. The elite stage that costs 20 with no chance
// left reports the stamina, and at a cost of 10, which the player can just pay, it reports the
// chances.
TEST(StartVerdict, StaminaThenChancesThenTheKindThenTheLevel) {
  struct Case {
    StageInfo stage;
    StageKind kind;
    PlayerStanding player;
    // Empty means that no test failed and the player goes on to choose a party.
    std::optional<TextId> notice;
  };
  const Case cases[] = {
      {stage(0, 11, 1), StageKind::campaign, {.stamina = 10, .level = 50}, text::staminaShort},
      {stage(0, 10, 1), StageKind::campaign, {.stamina = 10, .level = 50}, std::nullopt},  // equal stamina passes
      {stage(1, 10, 1, 0), StageKind::campaign, {.stamina = 10, .level = 50}, text::eliteNoChance},
      {stage(1, 20, 1, 0), StageKind::campaign, {.stamina = 10, .level = 50}, text::staminaShort},
      {stage(0, 5, 40), StageKind::campaign, {.stamina = 10, .level = 39}, text::levelTooLow},
      {stage(0, 5, 40), StageKind::guildDefense, {.stamina = 10, .level = 39}, text::levelTooLow},
      // The event stages do not test the level.
      {stage(0, 5, 40), StageKind::trial, {.stamina = 10, .level = 1}, std::nullopt},
      {stage(0, 5, 40), StageKind::challenge, {.stamina = 10, .level = 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    const StartVerdict verdict = startVerdict(c.stage, c.kind, 2, c.player);
    EXPECT_EQ(verdict.notice, c.notice) << stageKindName(c.kind) << " " << c.stage.stamina;
    // A verdict holds either a notice or a party request, never both and never neither.
    EXPECT_EQ(verdict.party.has_value(), !c.notice.has_value());
    // Only the stamina shortage leads on to the stamina refill.
    EXPECT_EQ(verdict.offerStamina, c.notice == text::staminaShort);
  }
}

// A campaign hands on the barred and the forced heroes of its stage, while a trial hands on the
// rule number it was called with, here 3.
TEST(StartVerdict, HandsOnTheRuleOrTheHeroListsByKind) {
  StageInfo campaign = stage(0, 5, 1);
  campaign.heroNG = std::vector<int>{10001};
  campaign.heroForce = std::vector<int>{10031};
  const StartVerdict forCampaign = startVerdict(campaign, StageKind::campaign, 0, {.stamina = 10, .level = 10});
  EXPECT_EQ(*forCampaign.party,
            (PartyRequest{.kind = "campaign", .stage = "12", .heroNG = {10001}, .heroForce = {10031}}));
  const StartVerdict forTrial = startVerdict(stage(0, 5, 1), StageKind::trial, 3, {.stamina = 10, .level = 10});
  EXPECT_EQ(*forTrial.party, (PartyRequest{.kind = "trial", .stage = "12", .rules = 3}));
  const StartVerdict low = startVerdict(stage(0, 5, 40), StageKind::campaign, 0, {.stamina = 10, .level = 1});
  // The notice is filled in with the level the stage asks for, 40, and not with the player's level
  // of 1.
  EXPECT_EQ(low.arguments, std::vector<std::string>{"40"});
  EXPECT_EQ(low.noticeWidth, 280);
}

// raidButtons takes the stage, the tickets and the VIP level. A button has three states: live,
// grey with a VIP level to offer, or grey with nothing to offer.
TEST(RaidButtons, EliteStagesAndVipLevelsGreyTheButtons) {
  StageInfo open = stage(0, 6, 1);
  open.raid = 10;
  open.raidlv1 = 1;
  open.raidlv10 = 3;
  // A raid value of 10 opens all three buttons even at VIP level 0, as long as the tickets reach
  // ten.
  const RaidButtons plenty = raidButtons(open, 12, 0);
  EXPECT_TRUE(plenty.once.live && plenty.ten.live && plenty.chooser.live);

  // Nine tickets are one short for the ten button, while a single raid still works.
  const RaidButtons fewTickets = raidButtons(open, 9, 5);
  EXPECT_TRUE(fewTickets.once.live);
  EXPECT_FALSE(fewTickets.ten.live);
  EXPECT_FALSE(fewTickets.ten.vip);  // the VIP level is high enough: grey with nothing to offer

  StageInfo single = open;
  single.raid = 1;
  // With raid at 1, no tickets and VIP 0, the buttons name the level that opens them: raidlv1 for
  // the single raid and raidlv10 for the chooser.
  const RaidButtons none = raidButtons(single, 0, 0);
  ASSERT_TRUE(none.once.vip);
  EXPECT_EQ(none.once.vip->level, 1);
  EXPECT_EQ(none.once.vip->fallback, text::raidOnceNeedsVip);
  ASSERT_TRUE(none.chooser.vip);
  EXPECT_EQ(none.chooser.vip->level, 3);

  StageInfo elite = open;
  elite.type = 1;
  elite.chance = 2;
  // VIP 0 is below raidlv10, yet the grey ten button offers no VIP level on this elite stage with
  // two chances left.
  const RaidButtons eliteLeft = raidButtons(elite, 9, 0);
  EXPECT_TRUE(eliteLeft.once.live);
  EXPECT_FALSE(eliteLeft.ten.live);
  EXPECT_FALSE(eliteLeft.ten.vip);
  elite.chance = 0;
  const RaidButtons spent = raidButtons(elite, 9, 0);
  // With no chance left, neither the single raid nor the chooser may be live or offer a VIP level.
  EXPECT_FALSE(spent.once.live || spent.once.vip || spent.chooser.live || spent.chooser.vip);
}

// The arguments after the stage are tickets, then stamina. With both short, the single raid names
// the stamina and the chooser names the tickets.
TEST(RaidRefusal, TheChooserAsksForTicketsBeforeStamina) {
  const StageInfo costly = stage(0, 10, 1);
  EXPECT_EQ(raidRefusal(RaidChoice::once, costly, 0, 5), RaidRefusal::stamina);
  EXPECT_EQ(raidRefusal(RaidChoice::chooser, costly, 0, 5), RaidRefusal::tickets);
  // Ten runs at 10 stamina cost 100, so 99 is refused although the tickets suffice. The next line
  // has the stamina but only nine tickets, and the one after shows that exact amounts pass.
  EXPECT_EQ(raidRefusal(RaidChoice::ten, costly, 10, 99), RaidRefusal::stamina);
  EXPECT_EQ(raidRefusal(RaidChoice::ten, costly, 9, 100), RaidRefusal::tickets);
  EXPECT_EQ(raidRefusal(RaidChoice::once, costly, 1, 10), RaidRefusal::none);
}

// The smallest bound wins: 25 stamina at 10 a run gives 2, and 1000 at 5 would give 200 but stops
// at the fixed 30. The chances bind on elite stages only, which is why the first two cases pass
// with 0 chances.
TEST(RaidChooser, TheMaximumTakesEveryBound) {
  EXPECT_EQ(raidMaximum(25, 10, 7, false, 0), 2);
  EXPECT_EQ(raidMaximum(1000, 5, 99, false, 0), 30);
  EXPECT_EQ(raidMaximum(1000, 5, 9, true, 2), 2);
  // A cost of 0 must not be divided by. The stamina then sets no bound, and the 12 tickets decide.
  EXPECT_EQ(raidMaximum(0, 0, 12, false, 0), 12);  // a stage that costs nothing
}

// Absent, empty and unreadable counts start at the maximum. A readable count is clamped, so "12"
// becomes 10 and "-4" becomes 1.
TEST(RaidChooser, TheRememberedCountIsHeldBetweenOneAndTheMaximum) {
  struct Case {
    std::optional<std::string> stored;
    int start;
  };
  const Case cases[] = {{std::nullopt, 10}, {"", 10}, {"3", 3}, {"12", 10}, {"10", 10}, {"0", 1}, {"-4", 1}, {"x", 10}};
  for (const Case& c : cases) EXPECT_EQ(raidStartCount(10, c.stored), c.start) << c.stored.value_or("absent");
}

TEST(DropPlaces, SevenStandInOneRowAndEightInRowsOfSix) {
  const std::vector<IconPlace> seven = dropPlaces(7, 160, 300);
  // This one is an ASSERT because the next line reads seven[3], which a shorter list would not
  // have.
  ASSERT_EQ(seven.size(), 7U);
  // With seven in a row, index 3 is the middle one and must stand on the centre, x 160.
  EXPECT_DOUBLE_EQ(seven[3].x, 160);
  for (const IconPlace& place : seven) EXPECT_EQ(place.size, 38);
  const std::vector<IconPlace> eight = dropPlaces(8, 160, 300);
  EXPECT_EQ(eight[0].size, 24);
  // Index 6 is the first of the second row, so it stands straight below index 0, 25 further along
  // y.
  EXPECT_DOUBLE_EQ(eight[6].x, eight[0].x);
  EXPECT_DOUBLE_EQ(eight[6].y - eight[0].y, 25);
  EXPECT_DOUBLE_EQ(eight[0].x + eight[5].x, 320);  // the six columns are centred
  // centredRow gives offsets around 0, not screen positions, so the caller has to add its own
  // centre.
  EXPECT_EQ(centredRow(3, 40), (std::vector<double>{-40, 0, 40}));
}

// Mixes numbers and numbers as text, because the reader has to take both for the same field.
TEST(StageReply, NumbersMayComeAsTextAndPositionsKeepTheirGaps) {
  const auto info = readStageInfo(
      R"({"stageno":8,"name":"Lake","type":"1","star":"3","level":"12","chance":"0","eliteReset":"1",
          "enemy":{"2":{"no":"10004","lv":"9"},"1":{"no":99999,"lv":3}},
          "drop":{"1":"1001","2":"dsoul_2_3","3":"dsoul_1_9","4":5001},"stamina":"6","raidcnt":"12",
          "heroNG":["10001"]})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->stageno, "8");
  EXPECT_TRUE(info->elite());
  EXPECT_EQ(info->star, 3);
  EXPECT_EQ(info->eliteReset, 1);
  ASSERT_EQ(info->enemies.size(), 2U);
  // The reply lists enemy "2" before enemy "1". They are ordered by key, so 99999 comes first.
  EXPECT_EQ(info->enemies[0].no, 99999);
  EXPECT_EQ(info->enemies[1].no, 10004);
  // Of four drops, dsoul_1_9 falls away, and item 5001 moves up to index 2.
  ASSERT_EQ(info->drops.size(), 3U);  // a soul of no kind is left out
  EXPECT_EQ(info->drops[1].pictureItem(), 30002);
  EXPECT_EQ(info->drops[1].soulRank, 2);
  EXPECT_EQ(info->drops[2].item, 5001);
  EXPECT_EQ(info->raidcnt, 12);
  EXPECT_EQ(info->heroNG, std::vector<int>{10001});
  // A list the reply does not name stays empty as an optional, which differs from a list with no
  // heroes in it.
  EXPECT_FALSE(info->heroForce);
  EXPECT_FALSE(readStageInfo("ok"));
}

// A purchase reply has three outcomes to keep apart: the word "short" means none left, an object
// without gem is a purchase whose balance is unknown, and an empty reply is no answer at all.
TEST(EliteReply, APurchaseWithoutTheGemsLeavesThemUnnamed) {
  EXPECT_TRUE(EliteBuyAsk::parse("short")->noneLeft);
  EXPECT_EQ(EliteBuyAsk::parse(R"({"gem":"450"})")->gem, 450);
  const auto silent = EliteBuyAsk::parse("{}");
  ASSERT_TRUE(silent);
  EXPECT_FALSE(silent->gem);
  EXPECT_FALSE(EliteBuyAsk::parse(""));
  // The check reply is stricter than the purchase reply: without useGem there is no price to show,
  // so the whole reply is refused.
  EXPECT_FALSE(EliteCheckAsk::parse(R"({"lastRtChance":1})"));
  EXPECT_EQ(EliteCheckAsk::parse(R"({"useGem":"50","lastRtChance":"2"})")->lastRtChance, 2);
}

// Drops come as a map of item to count, but a run without drops sends the list [], which must read
// as no drops and not refuse the reply.
TEST(RaidReply, RunsKeepTheirOrderAndAnEmptyDropMayBeAList) {
  const auto result = readRaidResult(
      R"({"list":[{"exp":"12","gold":120,"drop":{"1001":"1","5001":2}},{"exp":12,"gold":120,"drop":[]}],
          "DSoul":[{"no":30001,"blv":0,"alv":"1","aqty":0}],"levelup":{"bLv":4,"aLv":"5"},"rareShop":"1"})");
  ASSERT_TRUE(result);
  ASSERT_EQ(result->list.size(), 2U);
  EXPECT_EQ(result->list[0].exp, 12);
  EXPECT_EQ(result->list[0].drop, (std::vector<std::pair<int, std::int64_t>>{{1001, 1}, {5001, 2}}));
  EXPECT_TRUE(result->list[1].drop.empty());
  ASSERT_EQ(result->DSoul.size(), 1U);
  EXPECT_EQ(result->DSoul[0].alv, 1);
  EXPECT_EQ(result->levelup->aLv, 5);
  EXPECT_TRUE(result->rareShop);
  // An object without the list of runs is no raid result, even when its other fields can be read.
  EXPECT_FALSE(readRaidResult(R"({"gem":1})"));
  // The advance is 100 at run 0 and still 100 at run 5. Run 6 is the first to move by 150.
  EXPECT_EQ(raidRunAdvance(0), 100);
  EXPECT_EQ(raidRunAdvance(5), 100);
  EXPECT_EQ(raidRunAdvance(6), 150);
}

}  // namespace
}  // namespace hm
