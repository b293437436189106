// A battle's result reports: which replies count, the retries and the way to the title, a
// reply that comes after the player left, and what a clear grants to the wallet and the tables.
#include <gtest/gtest.h>

#include "battle/exchange/clear_rewards.h"
#include "battle/exchange/result_report.h"
#include "core/frame/game_fixture.h"
#include "core/net/request_layer.h"
#include "core/player.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "core/store/local_tables.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"

namespace hm {
namespace {

// How strict the check is depends on the reading. A victory needs a JSON object that reports no
// error, since rewards are read from it. A plain defeat takes even an empty body but not MISS, a
// defeat whose record is needed refuses a bare OK, and a loss event takes OK but neither an empty
// body nor null.
TEST(ResultPayloads, WhichRepliesCount) {
  const struct {
    ReportReading reading;
    std::string reply;
    bool taken;
  } cases[] = {
      {ReportReading::victory, R"({"stamina": 3, "money": 10})", true},
      {ReportReading::victory, "", false},
      {ReportReading::victory, "OK", false},
      {ReportReading::victory, R"({"result": "error"})", false},
      {ReportReading::defeat, "", true},  // An empty reply that came is a delivered report.
      {ReportReading::defeat, "OK", true},
      {ReportReading::defeat, "MISS", false},
      {ReportReading::defeatRecord, "OK", false},
      {ReportReading::defeatRecord, R"({"next": 2})", true},
      {ReportReading::lossEvent, "", false},
      {ReportReading::lossEvent, "null", false},
      {ReportReading::lossEvent, "OK", true},
  };
  for (const auto& c : cases) EXPECT_EQ(reportTaken(c.reading, c.reply), c.taken) << c.reply;
}

// Drives one ResultReport at a time against scripted HTTP answers. accepted collects the replies
// that counted and shown counts how often the report let the screen go on, so a test can tell a
// delivered report from one that failed.
class ResultReportTest : public test::GameTest {
 protected:
  ResultReportTest() {
    enter(routes::mode_home);
    game->player.aid = 7;
    game->player.wallet = {.money = 100, .gem = 5, .stamina = 20, .staminaMax = 30};
  }

  // Sends a report from the current visit and runs until nothing is out or a notice stands.
  void report(std::string payload, ReportOptions options) {
    // Held in a member because replies and resends arrive in later frames, after this helper has
    // returned.
    sender = std::make_unique<ResultReport>(*game, game->scenes.current()->visit());
    // The first callback takes a reply that counts; the second lets the screen go on and depends
    // on the visit given above.
    sender->send(
        "campaign_main.php", std::move(payload), std::move(options),
        [this](const std::string& reply) { accepted.push_back(reply); }, [this] { ++shown; });
    step(20);
  }
  // Closes the notice on screen, which sends again.
  void closeNotice() {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(game->kit.messageOpen());
    // A tap is a began and an ended with the same id and a frame between them. Each tap takes a
    // new id, which the second event repeats.
    platform->touch({.phase = TouchPhase::began, .x = 160, .y = 240, .xStart = 160, .yStart = 240, .id = ++touch});
    step();
    platform->touch({.phase = TouchPhase::ended, .x = 160, .y = 240, .xStart = 160, .yStart = 240, .id = touch});
    step(30);
  }

