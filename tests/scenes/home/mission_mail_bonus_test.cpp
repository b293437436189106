// The decisions of the daily missions, quests, mailbox and login bonus: how their replies are read, what each row
// and cell does, how far the lists scroll, and what their hero grants change in the tables.
#include <gtest/gtest.h>

#include <ctime>

#include "core/routes/campaign.h"
#include "core/routes/heroes.h"
#include "rules/tables_fixture.h"
#include "scenes/home/hero_grants.h"
#include "scenes/home/login_calendar.h"
#include "scenes/home/mail_list.h"
#include "scenes/home/mission_list.h"

namespace hm::test {
namespace {

TEST(MissionList, ReadsAMapAndAListAlikeAndPutsReadyOnesFirstInTheirOrder) {
  const auto keyed = readMissionList(
      R"({"b": {"name": "B", "flag": 0, "now": "1", "max": 3}, "a": {"name": "A", "flag": "1",
          "reward": {"2": {"t": "gem", "qty": 5}, "1": {"t": "item", "no": 4001, "qty": 2}}},
          "c": {"flag": 1}, "x": 7})");
  // The entry "x" is a bare number and is dropped, which leaves three.
  ASSERT_EQ(keyed.size(), 3u);
  const auto ordered = readyFirst(keyed);
  EXPECT_EQ(ordered[0].key, "a");
  EXPECT_EQ(ordered[1].key, "c");
  EXPECT_EQ(ordered[2].key, "b");
  ASSERT_EQ(ordered[0].rewards.size(), 2u);
  // Rewards follow their keys, not their place in the text: "1" is the item and comes before "2",
  // the gem.
  EXPECT_EQ(ordered[0].rewards[0].kind, RewardKind::item);
  EXPECT_EQ(dailyCorner(ordered[2]).progress, "1/3");

  const auto listed = readMissionList(R"([{"no": 4, "flag": 0, "campno": "12"}, {"no": 5, "flag": 1}])");
  ASSERT_EQ(listed.size(), 2u);
  // A list has no keys, so the entry's "no" becomes the key, as text.
  EXPECT_EQ(listed[0].key, "4");
  EXPECT_EQ(listed[0].campno, 12);
  // An error reply gives a list with nothing ready, so callers can ask without checking first.
  EXPECT_FALSE(anyReady(readMissionList("error")));
  EXPECT_TRUE(readMissionList("").empty());
}

TEST(MissionList, ScrollExtentsOfTheLists) {
  struct Case {
    std::size_t rows;
    double missions, mails, calendar;
  };
  // The calendar's column counts cells, five to a row.
  for (const Case& c :
       {Case{0, 0, 0, 0}, Case{4, 0, 0, 0}, Case{5, 40, 17.5, 0}, Case{6, 110, 85, 0}, Case{31, 1860, 1772.5, 137.5}}) {
    // Each extent is the rows' height less the visible part, held at 0. Missions take 70 a row
    // less 310, so 5 rows give 350 - 310 = 40. Mails take 67.5 a row less 320, so 5 rows give
    // 337.5 - 320 = 17.5. For the calendar, 31 cells make 7 rows.
    EXPECT_DOUBLE_EQ(missionScrollExtent(c.rows), c.missions) << c.rows;
    EXPECT_DOUBLE_EQ(mailScrollExtent(c.rows), c.mails) << c.rows;
    EXPECT_DOUBLE_EQ(calendarScrollExtent(c.rows), c.calendar) << c.rows;
  }
}

