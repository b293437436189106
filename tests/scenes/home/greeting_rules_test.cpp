// What the home screen's greeting, news, player menu and rankings decide: the news day that turns at 05:00, the hint
// chosen and placed, banner links and moves, news order and dates, avatars, credits, reply words and rank digits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/routes/home.h"
#include "scenes/home/arrival_rules.h"
#include "scenes/home/news_rules.h"
#include "scenes/home/player_menu_rules.h"
#include "scenes/home/ranking_rules.h"

namespace hm {
namespace {

// Calls the home screen's rule functions directly with small literal inputs and checks what they
// return, so no game is launched and no test needs another to run before it. The fixture has no
// members; what it sets is the process's time zone, which outlives each test because nothing
// restores it. Replies go in as raw text and come out as parsed structures, while choices come out
// as variants, where std::get throws and fails the test if another alternative was chosen.
class GreetingRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected dates and day turns are in UTC, so the zone is fixed to keep the machine's own
    // from shifting them; tzset makes the C library take up the new value.
    setenv("TZ", "UTC0", 1);
    tzset();
  }
};

// 2026-04-10 00:00 UTC.
constexpr std::int64_t kDay = 1775779200;
// Seconds since the epoch: at(4, 58, 1) is kDay + 86400 + 17880, 04:58 on the following day.
constexpr std::int64_t at(int hour, int minute, int day = 0) { return kDay + day * 86400 + hour * 3600 + minute * 60; }

TEST_F(GreetingRules, TheNewsPopsUpOnceAHomeDayThatTurnsAtFive) {
  struct Case {
    std::int64_t shown, now;
    bool due;
  };
  // Crossing 05:00 counts, not the time elapsed: one minute is enough in the first case, 23 hours
  // 57 minutes is too little in the second, and 23 hours 59 minutes is enough in the third.
  for (const Case& c :
       {Case{at(4, 59), at(5, 0), true}, Case{at(5, 1), at(4, 58, 1), false}, Case{at(5, 1), at(5, 0, 1), true}}) {
    // The first argument is the moment of showing already shifted by kHomeDayShift, while now goes
    // in unshifted.
    EXPECT_EQ(newsDue(c.shown - kHomeDayShift, c.now), c.due) << c.shown << " " << c.now;
  }
  EXPECT_TRUE(newsDue(std::nullopt, at(12, 0)));
}

TEST_F(GreetingRules, TheFirstPendingMarkGivesTheHintAndItsPlace) {
  // A mark of 0 is still pending and 1 is done; all three start pending, so the order of choice
  // decides.
  HintInputs inputs{.marks = {{100, 0}, {300, 0}, {200, 0}},
                    .level = 20,
                    .places = {{"shop", {120, 190}}, {"arena", {340, 295}}, {"rareshop", {58, 265}}}};
  auto hint = std::get<FacilityHint>(*chooseHint(inputs));
  EXPECT_EQ(hint.mark, 100);
  EXPECT_DOUBLE_EQ(hint.mapX, 40);
  EXPECT_DOUBLE_EQ(hint.messeY, 310);
  inputs.marks[100] = 1;
  // The rare shop's hint waits until the shop is open; the arena's comes next and adds mark 1001.
  hint = std::get<FacilityHint>(*chooseHint(inputs));
  EXPECT_EQ(hint.mark, 300);
  EXPECT_EQ(hint.alsoInsert, 1001);
  // With the flag set, mark 200 goes ahead of 300, though 300 is still pending.
  inputs.rareShopFlagged = true;
  hint = std::get<FacilityHint>(*chooseHint(inputs));
  EXPECT_EQ(hint.mark, 200);
  EXPECT_DOUBLE_EQ(hint.holeX, 160 + 0.75 * 58);

  HintInputs invite{.marks = {{1300, 0}}, .level = 15, .inviteVisible = true};
  EXPECT_TRUE(std::holds_alternative<InviteHint>(*chooseHint(invite)));
  // Level 15 is the last to get the invitation hint; from 16 the mark still yields a result, but
  // the skipped one.
  invite.level = 16;
  EXPECT_TRUE(std::holds_alternative<InviteHintSkipped>(*chooseHint(invite)));
  EXPECT_FALSE(chooseHint({.marks = {{5, 1}}}));
}

