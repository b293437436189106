// The arena's rankings on the server: every player with a defence team is ranked, the strongest first by power and
// the highest first by level; an account without a team has no place.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class Rankings : public ServerTest {};

TEST_F(Rankings, EveryPlayerWithATeamIsRankedInOrder) {
  const std::string me = std::to_string(signUp());
  int teams = 0;
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement count(state,
                            "SELECT COUNT(DISTINCT mid) FROM parties WHERE kind IN ('arena', 'arenaDefense')"
                            " AND TRIM(heroes) != ''");
    ASSERT_TRUE(count.executeStep());
    teams = count.getColumn(0).getInt();
  }
  // More players than one, so the list reads many teams in one ask.
  ASSERT_GT(teams, 2);
  const Json byLevel = askJson("ranking.php", "t@arena&mid@" + me + "&mode@1");
  const Json byPower = askJson("ranking.php", "t@arena&mid@" + me + "&mode@2");
  const std::size_t shown = std::min<std::size_t>(static_cast<std::size_t>(teams), 50);
  ASSERT_EQ(byLevel["list"].size(), shown);
  ASSERT_EQ(byPower["list"].size(), shown);
  for (std::size_t i = 1; i < shown; ++i) {
    EXPECT_GE(byLevel["list"].at(i - 1)["lv"].integer(0), byLevel["list"].at(i)["lv"].integer(0)) << i;
  }
  // A new account has set no defence team, so it has no place.
  EXPECT_EQ(byPower["mydata"]["myrank"].integer(-1), 0);
}

// The state's first making counts every account, so the first ranking asked for counts none again.
TEST_F(Rankings, ANewStateHoldsEveryAccountCountedAlready) {
  SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
  const auto count = [&state](const char* table) {
    SQLite::Statement query(state, std::string("SELECT COUNT(*) FROM ") + table);
    return query.executeStep() ? query.getColumn(0).getInt() : -1;
  };
  EXPECT_GT(count("players"), 2);
  EXPECT_EQ(count("standings"), count("players"));
  EXPECT_EQ(count("standings_stale"), 0);
}

// The rankings keep their order between asks and follow every change of a team, a hero or a level, whoever writes
// it, also past a request that was refused and rolled back; the orders agree with a count made afresh.
TEST_F(Rankings, FollowEveryChangeOfATeamBetweenAsks) {
  const std::string first = std::to_string(signUp());
  const std::string second = std::to_string(signUp(kOtherDevice));
  for (const auto& [mid, device] : {std::pair{first, kDevice}, std::pair{second, kOtherDevice}}) {
    exec("INSERT OR REPLACE INTO heroes (mid, no, lv) VALUES (" + mid + ", 10031, 1)");
    ASSERT_NE(ask("party.php", "proc@save&mid@" + mid + "&type@arenaDefense&data@10031", device), "error");
  }
  const auto place = [&](const std::string& mid, std::string_view device, std::string_view mode = "2") {
    return askJson("ranking.php", "t@arena&mid@" + mid + "&mode@" + std::string(mode), device)["mydata"]["myrank"]
        .integer(-1);
  };
  // As strong: the older account first.
  const int firstPlace = place(first, kDevice);
  ASSERT_GT(firstPlace, 0);
  EXPECT_EQ(place(second, kOtherDevice), firstPlace + 1);
  // The second's hero grows past the first's, written straight into the state.
  exec("UPDATE heroes SET lv = 60, rank = 5, color = 10 WHERE mid = " + second + " AND no = 10031");
  EXPECT_LT(place(second, kOtherDevice), place(first, kDevice));
  // A refusal between two asks changes nothing.
  EXPECT_EQ(ask("ranking.php", "t@arena&mid@" + first + "&mode@9"), "error");
  EXPECT_LT(place(second, kOtherDevice), place(first, kDevice));
  const Json profile = askJson("getEnemyData.php", "t@ranking&mid@" + first + "&eid@" + second);
  EXPECT_EQ(profile["myrank"].integer(0), place(second, kOtherDevice));
  // By level, a higher level goes first whatever the power.
  exec("UPDATE players SET lv = 99 WHERE mid = " + first);
  EXPECT_EQ(place(first, kDevice, "1"), 1);
  // Without a team there is no place.
  exec("DELETE FROM parties WHERE mid = " + second);
  EXPECT_EQ(place(second, kOtherDevice), 0);
  EXPECT_EQ(ask("getEnemyData.php", "t@ranking&mid@" + first + "&eid@" + second), "error");
  // The list after all of it is the order a fresh server counts from the same state.
  const Json kept = askJson("ranking.php", "t@arena&mid@" + first + "&mode@2");
  exec("DROP TABLE standings");
  reopen();
  EXPECT_EQ(askJson("ranking.php", "t@arena&mid@" + first + "&mode@2"), kept);
}

}  // namespace
}  // namespace hm::server
