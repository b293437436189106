// The stage records, raids and elite retries: what each costs, what it refuses, and that a refusal changes nothing.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Sets the number of raid tickets, item 50000, outright: a call with 3 after one with 1 leaves
// three, not four. The connection closes on return, so the write is in place before the next
// request.
void setTickets(const std::string& folder, int mid, int qty) {
  SQLite::Database state(folder + "/data/state.sqlite", SQLite::OPEN_READWRITE);
  SQLite::Statement write(state, "INSERT OR REPLACE INTO items (mid, no, qty) VALUES (?, 50000, ?)");
  write.bind(1, mid);
  write.bind(2, qty);
  write.exec();
}

// Marks a stage as cleared without a battle. REPLACE drops an existing row and writes a new one,
// so columns not named here fall back to their defaults; the tests therefore call it before they
// raid, not between raids.
void setStars(const std::string& folder, int mid, int stage, int star) {
  SQLite::Database state(folder + "/data/state.sqlite", SQLite::OPEN_READWRITE);
  SQLite::Statement write(state, "INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, stage);
  write.bind(3, star);
  write.exec();
}

// The machine's time zone as UTC while it lives, so that midnight and five o'clock fall where the test says.
struct UtcZone {
  // The value is copied into a string because the pointer from getenv may no longer hold once
  // setenv changes the variable. An unset variable is kept apart from an empty one.
  UtcZone() : saved(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    setenv("TZ", "UTC0", 1);
    // The C library takes up a changed TZ for local time only when it is read again, so tzset
    // follows each change.
    tzset();
  }
  ~UtcZone() {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      // A variable that was not set must be removed again; setting it to an empty text would not
      // bring back the system's default zone.
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> saved;
};

class StageScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = signUp();
    mid = std::to_string(me);
    // The account's starting state is made by its first request that goes through.
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  int me = 0;
  // Only the number, without a field name, so each payload writes "mid@" itself and the SQL texts
  // can use it as it is.
  std::string mid;
};

TEST_F(StageScripts, AStageRecordNamesItsEnemiesDropsAndRaids) {
  const Json stage = askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@3");
  EXPECT_EQ(stage["stageno"].text(""), "3");
  // The fallback of -1 differs from the expected 0, so a missing field fails instead of passing as
  // zero.
  EXPECT_EQ(stage["star"].integer(-1), 0);
  EXPECT_EQ(stage["stamina"].integer(0), 4);
  EXPECT_GE(stage["enemy"].size(), 1U);
  EXPECT_EQ(stage["drop"]["1"].integer(0), 1002);
  EXPECT_FALSE(stage.has("chance"));
  const Json elite = askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@8");
  EXPECT_EQ(elite["chance"].integer(0), 3);
  EXPECT_EQ(elite["eliteReset"].integer(-1), 0);
  // The row shows whom the stage fights: each monster of its waves once, and its boss though six kinds come.
  std::vector<int> row;
  // Members are taken in the order of the answer, so the comparison below checks the order of the
  // places as well as who stands in them.
  for (const Json::Member& place : elite["enemy"].members()) row.push_back(place.value["no"].integer(0));
  EXPECT_EQ(row, (std::vector<int>{20004, 20003, 20013, 20006, 20504}));
  EXPECT_EQ(elite["enemy"]["5"]["lv"].integer(0), 2);
  EXPECT_EQ(askJson("new_campaign.php", "t@info&mid@" + mid + "&no@5")["type"].integer(0), -1);
  // An unknown stage, a number with a letter after it, and no stage at all.
  for (const std::string& payload :
       {"t@prepare&mid@" + mid + "&cid@9999", "t@prepare&mid@" + mid + "&cid@3x", "t@prepare&mid@" + mid})
    EXPECT_EQ(ask("new_campaign.php", payload), "error") << payload;
}

TEST_F(StageScripts, ARaidSpendsTicketsAndStaminaOnlyOnAClearedStage) {
  const std::string raid = "mid@" + mid + "&cid@3&ctime@";
  EXPECT_EQ(ask("campaign_raid.php", raid + "2"), "error");  // not cleared with three stars
  setStars(folder.path(), me, 3, 3);
  // With the stars now in place, one ticket for two raids is the reason left for a refusal.
  setTickets(folder.path(), me, 1);
  EXPECT_EQ(ask("campaign_raid.php", raid + "2"), "error");  // too few tickets
  // Three tickets would cover 0, -1 or 2.5 raids, so those refusals rest on the count itself and
  // not on a lack of tickets.
  setTickets(folder.path(), me, 3);
  for (const std::string count : {"0", "-1", "31", "2.5", "x"})
    EXPECT_EQ(ask("campaign_raid.php", raid + count), "error") << count;
  // Read after the refusals and just before the raid, so the difference is what the raid alone
  // cost.
  const int before = askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["stamina"].integer(0);
  const Json result = askJson("campaign_raid.php", raid + "2");
  ASSERT_EQ(result["list"].size(), 2U);
  EXPECT_EQ(result["list"].at(0)["gold"].integer(0), 160);
  // Two raids at the 4 stamina the stage record names for stage 3.
  EXPECT_EQ(askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["stamina"].integer(0), before - 8);
  // Of three tickets two are spent, so one raid is still offered.
  EXPECT_EQ(askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@3")["raidcnt"].integer(0), 1);
  EXPECT_EQ(ask("campaign_raid.php", raid + "2"), "error");  // one ticket left
}

TEST_F(StageScripts, EliteChancesAreBoughtBackOnlyWhenSpent) {
  const std::string elite = "t@elite&mid@" + mid + "&cid@8";
  EXPECT_EQ(ask("vipchance.php", elite + "&p@buy"), "short");  // chances are left
  setStars(folder.path(), me, 8, 3);
  // Five tickets are more than the three daily chances, so the refusal of four raids below comes
  // from the chances and not from the tickets.
  setTickets(folder.path(), me, 5);
  {
    // The inner block closes this connection before the next request goes to the server.
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET stamina = 100 WHERE mid = " + mid);
  }
  EXPECT_EQ(ask("campaign_raid.php", "mid@" + mid + "&cid@8&ctime@4"), "error");  // only three chances
  ASSERT_EQ(askJson("campaign_raid.php", "mid@" + mid + "&cid@8&ctime@3")["list"].size(), 3U);
  const Json spent = askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@8");
  // The fallback is -1, since a missing chance must not look like one that has been used up.
  EXPECT_EQ(spent["chance"].integer(-1), 0);
  EXPECT_EQ(spent["eliteReset"].integer(0), 1);
  const Json offer = askJson("vipchance.php", elite + "&p@check");
  EXPECT_EQ(offer["useGem"].integer(0), 50);
  EXPECT_EQ(offer["lastRtChance"].integer(0), 1);
  // Taken right before the purchase, so that only the 50 gems of the offer lie between the two
  // balances.
  const std::int64_t gems = askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid)["gem"].int64(0);
  EXPECT_EQ(askJson("vipchance.php", elite + "&p@buy")["gem"].int64(0), gems - 50);
  // One purchase brings back all three chances, not a single one.
  EXPECT_EQ(askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@8")["chance"].integer(0), 3);
  EXPECT_EQ(ask("vipchance.php", "t@elite&mid@" + mid + "&cid@3&p@check"), "error");  // no elite stage
}

TEST_F(StageScripts, AnEliteStageOffersTheFirstVipLevelThatAllowsMoreRetries) {
  struct Case {
    int vip;
    // Empty when no higher level allows more retries; the answer must then leave out both fields.
    std::optional<int> offered;
  };
  // Levels 0 and 1 both point to 2, so the offer is not simply the next level: it skips those that
  // add no retry, as 2 points to 4. From 6 on nothing is offered.
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 4}, Case{5, 6}, Case{6, std::nullopt}, Case{7, std::nullopt}}) {
    {
      SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
      // The same player is moved from level to level, so each round overwrites the level the last
      // one left.
      state.exec("UPDATE players SET vipLevel = " + std::to_string(c.vip) + " WHERE mid = " + mid);
    }
    const Json elite = askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@8");
    ASSERT_EQ(elite.has("eliteRe"), c.offered.has_value()) << c.vip;
    EXPECT_EQ(elite.has("eliteReTxt"), c.offered.has_value()) << c.vip;
    if (!c.offered) continue;
    EXPECT_EQ(elite["eliteRe"].integer(0), *c.offered) << c.vip;
    // The text must name the same level as the number beside it, such as VIP4 for a player at
    // level 2.
    EXPECT_NE(elite["eliteReTxt"].text("").find("VIP" + std::to_string(*c.offered)), std::string::npos) << c.vip;
  }
}