TEST_F(GreetingRules, BannersOpenListedScreensOnlyAndTheStripWraps) {
  EXPECT_EQ(std::get<OpenScreen>(bannerAction("mode_ranking")).route, routes::mode_ranking);
  EXPECT_TRUE(std::holds_alternative<OpenGemShop>(bannerAction("dia")));
  // A word of post reaches the screens that take one, and no other.
  EXPECT_EQ(std::get<OpenScreen>(bannerAction("mode_shop", "rare")).post, Post{ShopPost{.counter = "rare"}});
  EXPECT_EQ(std::get<OpenScreen>(bannerAction("mode_ranking", "garena")).post, Post{RankingPost{.def = "garena"}});
  // The hero screen takes no post, so the word is dropped and the screen still opens.
  EXPECT_EQ(std::get<OpenScreen>(bannerAction("mode_hero", "rare")).post, Post{NoPost{}});
  EXPECT_EQ(std::get<OpenScreen>(bannerAction("mode_shop", "")).post, Post{NoPost{}});
  for (const char* link : {"mode_title", "mode_battle", "", "elsewhere"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bannerAction(link))) << link;
  }
  // Positions count from 1: right and left stop at the ends, and only wrap goes from 3 back to 1.
  EXPECT_EQ(movedBanner(3, 3, BannerMove::right), 3);
  EXPECT_EQ(movedBanner(1, 3, BannerMove::left), 1);
  EXPECT_EQ(movedBanner(3, 3, BannerMove::wrap), 1);
}

TEST_F(GreetingRules, NewsAreReadNewestFirstWithTheirDates) {
  // A null reply is a failure, while an empty array is a valid list without news.
  EXPECT_FALSE(readNewsList("null"));
  EXPECT_TRUE(readNewsList("[]")->empty());
  // Ids and times may come as numbers or as strings; sorted by modified 9, 7, 5, the ids read 2,
  // 3, 1.
  auto entries = *readNewsList(R"({"a": {"id": 1, "modified": 5}, "b": {"id": "2", "modified": "9"},
                                   "c": {"id": 3, "modified": 7}})");
  sortNews(entries);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, "2");
  EXPECT_EQ(entries[2].id, "1");
  const NewsEntry april{.start_time = 1775001600, .end_time = 1777507200};  // 1 and 30 April 2026
  EXPECT_EQ(newsDateRange(april, 2026), "4/1 ～ 4/30");
  const NewsEntry far{.start_time = 0, .end_time = 1924268400};  // late 2030
  // Seen from 2025, the end five years ahead is left out, and with no start either the separator
  // goes too; from 2026, four years ahead, it shows.
  EXPECT_EQ(newsDateRange(far, 2025), "");
  EXPECT_EQ(newsDateRange(far, 2026), " ～ 12/23");
  EXPECT_EQ(newsText("a<br>b<br>"), "a\nb\n");
  EXPECT_EQ(newsListScroll(1), 0);
  EXPECT_EQ(newsListScroll(4), 140);
}

TEST_F(GreetingRules, AvatarsOfferOwnedHeroesAndMonstersAndScrollToTheLastRow) {
  const std::set<int> files = avatarsOnDevice({"avatar_10001.png", "avatar_10002.png", "avatar_20003.png", "x.txt"});
  // 10005 is owned but has no picture, 10001 has a picture but is not owned, and the monster 20003
  // needs only its picture.
  EXPECT_EQ(avatarCandidates({10002, 10005}, files), (std::vector<int>{10002, 20003}));
  EXPECT_EQ(avatarGridScroll(9), 0);
  // Five rows show the fifth in full.
  EXPECT_EQ(avatarGridScroll(17), 60);
}