TEST(MissionList, WhatATapOnADailyRowDoes) {
  struct Case {
    std::string key;
    int flag;
    std::optional<int> store;
    DailyTap tap;
  };
  // Flag 1 claims. With flag 0 the key decides: campClear and even an unknown key jump, while
  // staminaNoon and the store packs do nothing. The negative flags -1 and -2 on an entry with a
  // store lead to the gem shop.
  const Case cases[] = {
      {"campClear", 1, std::nullopt, DailyTap::claim},
      {"campClear", 0, std::nullopt, DailyTap::jump},
      {"unknownCnt", 0, std::nullopt, DailyTap::jump},
      {"staminaNoon", 0, std::nullopt, DailyTap::none},
      {"monthlyTicket", 0, std::nullopt, DailyTap::none},
      {"monthlyTicket", -1, 1, DailyTap::gemShop},
      {"vipPack", -2, 1, DailyTap::gemShop},
      {"vipPack", 0, 1, DailyTap::none},
      {"staminaPack", -1, 1, DailyTap::gemShop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dailyTap({.key = c.key, .flag = c.flag, .store = c.store}), c.tap) << c.key << " " << c.flag;
  }
  EXPECT_EQ(dailyJump("eliteClear"), routes::mode_map);
  EXPECT_EQ(dailyJump("improveCnt"), routes::mode_eqimp);
  // A tap can answer jump for a key that has no route, as unknownCnt does, so the caller must
  // check this optional before going anywhere.
  EXPECT_EQ(dailyJump("goldCnt"), std::nullopt);
  EXPECT_EQ(dailyJump("unknownCnt"), std::nullopt);
  // Only a purchase not yet made shows the note and its button.
  EXPECT_TRUE(dailyCorner({.flag = -1, .store = 1}).purchaseNote);
  // Flag -2 still opens the gem shop on a tap, as vipPack shows above, but brings no note.
  EXPECT_FALSE(dailyCorner({.flag = -2, .store = 1}).purchaseNote);
  EXPECT_EQ(dailyCorner({.flag = -1, .lastday = "2024/6/1", .store = 1}).lastday, "2024/6/1");
}

TEST(MissionList, QuestRowsCollectJumpOrShowTheirCount) {
  // A ready quest is collected even when it names a stage; the stage counts only at flag 0, and
  // campno 0 means no stage.
  EXPECT_EQ(questTap({.flag = 1, .campno = 5}), QuestTap::collect);
  EXPECT_EQ(questTap({.flag = 0, .campno = 5}), QuestTap::stageJump);
  EXPECT_EQ(questTap({.flag = 0, .campno = 0}), QuestTap::none);
  struct Case {
    std::string type;
    std::optional<std::int64_t> max;
    bool shown;
  };
  // A goal of 1 is left out for chapter and eliteHero but shown for level, so the type matters as
  // well as the number. Without a max there is no count to show.
  for (const Case& c : {Case{"chapter", 1, false}, Case{"eliteHero", 1, false}, Case{"eliteGem", 2, true},
                        Case{"level", 1, true}, Case{"level", std::nullopt, false}}) {
    DailyMission quest{.type = c.type};
    // Both numbers are set together, so the case without a max leaves the count wholly unset.
    if (c.max) quest.now = 0, quest.max = c.max;
    EXPECT_EQ(questShowsProgress(quest), c.shown) << c.type;
  }
}

TEST(MissionClaim, ReadsItsRewardsHeroesStagesAndLevelUp) {
  const auto claim = readMissionClaim(
      R"({"name": "N", "reward": {"1": {"t": "info", "no": 70012, "qty": 5}},
          "Hero": [{"no": 10005, "new": 0, "sno": 70005, "qty": 10}], "heroQuest": [{"no": 3}, {"no": "4"}],
          "levelup": {"bLv": 4, "aLv": 5}})");
  ASSERT_TRUE(claim);
  // The reply's word "info" is read as soul stones.
  EXPECT_EQ(claim->rewards.at(0).kind, RewardKind::soulStones);
  EXPECT_EQ(claim->heroes.at(0).sno, 70005);
  EXPECT_EQ(claim->heroQuests, (std::vector<int>{3, 4}));
  EXPECT_EQ(claim->levelup->aLv, 5);
  // An empty object is a successful claim that brings nothing; the optional is empty only when the
  // reply itself is refused.
  const auto bare = readMissionClaim("{}");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->rewards.empty());
  EXPECT_FALSE(bare->levelup);
  EXPECT_FALSE(readMissionClaim("error"));
}

