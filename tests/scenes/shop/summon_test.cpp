// The summon halls: prices and the free single, and what a summon's heroes bring.
#include <gtest/gtest.h>

#include "core/routes/shop.h"
#include "scenes/shop/summon_requests.h"
#include "scenes/shop/summon_rules.h"

namespace hm {
namespace {

TEST(SummonHalls, AFreeSingleCostsNothingAndTheTenAlwaysCosts) {
  const auto halls = readSummonHalls(
      R"({"list":[{"id":"1","currency":"money","one":"10000","ten":90000,"free":1,"freeTime":0},)"
      R"({"id":2,"currency":"gem","one":250,"ten":2250,"free":"0","freeTime":"3600"}],"gem":"40","money":5000})");
  ASSERT_TRUE(halls);
  ASSERT_EQ(halls->panels.size(), 2U);
  const SummonPanel& gold = halls->panels[0];
  const SummonPanel& gems = halls->panels[1];
  // The hall lists a single at 10000, but free is 1 and freeTime is 0, so it costs 0. The ten
  // ignores the free flag and keeps its full 90000.
  EXPECT_EQ(summonPrice(gold, 1), 0);
  EXPECT_EQ(summonPrice(gold, 10), 90000);
  EXPECT_EQ(gems.freeTime, 3600);
  const Wallet wallet{.money = 5000, .gem = 40};
  // With 5000 money the listed 10000 would be out of reach, so this holds only because
  // affordability goes by the free price.
  EXPECT_TRUE(canAfford(gold, 1, wallet));
  EXPECT_FALSE(canAfford(gold, 10, wallet));
  // This hall's free flag is "0" with 3600 still on freeTime, so the full 250 gems count against
  // the 40 held.
  EXPECT_FALSE(canAfford(gems, 1, wallet));
  // One panel with a free single is enough; the gem panel alone gives false.
  EXPECT_TRUE(freeSummonWaiting(halls->panels));
  EXPECT_FALSE(freeSummonWaiting({gems}));
  EXPECT_FALSE(readSummonHalls("error"));
}

TEST(SummonHalls, OnlyTheSpecialHallSilencesItsMusicAndOnlyTheOrdinaryOneClearsTheHomeBadge) {
  EXPECT_FALSE(summonHallFor(routes::mode_gacha).hushesMusic);
  EXPECT_TRUE(summonHallFor(routes::mode_gacha).clearsHomeBadge);
  EXPECT_TRUE(summonHallFor(routes::mode_exgacha).hushesMusic);
  EXPECT_FALSE(summonHallFor(routes::mode_exgacha).clearsHomeBadge);
  EXPECT_EQ(summonHallFor(routes::mode_exgacha).hall, "ex");
}

TEST(SummonResult, EveryHeroIsPresentedAndOwnedOnesBecomeTheirStones) {
  const auto result =
      readSummonResult(R"({"Hero":[{"no":10003,"new":1,"rank":2},{"no":10005,"new":"0","sno":70005,"qty":"10"},)"
                       R"({"no":10007,"new":0,"qty":30}],"gem":5,"money":"120"})");
  ASSERT_TRUE(result);
  ASSERT_EQ(result->heroes.size(), 3U);
  EXPECT_EQ(result->money, 120);
  const std::vector<StoneGrant> stones = stonesOf(result->heroes);
  // The new hero brings no stones, so stones[0] belongs to the second hero and stones[1] to the
  // third. Pages below are one for each hero, which shifts the indexes: pages[2] and stones[1]
  // describe the same hero.
  ASSERT_EQ(stones.size(), 2U);
  EXPECT_EQ(stones[0].item, 70005);
  EXPECT_EQ(stones[1].item, 70007);  // a grant that names no stone item: the hero's own
  EXPECT_EQ(stones[1].qty, 30);
  const std::vector<StagingEntry> pages = summonPages(result->heroes);
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_EQ(pages[0].type, StagingKind::newHero);
  EXPECT_EQ(pages[0].no, HeroId(10003));
  EXPECT_EQ(pages[2].type, StagingKind::changeInfo);
  EXPECT_EQ(pages[2].no, HeroId(10007));
  EXPECT_EQ(pages[2].qty, 30);
  EXPECT_TRUE(anyNewHero(result->heroes));
  // A new hero's key ends with its number; an owned one's adds the stone quantity, as in 10005
  // with 10 stones. The order follows the heroes.
  EXPECT_EQ(announcementKeys(result->heroes),
            (std::vector<std::string>{"newhero_10003", "changehero_10005_10", "changehero_10007_30"}));
  // Too little to pay is still a readable result with tooPoor set, so it can be dereferenced,
  // while "error" gives none.
  EXPECT_TRUE(readSummonResult("short")->tooPoor);
  EXPECT_FALSE(readSummonResult("error"));
}

}  // namespace
}  // namespace hm
