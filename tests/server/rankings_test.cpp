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

}  // namespace
}  // namespace hm::server