// The day's elite chances and the shop's stock last until the server's day turns at five in the morning, not at
// midnight.
TEST_F(StageScripts, EliteChancesAndTheShopsStockLastUntilFiveInTheMorning) {
  // Created before the first raid and purchase and kept until the test ends, so each of them and
  // both clock steps fall in the same zone.
  const UtcZone utc;
  setStars(folder.path(), me, 8, 3);
  setTickets(folder.path(), me, 5);
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET stamina = 100, money = 100000 WHERE mid = " + mid);
  }
  ASSERT_EQ(askJson("campaign_raid.php", "mid@" + mid + "&cid@8&ctime@3")["list"].size(), 3U);
  // Each call sends a new request, so the same check can be made again after every step of the
  // clock.
  const auto chances = [&] {
    return askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@8")["chance"].integer(-1);
  };
  const auto sold = [&] { return askJson("shop.php", "t@shop&mid@" + mid)["list"].at(0)["sold"].integer(-1); };
  // The slot has to start unsold, or the 1 seen after midnight would not prove that the purchase
  // was remembered.
  ASSERT_EQ(sold(), 0);
  ASSERT_TRUE(askJson("shop.php", "t@buy&no@1&mid@" + mid).has("money"));
  // The fixture's clock starts at 22:13; two hours on it is past midnight and still the same server day.
  server->advanceClock(2 * 3600);
  EXPECT_EQ(chances(), 0);
  EXPECT_EQ(sold(), 1);
  // Seven hours after 22:13 it is 05:13, just past the turn of the day, so the three chances are
  // back and the first slot can be bought again.
  server->advanceClock(5 * 3600);
  EXPECT_EQ(chances(), 3);
  EXPECT_EQ(sold(), 0);
}

}  // namespace
}  // namespace hm::server
