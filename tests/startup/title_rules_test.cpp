/*
 * Checks the decisions behind the title screen as plain functions, with no scene, network or
 * files: who may enter, what to download, how account data is read, when old tables move, and how
 * file listings become SQL. Settings and replies go in as literal JSON or text, and the returned
 * values are compared. The tests share no state, so they can run in any order. Several functions
 * return an empty optional to say there is nothing to store or nothing readable, which callers
 * must keep apart from zero.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "startup/developer_files.h"
#include "startup/title_account.h"
#include "startup/title_gate.h"
#include "startup/title_tables.h"

namespace hm {
namespace {

Json row(std::initializer_list<Json::Member> members) { return Json::object(members); }

TEST(TitleGate, VersionsAreDecimalsAndTheClosedGateLetsListedAccountsThrough) {
  struct Case {
    const char* name;
    Json settings;
    std::string flavour;
    std::string version;
    int aid;
    Gate expected;
  };
  // The list is keyed by flavour and holds account numbers as text, while passGate takes an int.
  // It is dumped below because the masterAID setting is itself a string of JSON.
  const Json listed = Json::object({{"Google", Json::array({Json("123")})}});
  // Setting names end in the flavour, so a version or closure for another flavour has no effect.
  // Read as a decimal, "1.10" is 1.1 and passes 1.9; compared part by part it would demand an
  // update. A missing or unreadable version passes, and a missing open setting leaves the gate
  // open. Account 123 is listed under Google only, so iOS stays closed to it.
  const Case cases[] = {
      {"1.10 reads as 1.1, older than 1.9", row({{"verGoogle", "1.10"}}), "Google", "1.9", 1, Gate::pass},
      {"2.0 is newer than 1.9", row({{"verGoogle", "2.0"}}), "Google", "1.9", 1, Gate::update},
      {"another flavour's version", row({{"veriOS", "9"}}), "Google", "1.0", 1, Gate::pass},
      {"not a number", row({{"verGoogle", "new"}}), "Google", "1.0", 1, Gate::pass},
      {"closed, listed", row({{"openGoogle", "0"}, {"masterAID", listed.dump()}}), "Google", "1.0", 123, Gate::pass},
      {"closed, other account", row({{"openGoogle", "0"}, {"masterAID", listed.dump()}}), "Google", "1.0", 124,
       Gate::closed},
      {"closed, other flavour", row({{"openiOS", "0"}, {"masterAID", listed.dump()}}), "iOS", "1.0", 123, Gate::closed},
      {"open", row({{"openGoogle", "1"}}), "Google", "1.0", 5, Gate::pass},
      {"update wins over closed", row({{"verGoogle", "3"}, {"openGoogle", "0"}}), "Google", "1.0", 5, Gate::update},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passGate(c.settings, c.flavour, c.version, c.aid).gate, c.expected) << c.name;
  }
  const GateAnswer update = passGate(
      row({{"verGoogle", "2"}, {"urlGoogle", "http://store"}, {"updateMessageGoogle", "go"}}), "Google", "1.0", 1);
  EXPECT_EQ(update.storeUrl, "http://store");
  EXPECT_EQ(update.message, "go");
}

TEST(TitleGate, ReturningPlayersPastTheFirstChaptersFetchMore) {
  // With true, even 300 fetches only type 5. With false, type 6 is added, and type 8 from 100 on,
  // the limit included.
  EXPECT_EQ(downloadTypes(true, 300), (std::vector<int>{5}));
  EXPECT_EQ(downloadTypes(false, 99), (std::vector<int>{5, 6}));
  EXPECT_EQ(downloadTypes(false, 100), (std::vector<int>{5, 6, 8}));
}

TEST(TitleAccount, DeviceIdsAreUpperCaseWithTheirSecond) {
  const std::string id = makeDeviceId("0f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b", 1700000000);
  EXPECT_EQ(id, "0F1E2D3C-4B5A-4978-8A6B-5C4D3E2F1A0B-1700000000");
  // 36 characters of UUID, a dash and 10 digits of seconds make 47.
  EXPECT_EQ(id.size(), 47u);
}

TEST(TitleAccount, PlayerDataFillsThePlayerLeniently) {
  const std::optional<PlayerData> data = PlayerDataAsk::parse(
      R"({"name":"","lv":"3","avatar":"0","exp":"12","nextexp":60,"unitlv":6,"guildId":0,"guildName":"",)"
      R"("vipLevel":"1","campState":"100","dsNum":"2"})");
  ASSERT_TRUE(data);
  Player player;
  // Numbers may come as text or as numbers, and avatar "0" becomes the default. The result is true
  // for the empty name here and false for "Belong" below.
  EXPECT_TRUE(fillPlayer(player, *data));
  EXPECT_EQ(player.level, 3);
  EXPECT_EQ(player.avatar, kDefaultAvatar);
  EXPECT_EQ(player.vipLv, 1);
  EXPECT_TRUE(player.inviteVisible);
  EXPECT_EQ(data->campState, 100);
  EXPECT_FALSE(PlayerDataAsk::parse("error"));
  EXPECT_FALSE(PlayerDataAsk::parse("[]"));
  const std::optional<PlayerData> hidden = PlayerDataAsk::parse(R"({"name":"Belong","hideFlag":"1"})");
  ASSERT_TRUE(hidden);
  // The same player is filled again, so hideFlag must turn off the inviteVisible that the first
  // fill left on.
  EXPECT_FALSE(fillPlayer(player, *hidden));
  EXPECT_FALSE(player.inviteVisible);
}

TEST(TitleAccount, TheSoulSlotCountNeverGoesDown) {
  // The result is the value to store, or nothing when the stored count is already as high. An
  // empty or missing count acts as 0, so 1 raises it and 0 does not.
  EXPECT_EQ(raisedSoulSlots("2", 1), std::nullopt);
  EXPECT_EQ(raisedSoulSlots("2", 3), 3);
  EXPECT_EQ(raisedSoulSlots("", 1), 1);
  EXPECT_EQ(raisedSoulSlots(std::nullopt, 1), 1);
  EXPECT_EQ(raisedSoulSlots(std::nullopt, 0), std::nullopt);
}

TEST(TitleTables, TheOldLayoutMovesOnlyWhenNoServerHasAFolder) {
  EXPECT_TRUE(oldLayoutPresent({"localdb", "uuid"}, {"advChecks", "parties"}));
  EXPECT_FALSE(oldLayoutPresent({"localdb", "server_1"}, {"parties"}));
  // The advChecks table alone does not make an old layout; the first case also has parties.
  EXPECT_FALSE(oldLayoutPresent({"localdb"}, {"advChecks"}));
  EXPECT_FALSE(oldLayoutPresent({"uuid"}, {}));
}

TEST(DeveloperFiles, FileNamesAreQuotedSoNoNameEndsTheStatement) {
  EXPECT_EQ(sqlText("it's.png"), "'it''s.png'");
  // Both the backslash and the quote are doubled. MySQL by default reads a backslash as an escape,
  // so doubling only the quote would let the backslash consume one of the pair and the other end
  // the string.
  EXPECT_EQ(sqlText("a\\'); DROP TABLE loadfiles; --"), "'a\\\\''); DROP TABLE loadfiles; --'");
  const std::string statement = listingStatement({{.directory = "image/", .name = "o'brien.png"},
                                                  {.directory = "localdb/", .name = "heroMasters"},
                                                  {.directory = "sound/", .name = "hit.wav"}});
  // The fifth value differs by file: 6 for the image, 1 for the localdb table, 7 for the sound.
  EXPECT_NE(statement.find("(NULL, 'image/', 'o''brien.png', 1, 6, UNIX_TIMESTAMP())"), std::string::npos);
  EXPECT_NE(statement.find("'localdb/', 'heroMasters', 1, 1,"), std::string::npos);
  EXPECT_NE(statement.find("'sound/', 'hit.wav', 1, 7,"), std::string::npos);
  // A row whose unique key is already there gets a new modified time instead of failing the
  // insert.
  EXPECT_TRUE(statement.ends_with("ON DUPLICATE KEY UPDATE modified = VALUES(modified);"));
  EXPECT_EQ(purgeList({{.directory = "a/", .name = "b.png"}}, "http://h/"), "http://h/a/b.png\n");
}

}  // namespace
}  // namespace hm