TEST(LoginCalendar, EachCellIsTickedShadedOrClaimable) {
  // Builds a week in which day 4 alone can carry a vipdouble, so cell 4 shows the VIP rules and
  // the other cells the plain ones.
  const auto state = [](int day, int flag, int vip, int fourthDouble) {
    LoginBonusState s{.day = day, .flag = flag, .vip = vip};
    for (int i = 1; i <= 7; ++i) s.list.push_back({.day = i, .vipdouble = i == 4 ? fourthDouble : 0});
    return s;
  };
  struct Case {
    LoginBonusState s;
    int cell;
    CellLook look;
  };
  // A past cell is ticked, unless it has a vipdouble and the player's vip is above 0; then it is
  // shaded instead. Cell 4 on day 5 can still be claimed with flag 0 and vip 100, but not with
  // flag 1 and vip 50. Today's cell is claimable at flag 0 and plain at flag 1.
  const Case cases[] = {
      {state(1, 0, 0, 2), 1, {.claimable = true}},
      {state(5, 1, 0, 2), 4, {.ticked = true}},
      {state(5, 1, 0, 2), 5, {}},
      {state(5, 0, 100, 2), 4, {.shaded = true, .claimable = true}},
      {state(5, 0, 100, 2), 5, {.claimable = true}},
      {state(5, 1, 50, 2), 4, {.shaded = true}},
      {state(5, 1, 100, 0), 4, {.ticked = true}},
  };
  for (const Case& c : cases) {
    const CellLook look = cellLook(c.s, c.cell);
    EXPECT_EQ(look.ticked, c.look.ticked) << c.s.day << "/" << c.cell;
    EXPECT_EQ(look.shaded, c.look.shaded) << c.s.day << "/" << c.cell;
    EXPECT_EQ(look.claimable, c.look.claimable) << c.s.day << "/" << c.cell;
  }
  const auto read = readLoginBonusState(R"({"month": "6", "day": 5, "flag": 0, "vip": "100",
      "list": [{"day": 1, "type": "gold", "reward": 0, "qty": 5000}, {"day": 2, "type": "info", "reward": 70012, "qty": 5}]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->list[0].asReward().kind, RewardKind::gold);
  EXPECT_EQ(read->list[1].asReward().id, 70012);
  // A qty of 50 with vipdouble 3 gives 100, not 150: the factor is not simply applied to the
  // quantity.
  EXPECT_EQ(vipAmount({.qty = 50, .vipdouble = 3}), 100);
}

TEST(MailList, PendingLettersNewestFirstAndTheirTime) {
  // The times come as text and as numbers but must sort as numbers: 300, 200, 100 puts the letters
  // in the order 2, 3, 1.
  const auto mails = newestFirst(readMailList(
      R"([{"id": 1, "created": "100", "open": 0, "gift": "received"}, {"id": 2, "created": 300, "open": 1},
          {"id": 3, "created": 200, "open": 1, "gift": "gift", "writer": "W"}])"));
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0].id, 2);
  EXPECT_EQ(mails[2].id, 1);
  EXPECT_FALSE(mails[0].pending());
  // This letter is already opened, but its gift still waits, which keeps it pending.
  EXPECT_TRUE(mails[1].pending());
  EXPECT_FALSE(mails[2].pending());  // a gift word other than "gift" waits for nothing
  // Without a gift word, being unopened is enough.
  EXPECT_TRUE(MailEntry{.open = 0}.pending());
  EXPECT_TRUE(readMailList("not json").empty());

  std::tm local{};
  // Years count from 1900 and months from 0, so this is July 2024. The -1 in tm_isdst lets mktime
  // work out daylight saving itself.
  local.tm_year = 124;
  local.tm_mon = 6;
  local.tm_mday = 3;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_isdst = -1;
  // Starting from local time makes the expected text independent of the machine's time zone. Only
  // the minutes are padded to two digits.
  EXPECT_EQ(sentAt(std::mktime(&local)), "7/3 9:05");
}

