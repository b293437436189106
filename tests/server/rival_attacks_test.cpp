// Rivals attack a saved defence on the server's clock. Each attack is a fight of the simulation kept as a record;
// watched by the defender the record replays, from the attacker's side, to the very end the server saw, and a won
// grand-arena match moves the challenger past the defender on the ladder.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "replay_fixture.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

constexpr std::int64_t kEvery = 14400;  // the world's attack interval

class RivalAttacks : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + me);
  }

  Json arenaLog() { return askJson("arena.php", "t@log&mid@" + me)["list"]; }

  // Replays a record as the defender watches it; true when the shown side, his, won.
  bool defenderWinsReplay(std::int64_t id) {
    const Json start = askJson("arena_replay.php", "t@get&mid@" + me + "&id@" + std::to_string(id));
    EXPECT_NE(start["mid"].text(""), me);  // the record is the attacker's
    return replayer.shownSideWins(start, false);
  }

  std::string me;
  RecordReplayer replayer;
};

TEST_F(RivalAttacks, AnArenaDefenceIsFoughtOnTheClockAndItsRecordReplaysToTheSameEnd) {
  // Without a defence nobody comes.
  askJson("arena.php", "t@check&mid@" + me);
  server->advanceClock(3 * kEvery);
  EXPECT_TRUE(arenaLog().items().empty());

  ASSERT_EQ(askJson("party.php", "proc@save&mid@" + me + "&type@arenaDefense&data@10031,10032")["result"].text(""),
            "ok");
  askJson("arena.php", "t@check&mid@" + me);  // the clock starts at the first look
  server->advanceClock(kEvery - 1);
  EXPECT_TRUE(arenaLog().items().empty());
  server->advanceClock(1);
  Json log = arenaLog();
  ASSERT_EQ(log.items().size(), 1u);
  EXPECT_EQ(log.at(0)["attack"].integer(-1), 0);
  EXPECT_GE(log.at(0)["eid"].integer(0), 900001);

  // A long absence brings the latest two; the home screen flags them until the log is read.
  server->advanceClock(10 * kEvery);
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + me)["arena"]["flag"].integer(0), 1);
  log = arenaLog();
  ASSERT_EQ(log.items().size(), 3u);
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + me)["arena"]["flag"].integer(-1), 0);
  for (const Json& fight : log.items()) {
    EXPECT_EQ(defenderWinsReplay(fight["id"].int64(0)), fight["win"].integer(-1) == 1) << fight.dump();
  }
}

TEST_F(RivalAttacks, AChallengerWhoWinsTheGrandMatchTakesTheDefendersPlace) {
  const Json heroes = askJson("heropage.php", "proc@allhero&mid@" + me);
  ASSERT_GE(heroes.size(), 2u);
  const std::string first = heroes.at(0)["no"].isText() ? heroes.at(0)["no"].text("") : heroes.at(0)["no"].dump();
  const std::string second = heroes.at(1)["no"].isText() ? heroes.at(1)["no"].text("") : heroes.at(1)["no"].dump();
  ASSERT_EQ(
      askJson("grandArena.php", "t@partySave&mid@" + me + "&party@" + first + "/" + second + "/&ds@//")["result"].text(
          ""),
      "ok");
  const int foot = askJson("grandArena.php", "t@check&mid@" + me)["gmyrank"].integer(0);
  ASSERT_GT(foot, 1);
  {
    // The player stands on top, so that every challenger comes from below.
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE grand_ladder SET place = place + 1 WHERE place < " + std::to_string(foot));
    state.exec("UPDATE grand_ladder SET place = 1 WHERE mid = " + me);
  }
  server->advanceClock(kEvery);
  const Json status = askJson("grandArena.php", "t@check&mid@" + me);
  EXPECT_EQ(status["replayLog"].integer(0), 1);
  const Json rows = askJson("grandArena.php", "t@replay&mid@" + me)["replay"];
  // The empty third team is not fought: one match of two waves, the second wave's row first.
  ASSERT_EQ(rows.items().size(), 2u);
  EXPECT_EQ(rows.at(0)["wave"].integer(0), 2);
  EXPECT_EQ(rows.at(1)["wave"].integer(0), 1);
  int challengerWins = 0;
  for (const Json& row : rows.items()) {
    EXPECT_EQ(row["eid"].text(""), me);
    EXPECT_EQ(row["mid"].integer(0), rows.at(0)["mid"].integer(-1));
    const bool defended = row["winid"].text("") == me;
    EXPECT_EQ(defenderWinsReplay(row["id"].int64(0)), defended);
    if (!defended) ++challengerWins;
  }
  const int place = askJson("grandArena.php", "t@check&mid@" + me)["gmyrank"].integer(0);
  if (challengerWins == 2) {
    EXPECT_EQ(place, 2);
    EXPECT_GT(rows.at(0)["rankUp"].integer(0), 0);  // the places the challenger gained
  } else {
    EXPECT_EQ(place, 1);
    EXPECT_EQ(rows.at(0)["rankUp"].integer(-1), 0);
  }
}

}  // namespace
}  // namespace hm::server
