// The home screen's greetings and the rankings on the server: news pages, the survey offer, gift codes that grant
// once, the review answer, the rename's price, and the rankings with the profiles they open.
#include <SQLiteCpp/Database.h>

#include <functional>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Signs up a player before each test and keeps its id for the requests. The base set-up has to run
// first, because the sign-up already talks to the server it prepares.
class ArrivalScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  // Kept as text because it is joined straight into payloads and SQL statements.
  std::string mid;
};

TEST_F(ArrivalScripts, NewsListTheirItemsAndServeEachPage) {
  const Json list = askJson("news.php", "t@check&mid@" + mid);
  ASSERT_EQ(list.size(), 3u);
  const Json page = askJson("news.php", "t@info&mid@" + mid + "&id@3");
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page.at(0)["img"].text(""), "image/document/news/festival.png");
  // An id outside the news is answered with a text containing "error"; only that word is checked,
  // not the whole reply.
  EXPECT_NE(ask("news.php", "t@info&mid@" + mid + "&id@99").find("error"), std::string::npos);
}

// A player of the traditional script reads the news, the tips and the guild names in it, not in the simplified one.
TEST_F(ArrivalScripts, GreetingsAndGuildNamesComeInTheLanguageAskedFor) {
  {
    // The row is edited behind the server's back, and the inner scope closes this connection
    // before the next request reads the player.
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET country = 0 WHERE mid = " + mid);
  }
  // The argument is appended to the payload as it stands, so it must bring its own "&", and an
  // empty one sends no lang field at all.
  const auto newsTitle = [&](const std::string& lang) {
    return askJson("news.php", "t@check&mid@" + mid + lang).at(0)["title"].text("");
  };
  const auto firstTip = [&](const std::string& lang) {
    return askJson("home.php", "t@check&mid@" + mid + "&device@Google" + lang)["tips"].at(0).text("");
  };
  const auto firstGuild = [&](const std::string& lang) {
    return askJson("ranking.php", "t@gvg&mid@" + mid + "&mode@11" + lang)["list"].at(0)["name"].text("");
  };
  // Each lambda has its own type, so they are wrapped in std::function to share one list.
  for (const auto& read : {std::function<std::string(const std::string&)>(newsTitle),
                           std::function<std::string(const std::string&)>(firstTip),
                           std::function<std::string(const std::string&)>(firstGuild)}) {
    EXPECT_NE(read("&lang@zHt"), read("&lang@zHs"));
    // Without a lang field the reply matches the zHs one, so that is the default for this player.
    EXPECT_EQ(read(""), read("&lang@zHs"));
  }
}

TEST_F(ArrivalScripts, TheSurveyIsOfferedFromItsLevelInThePlayersLanguage) {
  // Asks the server afresh on each call, so the status read after the level is changed sees the
  // new row.
  const auto status = [&] { return askJson("home.php", "t@check&mid@" + mid + "&device@Google"); };
  // No offer is an explicit id of -1. The fallback of 0 matches neither this nor the offered id of
  // 1, so a missing field fails both checks.
  EXPECT_EQ(status()["enquete"]["id"].integer(0), -1);
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET lv = 10 WHERE mid = " + mid);
  }
  const Json offered = status()["enquete"];
  EXPECT_EQ(offered["id"].integer(0), 1);
  EXPECT_FALSE(offered["title"].text("").empty());
}

TEST_F(ArrivalScripts, AGiftCodeGrantsOnceAndAOneAccountCodeServesOnlyTheFirst) {
  const Json first = askJson("serial.php", "t@get&mid@" + mid + "&code@lantern2025");
  // The code is sent in lower case here and in capitals next, and the second is answered
  // "already": codes match whatever their case, and one player is paid once.
  EXPECT_EQ(first["gem"].integer(), 200);
  EXPECT_EQ(ask("serial.php", "t@get&mid@" + mid + "&code@LANTERN2025"), "already");
  EXPECT_EQ(ask("serial.php", "t@get&mid@" + mid + "&code@NOSUCH"), "nocode");
  askJson("serial.php", "t@get&mid@" + mid + "&code@FIRSTLIGHT");
  const std::string other = std::to_string(signUp("second-device"));
  // The same code gets a different answer by who asks: "already" for a player who has used it,
  // "once" for another account when the code serves a single one. The last argument makes the
  // request come from the second player's device.
  EXPECT_EQ(ask("serial.php", "t@get&mid@" + other + "&code@FIRSTLIGHT", "second-device"), "once");
}

TEST_F(ArrivalScripts, ARenameCostsGemsAndRefusesTheSameName) {
  // The first name is set through init.php, so that the next request has a current name to repeat.
  askJson("init.php", "proc@changeName&mid@" + mid + "&name@Rio");
  EXPECT_EQ(ask("getPlayerData.php", "proc@changeName&mid@" + mid + "&name@Rio"), "same");
  const Json renamed = askJson("getPlayerData.php", "proc@changeName&mid@" + mid + "&name@Mira");
  EXPECT_EQ(renamed["afterName"].text(""), "Mira");
  // The change to Mira leaves no gems, which is what makes the following one, to Ida, fail with
  // "gem".
  EXPECT_EQ(renamed["afterGem"].integer(), 0);
  EXPECT_EQ(ask("getPlayerData.php", "proc@changeName&mid@" + mid + "&name@Ida"), "gem");
}

TEST_F(ArrivalScripts, RankingsListThePlayersWithATeamAndOpenTheirProfiles) {
  const Json arena = askJson("ranking.php", "t@arena&mid@" + mid + "&mode@2");
  ASSERT_GT(arena["list"].size(), 3u);
  // The new player has no defence team and so no place.
  EXPECT_EQ(arena["mydata"]["myrank"].integer(), 0);
  const std::string top = arena["list"].at(0)["mid"].text("");
  const Json profile = askJson("getEnemyData.php", "t@ranking&mid@" + mid + "&eid@" + top);
  // The profile opened is that of the first player listed, so its rank has to agree with the list:
  // mid is the one asking, eid the one looked at.
  EXPECT_EQ(profile["myrank"].integer(), 1);
  EXPECT_GT(profile["heros"].size(), 0u);
  // Both profiles carry the player's wins, which the popup shows above the power.
  EXPECT_TRUE(profile.has("arenaWin"));
  const Json grand = askJson("getEnemyData.php", "t@grandrank&mid@" + mid + "&eid@" + top);
  // The grand profile nests its teams under list, unlike the arena one with its heros at the top
  // level.
  EXPECT_TRUE(grand["list"].has("team1"));
  EXPECT_TRUE(grand.has("garenaWin"));
  const Json guilds = askJson("ranking.php", "t@gvg&mid@" + mid + "&mode@11");
  ASSERT_GT(guilds["list"].size(), 0u);
  const Json guild = askJson("ranking.php", "t@guildInfo&mid@" + mid + "&gid@" + guilds["list"].at(0)["id"].text(""));
  // The guild's page is checked against the list in the same way: the first entry must report rank
  // 1.
  EXPECT_EQ(guild["rankGvG"].integer(), 1);
  // Mode 2 is served above, while a mode the arena ranking does not know is refused rather than
  // answered with an empty list.
  EXPECT_NE(ask("ranking.php", "t@arena&mid@" + mid + "&mode@7").find("error"), std::string::npos);
}

}  // namespace
}  // namespace hm::server