TEST(MailList, AGiftIsReadFromItsTextAndRaisesTheWallet) {
  const auto body = readMailBody(R"({"id": 4, "title": "T", "writer": "0", "data": "D",
      "gift": "{\"1\": {\"type\": \"money\", \"qty\": 500}, \"2\": {\"type\": \"gem\", \"qty\": 10}, \"3\": {\"type\": \"arenaCoin\", \"qty\": 5}}"})");
  ASSERT_TRUE(body);
  // A writer of "0" means none is named; a real name is kept, as the last check shows.
  EXPECT_FALSE(body->writer);
  // The gift is JSON inside a JSON string. The body keeps it as plain text, and it needs this
  // second parse.
  const auto gift = readGift(body->gift);
  ASSERT_TRUE(gift);
  ASSERT_EQ(gift->size(), 3u);
  Wallet wallet{.money = 100, .gem = 1, .stamina = 100, .staminaMax = 60};
  // The result tells whether the wallet changed. The arenaCoin entry has no field here, so it adds
  // nothing, and alone it gives false below.
  EXPECT_TRUE(addGiftToWallet(wallet, *gift));
  EXPECT_EQ(wallet.money, 600);
  EXPECT_EQ(wallet.gem, 11);
  EXPECT_FALSE(addGiftToWallet(wallet, {{.kind = RewardKind::other, .word = "arenaCoin"}}));
  EXPECT_FALSE(readGift("{broken"));
  EXPECT_EQ(readMailBody(R"({"writer": "Elder"})")->writer, "Elder");
}

TEST(MailList, AGiftOfAnUnlistedKindShowsItsCoinOrItsItemPicture) {
  // A coin's picture is named after its type word, an item's after its number. The gift is a list
  // here, which readGift takes as well as a map.
  EXPECT_EQ(mailGiftPicture((*readGift(R"([{"type": "guildCoin", "qty": 50}])"))[0]),
            "image/ui/general/icon_guildCoin.png");
  EXPECT_EQ(mailGiftPicture((*readGift(R"([{"type": "ticket", "no": 50000, "qty": 1}])"))[0]),
            "image/document/item/50000.png");
}

// Adds nothing to the tables fixture but gives these tests a suite name of their own.
class HeroGrantsTest : public TablesTest {};

TEST_F(HeroGrantsTest, MissionsAddANewHeroOnceAndGiftsAnnounceEachAndAddStones) {
  // Hero 10005 is owned beforehand, so its grant below must be skipped although it says isNew.
  // That leaves two stagings from three grants.
  own(10005, 1, 1, 1);
  const std::vector<HeroGrant> grants{{.no = 10005, .isNew = true},
                                      {.no = 10007, .isNew = true, .rank = 2, .color = 1},
                                      {.no = 10012, .isNew = false, .sno = 70012, .qty = 10}};
  const auto staging = creditMissionHeroes(db, 1, grants);
  ASSERT_EQ(staging.size(), 2u);
  EXPECT_EQ(staging[0].type, StagingKind::newHero);
  EXPECT_EQ(staging[0].no, HeroId(10007));
  EXPECT_EQ(staging[1].type, StagingKind::changeInfo);
  // The first star opens the query's result, the second its row; one star here asks only whether
  // the row exists.
  EXPECT_TRUE(*db.selectOne({.table = "heroes", .where = {{"no = ?", {10007}}}}));
  EXPECT_EQ((**db.selectOne({.table = "items", .where = {{"no = ?", {70012}}}}))["qty"].integer(), 10);

  const auto gift = creditGiftHeroes(
      db, 1,
      {{.no = 10020, .isNew = true, .sno = 70020, .qty = 0}, {.no = 10012, .isNew = false, .sno = 70012, .qty = 5}});
  // The stone quantity ends the text of a hero already known, while a new hero's text carries just
  // the number.
  EXPECT_EQ(gift.announcements, (std::vector<std::string>{"newhero_10020", "changehero_10012_5"}));
  EXPECT_TRUE(gift.newHero);
  // The 5 stones are added to the 10 from the mission step, so this check depends on that step
  // having run first.
  EXPECT_EQ((**db.selectOne({.table = "items", .where = {{"no = ?", {70012}}}}))["qty"].integer(), 15);
}

}  // namespace
}  // namespace hm::test