TEST_F(GreetingRules, CreditsLayOutTheirRowsAndNeverScrollBackwards) {
  const CreditLayout layout = layoutCredits(R"([{"title": "Art", "data": [["A", "B"], ["C", ""]]},
                                               {"title": "Music", "data": "D"}])");
  // Two titles, two rows under Art and one under Music, whose bare string counts as a row.
  ASSERT_EQ(layout.lines.size(), 5u);
  EXPECT_EQ(layout.lines[1].y, 80);
  EXPECT_EQ(layout.lines[2].y, 95);  // a row without its second cell is shorter
  EXPECT_EQ(layout.height, 175);
  EXPECT_EQ(layout.scroll, 0);
  EXPECT_EQ(layoutCredits("").scroll, 0);
  // Every cell of a longer row is kept, the later ones under the second, and the next row makes room for them.
  const CreditLayout wide = layoutCredits(R"([{"title": "Voices", "data": [["Cast", "E", "F", "G"], ["H", "I"]]}])");
  ASSERT_EQ(wide.lines.size(), 3u);
  EXPECT_EQ(wide.lines[1].cells.size(), 4u);
  EXPECT_EQ(wide.lines[1].y, 80);
  // F and G each add a kCreditCellLine to the usual step of 25.
  EXPECT_EQ(wide.lines[2].y, 80 + 2 * kCreditCellLine + 25);
}

TEST_F(GreetingRules, RenameAndGiftCodeRepliesTellThePlayer) {
  EXPECT_TRUE(std::get<RenameRefused>(renameOutcome("gem")).openGemShop);
  EXPECT_EQ(std::get<RenameRefused>(renameOutcome("name too long")).notice, text::nameLong);
  EXPECT_EQ(std::get<RenameRefused>(renameOutcome("error")).notice, text::requestFailed);
  // A new name that holds the word is still a new name.
  EXPECT_EQ(std::get<RenameDone>(renameOutcome(R"({"afterName": "Longbow", "afterGem": "40"})")).afterGem, 40);
  EXPECT_EQ(giftCodeNotice("once").notice, text::codeTaken);
  EXPECT_TRUE(giftCodeNotice(R"({"result": "ok"})").wide);
  EXPECT_EQ(giftCodeNotice("error").notice, text::requestFailed);
  // Shorter numbers are padded with zeros to five digits.
  EXPECT_EQ(transferCode(1234), "01234");
}

TEST_F(GreetingRules, RankDigitsShrinkAndTheListScrollsPastItsWindow) {
  struct Case {
    int place;
    double spacing, scale;
  };
  for (const Case& c : {Case{99, 20, 0.7}, Case{100, 16, 0.55}, Case{9999, 13, 0.45}, Case{10000, 11, 0.4}}) {
    EXPECT_EQ(placeDigits(c.place).spacing, c.spacing) << c.place;
    EXPECT_EQ(placeDigits(c.place).scale, c.scale) << c.place;
  }
  EXPECT_EQ(rankingScroll(3, false), 0);
  // The terms cover ten rows, 2 + 1 + 7, and come to 322.5 after the 440 is taken off.
  EXPECT_EQ(rankingScroll(10, false), 130 + 72.5 * 2 + 67.5 + 7 * 60 - 440);
  // A rank of 0 means the player has no place, so no own entry is read.
  const RankingList list = *readRankingList(R"({"list": [{"mid": "9", "name": "A"}], "mydata": {"myrank": 0}})", false);
  EXPECT_FALSE(list.own);
  // The true flag reads a guild list, whose own place comes from rankGvG, here a string.
  const RankingList guilds =
      *readRankingList(R"({"list": [{"id": 2}], "mydata": {"rankGvG": "4", "name": "G"}})", true);
  ASSERT_TRUE(guilds.own);
  EXPECT_EQ(guilds.ownPlace, 4);
  EXPECT_EQ(guilds.flexText, 25u);
}

}  // namespace
}  // namespace hm
