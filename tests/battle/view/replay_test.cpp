// An arena battle against another player, fought to its end through the game and the local server in-process: it is
// recorded, its replay fetched from the server ends on the same step with the same HP for every unit and draws
// nothing afresh, and the opponent watching it sees it from his side with the outcome reversed.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "base/file_io.h"
#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_payloads.h"
#include "battle/view/battle_scene.h"
#include "core/game.h"
#include "core/net/wire_form.h"
#include "core/player.h"
#include "core/routes/battle.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/table_calls.h"
#include "platform/platform.h"
#include "server/local_server.h"
#include "startup/title_tables.h"

namespace hm {
namespace {

constexpr std::string_view kPlayerDevice = "REPLAY0A-AAAA-4BBB-8CCC-112233445566-1800000000";
constexpr std::string_view kVeteranDevice = "HARROWMERE-VETERAN-0000-0000-000000000001";

struct Ended {
  std::int64_t steps = 0;
  std::uint64_t hash = 0;
  Outcome outcome = Outcome::undecided;
  bool ownSideShown = true;
  std::int64_t freshDraws = 0;
  std::vector<double> hp;     // Every unit, by id.
  std::vector<Json> entries;  // What each unit was built from.
  std::optional<ReportFacts> facts;
};

class ArenaReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    Result<std::unique_ptr<App>> made = App::create({.dataDir = data.path()}, Screen::headless);
    ASSERT_TRUE(made) << made.error();
    app = std::move(*made);
    app->http().recording = true;
    ASSERT_TRUE(app->localServer());
  }

  std::string ask(std::string_view script, std::string_view payload, std::string_view device) {
    return app->localServer()->handle(script, escape(payload) + "=" + std::string(device));
  }
  int accountOf(std::string_view device) {
    const std::string key = escape(fmt::format(R"({{"oudid":"{}"}})", device));
    const Result<Json> row = Json::parse(
        ask("dbio.php", "type@first&findCase@load&table@ids&key@" + key + "&limit@1&offset@0&order@id ASC", device));
    return row ? (*row)["id"].integer(0) : 0;
  }
  void playAs(std::string_view device, int aid) {
    Game& game = app->game();
    game.session.udid = std::string(device);
    game.player.aid = aid;
  }

  // Enters the battle and plays it at the pace of the frames until it is decided.
  Ended fight(const BattleRequest& post) {
    Game& game = app->game();
    EXPECT_TRUE(game.scenes.setView(routes::mode_battle, post));
    Ended ended;
    bool running = false;
    for (int frame = 0; frame < 60 * 400; ++frame) {
      app->step();
      const auto* scene = dynamic_cast<const BattleScene*>(game.scenes.current());
      const Battle* battle = scene ? scene->battle() : nullptr;
      // The last battle stands, decided, until the fade has brought the new one in.
      if (battle && !battle->decided()) running = true;
      if (!running || !battle || !battle->decided()) continue;
      ended.steps = battle->steps();
      ended.hash = battle->hash();
      ended.outcome = battle->outcome();
      ended.ownSideShown = battle->setup.shownSideIsPlayer;
      ended.freshDraws = battle->draw.freshDraws();
      for (const auto& unit : battle->units) {
        ended.hp.push_back(unit->hp);
        ended.entries.push_back(writeUnitEntry(unit->entry));
      }
      ended.facts = reportFacts(*battle, 0);
      break;
    }
    return ended;
  }

  TemporaryFolder data;
  std::unique_ptr<App> app;
};

TEST_F(ArenaReplay, TheRecordReplaysToTheSameEndAndTheOpponentSeesItFromHisSide) {
  const std::string signUp = "findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" +
                             escape(fmt::format(R"({{"oudid":"{}"}})", kPlayerDevice)) + "&autoTime@false";
  ASSERT_EQ(ask("dbio.php", signUp, kPlayerDevice), "INSERT");
  const int me = accountOf(kPlayerDevice), veteran = accountOf(kVeteranDevice);
  ASSERT_GT(me, 0);
  ASSERT_GT(veteran, 0);
  ask("init.php", "proc@init&mid@" + std::to_string(me), kPlayerDevice);
  playAs(kPlayerDevice, me);
  Game& game = app->game();
  game.session.serverNo = 1;
  ASSERT_TRUE(ensureServerFolder(game.platform.files, 1));
  const Result<> opened = openDeviceTables(game.dbFiles, me);
  ASSERT_TRUE(opened) << opened.error();
  ASSERT_TRUE(game.db.execute("parties", "UPDATE parties SET arena = ? WHERE id = 1", {Json("10031,10032")}));

  const BattleRequest live{.mode = "arena", .cid = std::to_string(veteran), .endScene = routes::mode_home};
  const Ended fought = fight(live);
  ASSERT_NE(fought.outcome, Outcome::undecided);
  ASSERT_TRUE(fought.ownSideShown);

  // The start named the record; the record was saved once the wave stood.
  std::optional<double> logID;
  int saves = 0;
  for (const WatchedRequest& sent : app->http().takeRecord()) {
    if (sent.script == "arena.php" && sent.payload.starts_with("t@start") && sent.reply) {
      logID = (*Json::parse(*sent.reply))["logID"].number();
    }
    if (sent.script == "arena_replay.php" && sent.payload.starts_with("t@set")) ++saves;
  }
  ASSERT_TRUE(logID);
  EXPECT_EQ(saves, 1);

  // The result report carries the draws; the server joins them to the record.
  ReportFacts facts = *fought.facts;
  facts.logID = *logID;
  const BattleKind& arena = *battleKind("arena");
  const std::optional<std::string> report =
      fought.outcome == Outcome::won ? victoryPayload(arena, live, me, facts) : defeatPayload(arena, live, me, facts);
  ASSERT_TRUE(report);
  ASSERT_FALSE(facts.draws.empty());
  ASSERT_NE(ask("arena.php", *report, kPlayerDevice), "error");

  const BattleRequest replay{
      .mode = "arena_replay", .cid = "0", .endScene = routes::mode_home, .replayID = static_cast<std::int64_t>(*logID)};
  const Ended mine = fight(replay);
  EXPECT_EQ(mine.steps, fought.steps);
  EXPECT_EQ(mine.hash, fought.hash);
  EXPECT_EQ(mine.hp, fought.hp);
  EXPECT_EQ(mine.entries, fought.entries);
  EXPECT_EQ(mine.outcome, fought.outcome);
  EXPECT_TRUE(mine.ownSideShown);
  EXPECT_EQ(mine.freshDraws, 0);

  playAs(kVeteranDevice, veteran);
  const Ended theirs = fight(replay);
  EXPECT_EQ(theirs.steps, fought.steps);
  EXPECT_EQ(theirs.hp, fought.hp);
  EXPECT_EQ(theirs.entries, fought.entries);
  EXPECT_FALSE(theirs.ownSideShown);
  EXPECT_EQ(theirs.outcome, fought.outcome == Outcome::won ? Outcome::lost : Outcome::won);
  EXPECT_EQ(theirs.freshDraws, 0);
}

}  // namespace
}  // namespace hm
