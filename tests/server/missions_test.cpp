// The daily missions, quests, mailbox and login bonus: counters that move with fights and start afresh when the day
// turns at 05:00, rewards granted once however often the game resends, and letters and gifts that come once.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <ctime>

#include "server/clock.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

// Plays an account through its missions, quests, letters and login bonus, checking the replies,
// the gold balance and the home screen's flags. SetUp signs up and initialises one account, which
// the tests then push forward by winning stages, by writing player columns directly or by moving
// the clock. The fixture keeps its own count of how far the clock has moved, so time must be
// advanced through nextDay for the next step to be worked out correctly. Most rewards are claimed
// twice, since a repeated request has to be refused.
class Missions : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = signUp();
    mid = std::to_string(me);
    ask("init.php", "proc@init&mid@" + mid);
  }
  // SQL cannot bind a column name, so it is joined into the text and must be a literal from the
  // test; the value and the account are bound.
  void setPlayer(std::string_view column, std::int64_t value) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    SQLite::Statement write(state, "UPDATE players SET " + std::string(column) + " = ? WHERE mid = ?");
    write.bind(1, value);
    write.bind(2, me);
    write.exec();
  }
  // A failed ASSERT here returns from this helper only, and the calling test carries on.
  void winStage(int stage) {
    ASSERT_TRUE(askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@" + std::to_string(stage)).has("wave"));
    ASSERT_TRUE(askJson("campaign_main.php",
                        "t@clear&mid@" + mid + "&cid@" + std::to_string(stage) + "&edata@null&idata@null&clear@3")
                    .has("money"));
  }
  std::int64_t money() { return askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["money"].int64(0); }
  // Moves the clock on to 06:00 of the next server day.
  void nextDay() {
    const std::int64_t now = kStart + moved;
    const std::int64_t day = serverDate(now).day;
    // Whole hours are tried until both the server day and the hour fit. From 10:00 that takes 20
    // hours; from 05:00 the 06:00 one hour later is still the same server day, so it goes on to 25
    // hours.
    std::int64_t step = 3600;
    while (serverDate(kStart + moved + step).day == day || serverDate(kStart + moved + step).hour != 6) step += 3600;
    server->advanceClock(step);
    // Must grow by the same step as the server's clock, or the next call would start from a stale
    // time.
    moved += step;
  }

  int me = 0;
  std::string mid;
  std::int64_t moved = 0;
};

TEST(ServerDay, TurnsAtFiveInTheMorning) {
  std::tm morning{};
  // Years count from 1900 and months from zero, so these fields give 10 May 2024, 04:59.
  morning.tm_year = 124;
  morning.tm_mon = 4;
  morning.tm_mday = 10;
  morning.tm_hour = 4;
  morning.tm_min = 59;
  // Lets mktime decide whether daylight saving applies. It reads the fields as local time, so the
  // expected hour of 5 holds only if serverDate uses the same zone.
  morning.tm_isdst = -1;
  const std::int64_t beforeFive = std::mktime(&morning);
  const ServerDate late = serverDate(beforeFive);
  const ServerDate early = serverDate(beforeFive + 60);
  EXPECT_EQ(early.day, late.day + 1);
  EXPECT_EQ(early.hour, 5);
  // Before five it is still the 9th; the month turns at five on the 1st likewise.
  EXPECT_EQ(serverDate(beforeFive - 20 * 3600).day, late.day);
  // Year times 100 plus the month: 2024 * 100 + 5.
  EXPECT_EQ(early.monthKey(), 202405);
}