  std::unique_ptr<ResultReport> sender;
  std::vector<std::string> accepted;
  int shown = 0;
  std::int64_t touch = 0;
};

TEST_F(ResultReportTest, FiveFailedReportsLeadToTheTitleWithNothingGranted) {
  http->answer = [](const HttpRequest&) { return test::ScriptedHttp::reply("MISS"); };
  report("t@clear&mid@7&cid@1", {.reading = ReportReading::victory});
  // The first report is already out, and each closed notice sends one more. With a limit of 5 the
  // loop closes four notices, which makes five sends and brings the count to the limit.
  for (int failure = 1; failure < resultCountMax; ++failure) {
    EXPECT_EQ(sender->resultCount(), failure);
    closeNotice();
  }
  EXPECT_EQ(sender->resultCount(), resultCountMax);
  EXPECT_EQ(sentTo("campaign_main.php").size(), 5u);
  // At the limit, closing the notice leads to the title instead of sending, so the number of sends
  // stays at 5.
  closeNotice();
  settle();
  EXPECT_TRUE(log.has("init mode_title"));
  EXPECT_EQ(sentTo("campaign_main.php").size(), 5u);
  EXPECT_TRUE(accepted.empty());
  EXPECT_FALSE(sender->resultFlag());
}

TEST_F(ResultReportTest, ADefeatReportLostOnTheNetworkIsSentAgainAndAnEmptyReplyCounts) {
  // Counts single tries on the network, not reports. The answer changes once the first report has
  // used up its kGameSends tries, and all of those together raise resultCount by just 1.
  int sends = 0;
  http->answer = [&sends](const HttpRequest&) {
    ++sends;
    // Every try of the first report fails on the network; the resend brings an empty body.
    return sends <= kGameSends ? test::ScriptedHttp::deadNetwork() : test::ScriptedHttp::reply("");
  };
  report("t@lose&mid@7&eid@3&lid@0&random@", {.reading = ReportReading::defeat});
  http->settle();
  step(20);
  EXPECT_FALSE(sender->resultFlag());
  EXPECT_EQ(sender->resultCount(), 1);
  closeNotice();
  http->settle();
  step(5);
  EXPECT_TRUE(sender->resultFlag());
  EXPECT_EQ(shown, 1);
}

TEST_F(ResultReportTest, AClearReplyAfterThePlayerLeftStillReachesTheWalletButNotTheScreen) {
  http->answer = [](const HttpRequest&) { return test::ScriptedHttp::reply(R"({"stamina": 12, "money": 250})"); };
  // A lifetime of its own takes the place of the scene's visit, so the test can end it while the
  // scene itself stays. It has to end after the send and before the next step, which delivers the
  // reply.
  Lifetime visit(platform->lifetimes);
  sender = std::make_unique<ResultReport>(*game, visit.id());
  sender->send(
      "campaign_main.php", "t@clear", {},
      [this](const std::string& reply) {
        if (auto result = readClearResult(reply)) applyWallet(game->player, *result);
      },
      [this] { ++shown; });
  visit.end();  // The player leaves before the reply comes.
  step(5);
  // Rewards belong in the first callback for this reason: it ran although the visit was over,
  // while the second one did not.
  EXPECT_EQ(game->player.wallet.money, 250);
  EXPECT_EQ(game->player.wallet.stamina, 12);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(game->kit.messageOpen());
}

// Runs replies through the same two steps as a finished battle, reading and then applying, and
// looks at the tables, the wallet and the returned effects. Account 7 starts with hero 10001 at
// level 3 and the souls 30002 and 30003 at levels 2 and 3.
class ClearRewardsTest : public test::GameTest {
 protected:
  ClearRewardsTest() {
    // Set before the folders and tables, since the server's tables live under server_1.
    game->session.serverNo = 1;
    EXPECT_TRUE(platform->files.makeFolder(Folder::documents, "server_1"));
    EXPECT_TRUE(platform->files.makeFolder(Folder::documents, "server_1/dbdata"));
    for (OwnedTable table : {OwnedTable::items, OwnedTable::heroes, OwnedTable::dragonSouls})
      EXPECT_TRUE(openOwnedTable(game->dbFiles, table));
    // The owned tables are ready for rows once opened; this one gets its columns by hand.
    EXPECT_TRUE(game->dbFiles.open("tutoChecks", TableHome::server));
    EXPECT_TRUE(
        game->db.execute("tutoChecks", "CREATE TABLE tutoChecks (id INTEGER PRIMARY KEY, no INTEGER, flag INTEGER)"));
    EXPECT_TRUE(game->db.execute("heroes", "INSERT INTO heroes (mid, no, lv, rank, color) VALUES (7, 10001, 3, 1, 1)"));
    EXPECT_TRUE(game->db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (7, 30002, 2, 0)"));
    EXPECT_TRUE(game->db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (7, 30003, 3, 0)"));
    game->player.wallet = {.money = 100, .stamina = 20, .staminaMax = 30};
  }
  ClearEffects apply(std::string_view reply, ClearContext battle) {
    const std::optional<ClearResult> result = readClearResult(reply);
    EXPECT_TRUE(result) << reply;
    return applyClearResult(game->player, game->db, game->keys, *result, battle);
  }
  bool marked(int no) {
    // The query gives a result that holds an optional row, so both layers have to be there. A row
    // counts as a mark whatever its flag says.
    const auto found = game->db.selectOne({.table = "tutoChecks", .where = {{"no = ?", {no}}}});
    return found && found->has_value();
  }
  Json row(std::string_view table, int no) {
    // A missing row becomes a null value, so a lookup in it falls back to 0 and the expectation
    // fails with a readable number.
    const auto found = game->db.selectOne({.table = std::string(table), .where = {{"no = ?", {no}}}});
    return found && *found ? **found : Json();
  }
};

TEST_F(ClearRewardsTest, SoulsHeroesLevelsRankUpAndItemsGoToTheTables) {
  // The souls cover four cases: 30001 gains quantity alone, 30002 goes from level 2 to 3, 30003
  // stays at 3, and 30004 goes from 0 to 1 and is new. Hero 10001 is already owned, 10006 is not,
  // and 10099 gets a level without being owned.
  const ClearEffects effects = apply(
      R"({"money": 900, "DSoul": [{"no": 30001, "blv": 0, "alv": 0, "aqty": 3}, {"no": 30002, "blv": 2, "alv": 3, "aqty": 0},
                     {"no": 30003, "blv": 3, "alv": 3, "aqty": 1}, {"no": 30004, "blv": 0, "alv": 1, "aqty": 0}],
          "Hero": [{"no": 10001, "new": 1, "rank": 1, "color": 1}, {"no": 10006, "new": 1, "rank": 2, "color": 1, "power": 80}],
          "herolv": {"10001": {"aLv": 4, "aexp": 12, "power": 55}, "10099": {"aLv": 9}},
          "heroRankUp": {"hero": 10001, "useInfo": 20, "rank": 2, "apower": 70},
          "heroQuest": [{"no": 5}], "newQuest": [{"type": 2, "no": 8}, {"type": 6, "no": 9}]})",
      {.aid = 7, .campaign = true, .cid = 3, .items = {{1001, 2}}});
  // Stamina was left out: it keeps its value.
  EXPECT_EQ(game->player.wallet.stamina, 20);
  EXPECT_EQ(game->player.wallet.money, 900);
  // The items come from the battle's own context; the reply names none.
  EXPECT_EQ(row("items", 1001)["qty"].integer(0), 2);
  EXPECT_EQ(row("dragonSouls", 30001)["qty"].integer(0), 3);
  EXPECT_EQ(row("dragonSouls", 30002)["lv"].integer(0), 3);
  // One group each for souls, opened campaigns and quests. Souls without a level change are not
  // announced, and of the two new quests the one of type 6 is, while the one of type 2 is not.
  ASSERT_EQ(effects.announcements.size(), 3u);
  EXPECT_EQ(effects.announcements[0], (std::vector<std::string>{"dslvup_30002_3", "dsnew_30004_1"}));
  EXPECT_EQ(effects.announcements[1], std::vector<std::string>{"campopen_5"});
  EXPECT_EQ(effects.announcements[2], std::vector<std::string>{"subQuest_9"});
  // The owned hero is neither added again nor presented as new; its rank-up is.
  ASSERT_EQ(effects.staging.size(), 2u);
  EXPECT_EQ(effects.staging[0].no, HeroId(10006));
  EXPECT_EQ(effects.staging[1].type, StagingKind::rankUp);
  EXPECT_EQ(row("heroes", 10001)["lv"].integer(0), 4);
  EXPECT_EQ(row("heroes", 10001)["rank"].integer(0), 2);
  // The level entry brings power 55 and the rank-up 70, and the rank-up's value has to be the one
  // that stays.
  EXPECT_EQ(row("heroes", 10001)["power"].integer(0), 70);
  EXPECT_EQ(row("heroes", 10006)["power"].integer(0), 80);
  EXPECT_TRUE(effects.rankUpResult);
}

TEST_F(ClearRewardsTest, FirstClearsOfTheirStagesMarkOnlyInTheCampaign) {
  // Beating the player numbered 17 in the arena opens nothing.
  ClearEffects arena = apply(R"({"money": 1})", {.aid = 7, .campaign = false, .cid = 17, .arena = true});
  // In the arena cid is an opponent's number, so 17 must not be taken for stage 17.
  EXPECT_FALSE(arena.homeInstead);
  EXPECT_FALSE(marked(300));
  ClearEffects first = apply(R"({"money": 1})", {.aid = 7, .campaign = true, .cid = 17});
  EXPECT_TRUE(first.homeInstead);
  EXPECT_EQ(first.announcements.back(), std::vector<std::string>{"arena"});
  // The same clear a second time no longer sends the player home, so the first one must have left
  // its mark in the store.
  EXPECT_FALSE(apply(R"({"money": 1})", {.aid = 7, .campaign = true, .cid = 17}).homeInstead);
  apply(R"({"money": 1})", {.aid = 7, .campaign = true, .cid = 42});
  EXPECT_TRUE(marked(100) && marked(101));

  // Stage 171 outside the campaign must not set the number, while stage 276 within it sets "2".
  // Once "3" is stored, clearing 171 leaves it alone, so an earlier stage cannot lower what was
  // reached.
  apply(R"({"money": 1})", {.aid = 7, .campaign = false, .cid = 171});
  EXPECT_NE(game->keys.dataLoadSys("dragonSoulNum", KeyScope::perServer), "1");
  apply(R"({"money": 1})", {.aid = 7, .campaign = true, .cid = 276});
  EXPECT_EQ(game->keys.dataLoadSys("dragonSoulNum", KeyScope::perServer), "2");
  ASSERT_TRUE(game->keys.dataSaveSys("dragonSoulNum", "3", KeyScope::perServer));
  apply(R"({"money": 1})", {.aid = 7, .campaign = true, .cid = 171});
  EXPECT_EQ(game->keys.dataLoadSys("dragonSoulNum", KeyScope::perServer), "3");
}

TEST_F(ClearRewardsTest, TheGrandArenaNamesTheNextTeamOrItsEnd) {
  // The field next has two forms: a number names the next team, and the text "win" ends the grand
  // arena.
  EXPECT_EQ(apply(R"({"money": 1, "next": 2})", {.grandArena = true}).nextGrandWave, 2);
  EXPECT_TRUE(apply(R"({"money": 1, "next": "win"})", {.grandArena = true}).grandArenaWon);
}

}  // namespace
}  // namespace hm