TEST_F(Missions, FightsMoveTheDailyCounterWhichClaimsOnceAndStartsAfreshNextDay) {
  Json list = askJson("dailyevent.php", "t@check&mid@" + mid);
  ASSERT_TRUE(list["campClear"].isObject()) << list.dump();
  EXPECT_EQ(list["campClear"]["now"].integer(), 0);
  EXPECT_EQ(list["campClear"]["max"].integer(), 3);
  EXPECT_EQ(list["campClear"]["reward"]["1"]["t"].text(""), "money");
  EXPECT_FALSE(list.has("arenaCnt"));  // offered from its level
  EXPECT_EQ(ask("dailyevent.php", "t@get&mid@" + mid + "&p@campClear"), "error");

  // Winning the same stage again counts, so three wins take the counter from 0 to its maximum of 3
  // and the flag turns to 1, ready to claim.
  for (int i = 0; i < 3; ++i) winStage(1);
  list = askJson("dailyevent.php", "t@check&mid@" + mid);
  EXPECT_EQ(list["campClear"]["now"].integer(), 3);
  EXPECT_EQ(list["campClear"]["flag"].integer(), 1);

  // Read after the wins, because clearing a stage can change the gold too and only the claim's
  // 3000 should show in the difference.
  const std::int64_t before = money();
  const Json claim = askJson("dailyevent.php", "t@get&mid@" + mid + "&p@campClear");
  EXPECT_FALSE(claim["name"].text("").empty());
  EXPECT_EQ(claim["reward"]["1"]["qty"].integer(), 3000);
  EXPECT_EQ(money(), before + 3000);
  // A resent claim grants nothing more, and the claimed mission leaves the day's list.
  EXPECT_EQ(ask("dailyevent.php", "t@get&mid@" + mid + "&p@campClear"), "error");
  EXPECT_FALSE(askJson("dailyevent.php", "t@check&mid@" + mid).has("campClear"));

  nextDay();
  list = askJson("dailyevent.php", "t@check&mid@" + mid);
  EXPECT_EQ(list["campClear"]["now"].integer(), 0);
  EXPECT_EQ(list["campClear"]["flag"].integer(), 0);
}

TEST_F(Missions, QuestsFollowProgressAndOpenTheNextOnceCollected) {
  Json list = askJson("quest.php", "t@check&mid@" + mid);
  ASSERT_TRUE(list.isArray());
  // Gives a null value when the quest is not listed, which is how the checks below tell a locked
  // or collected quest from an open one.
  const auto find = [](const Json& quests, int no) {
    for (const Json& quest : quests.items())
      if (quest["no"].integer() == no) return quest;
    return Json();
  };
  EXPECT_EQ(find(list, 1)["campno"].integer(), 4);
  EXPECT_EQ(find(list, 1)["flag"].integer(), 0);
  EXPECT_TRUE(find(list, 2).isNull());  // after quest 1
  EXPECT_EQ(ask("quest.php", "t@get&mid@" + mid + "&no@1"), "error");

  // No fight or level-up runs here, so quest 5 turning collectable shows that its progress is read
  // from the player's level.
  setPlayer("lv", 5);
  list = askJson("quest.php", "t@check&mid@" + mid);
  EXPECT_EQ(find(list, 5)["flag"].integer(), 1);
  const Json receipt = askJson("quest.php", "t@get&mid@" + mid + "&no@5");
  EXPECT_EQ(receipt["reward"]["1"]["t"].text(""), "stamina");
  EXPECT_EQ(ask("quest.php", "t@get&mid@" + mid + "&no@5"), "error");
  list = askJson("quest.php", "t@check&mid@" + mid);
  EXPECT_TRUE(find(list, 5).isNull());
  // The quest that follows starts with the level already reached, not from zero.
  EXPECT_EQ(find(list, 6)["now"].integer(), 5);
}

TEST_F(Missions, LettersComeOnceAndTheirGiftsAreReceivedOnce) {
  Json list = askJson("mail.php", "t@check&mid@" + mid);
  ASSERT_EQ(list.size(), 2u) << list.dump();  // the letters of level 1
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + mid)["mail"]["flag"].integer(), 1);
  Json welcome, notice;
  // The conditional picks which variable to assign, so this works for exactly one letter with a
  // gift and one without; a further letter would overwrite one of them.
  for (const Json& letter : list.items()) (letter.has("gift") ? welcome : notice) = letter;
  EXPECT_EQ(welcome["gift"].text(""), "gift");
  EXPECT_FALSE(notice.has("writer"));

  const Json body = askJson("mail.php", "t@open&mid@" + mid + "&id@" + welcome["id"].text(""));
  EXPECT_FALSE(body["data"].text("").empty());
  // The opened letter carries its gift as JSON text inside a string, so it needs a second parse.
  // The list only showed the word gift in that place.
  const Json gift = *Json::parse(body["gift"].text(""));
  EXPECT_EQ(gift.size(), 3u);
  EXPECT_EQ(askJson("mail.php", "t@open&mid@" + mid + "&id@" + notice["id"].text(""))["writer"].integer(), 0);

  const std::int64_t before = money();
  const Json receipt = askJson("mail.php", "t@gift&mid@" + mid + "&id@" + welcome["id"].text(""));
  EXPECT_EQ(receipt["gift"].text(""), body["gift"].text(""));
  EXPECT_EQ(money(), before + 5000);
  EXPECT_EQ(ask("mail.php", "t@gift&mid@" + mid + "&id@" + welcome["id"].text("")), "error");
  EXPECT_EQ(ask("mail.php", "t@gift&mid@" + mid + "&id@" + notice["id"].text("")), "error");
  // Both letters have been opened and the gift taken, so the home screen has nothing left to flag,
  // yet both letters stay in the list.
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + mid)["mail"]["flag"].integer(), 0);
  list = askJson("mail.php", "t@check&mid@" + mid);
  EXPECT_EQ(list.size(), 2u);

  // A hero gift tells the hero as the game reads a grant.
  setPlayer("lv", 3);
  list = askJson("mail.php", "t@check&mid@" + mid);
  ASSERT_EQ(list.size(), 3u);
  // Reaching level 3 added one letter, and index 0 expects it at the front of the list.
  const Json heroes = askJson("mail.php", "t@gift&mid@" + mid + "&id@" + list.at(0)["id"].text(""));
  ASSERT_EQ(heroes["Hero"].size(), 1u) << heroes.dump();
  EXPECT_EQ(heroes["Hero"].at(0)["no"].integer(), 10005);
  EXPECT_EQ(heroes["Hero"].at(0)["sno"].integer(), 70005);
  EXPECT_EQ(ask("mail.php", "t@open&mid@" + mid + "&id@999"), "error");
}

TEST_F(Missions, TheLoginBonusGivesADayAtATimeAndAVipDoubleOnce) {
  // The day is the next cell to claim and the flag tells whether today's claim is used: 1 and 0
  // now, 2 and 1 after claiming.
  Json state = askJson("loginbonus.php", "t@check&mid@" + mid);
  EXPECT_EQ(state["day"].integer(), 1);
  EXPECT_EQ(state["flag"].integer(), 0);
  EXPECT_GE(state["list"].size(), 28u);
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + mid)["login"]["flag"].integer(), 1);

  const std::int64_t before = money();
  const Json claim = askJson("loginbonus.php", "t@get&mid@" + mid);
  EXPECT_EQ(claim["type"].text(""), "gold");
  EXPECT_EQ(money(), before + claim["qty"].int64(0));
  EXPECT_EQ(ask("loginbonus.php", "t@get&mid@" + mid), "error");
  state = askJson("loginbonus.php", "t@check&mid@" + mid);
  EXPECT_EQ(state["day"].integer(), 2);
  EXPECT_EQ(state["flag"].integer(), 1);
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + mid)["login"]["flag"].integer(), 0);

  // The third cell carries a double from VIP 1: outstanding below it, claimable once at it.
  nextDay();
  askJson("loginbonus.php", "t@get&mid@" + mid);
  nextDay();
  const Json third = askJson("loginbonus.php", "t@get&mid@" + mid);
  EXPECT_EQ(third["vipdouble"].integer(), 1);
  EXPECT_EQ(third["flag"].integer(), 1);
  // The vip field reads 50 while a double is outstanding but the VIP level is too low, 100 once it
  // can be claimed and 0 after it is taken.
  EXPECT_EQ(askJson("loginbonus.php", "t@check&mid@" + mid)["vip"].integer(), 50);
  EXPECT_EQ(ask("loginbonus.php", "t@get&mid@" + mid), "error");
  setPlayer("vipLevel", 1);
  EXPECT_EQ(askJson("loginbonus.php", "t@check&mid@" + mid)["vip"].integer(), 100);
  // This is the second successful claim on the same day: the flag goes from 1 to 2 because only
  // the double was left.
  EXPECT_EQ(askJson("loginbonus.php", "t@get&mid@" + mid)["flag"].integer(), 2);
  state = askJson("loginbonus.php", "t@check&mid@" + mid);
  EXPECT_EQ(state["vip"].integer(), 0);
  // Three daily claims moved the day from 1 to 4; collecting the double did not move it further.
  EXPECT_EQ(state["day"].integer(), 4);
}

}  // namespace
}  // namespace hm::server
