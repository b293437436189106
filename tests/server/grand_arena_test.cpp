// The grand arena on the server: a match won climbs the ladder and starts the pause, the pause and the day's
// matches refuse a new match until gems end the one or buy the other, coins accrue by the hour, and the log lists
// each wave of a match from both sides.
#include <SQLiteCpp/Database.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class GrandArena : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
  }
  void setWallet(std::int64_t gem, int vip = 0) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("UPDATE players SET gem = " + std::to_string(gem) + ", vipLevel = " + std::to_string(vip) +
               " WHERE mid = " + me);
  }
  Json status() { return askJson("grandArena.php", "t@check&mid@" + me); }
  // One wave against `rival`: won waves report a clear, lost ones a loss; the last wave's word comes back.
  std::string wave(const std::string& rival, int n, bool won) {
    const Result<Json> start =
        Json::parse(ask("grandArena.php", "t@start&mid@" + me + "&eid@" + rival + "&wave@" + std::to_string(n)));
    if (!start || !start->has("logID")) return "refused";
    const std::string id = std::to_string((*start)["logID"].int64(0));
    const Json end = won ? askJson("grandArena.php", "t@clear&mid@" + me + "&cid@" + rival + "&random@1,2")
                         : askJson("grandArena.php", "t@lose&mid@" + me + "&eid@" + rival + "&lid@" + id + "&random@3");
    return end["next"].isText() ? end["next"].text("") : end["next"].dump();
  }
  std::string me;
};

TEST_F(GrandArena, AMatchWonByTwoWavesClimbsTheLadderAndStartsThePause) {
  const Json before = status();
  const int foot = before["gmyrank"].integer(0);
  EXPECT_GT(foot, 50);
  EXPECT_EQ(before["btCnt"].integer(), 0);
  EXPECT_FALSE(before.has("cool"));
  const Json list = askJson("grandArena.php", "t@select&mid@" + me)["list"];
  ASSERT_EQ(list.size(), 3u);
  const std::string rival = list.at(0)["mid"].dump();
  const int theirs = list.at(0)["gmyrank"].integer(0);
  EXPECT_LT(theirs, foot);
  EXPECT_EQ(list.at(0)["party"]["team3"].size(), list.at(0)["party"]["team1"].size());

  EXPECT_EQ(wave(rival, 1, true), "2");
  EXPECT_EQ(wave(rival, 2, true), "3");
  // Two of three won: the match is won although its last wave was lost.
  EXPECT_EQ(wave(rival, 3, false), "win");
  const Json after = status();
  EXPECT_EQ(after["gmyrank"].integer(), theirs);
  EXPECT_EQ(after["btCnt"].integer(), 1);
  EXPECT_EQ(after["cool"].integer(), 600);

  // The log: three rows of the match, the last carrying the places won; the rival sees it too.
  const Json log = askJson("grandArena.php", "t@replay&mid@" + me)["replay"];
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log.at(0)["wave"].integer(), 3);
  EXPECT_EQ(log.at(0)["rankUp"].integer(), foot - theirs);
  EXPECT_EQ(log.at(0)["winid"].dump(), rival);
  EXPECT_EQ(log.at(2)["winid"].dump(), me);
}

TEST_F(GrandArena, ThePauseAndTheDaysMatchesRefuseUntilGemsBuyThemOff) {
  const int foot = status()["gmyrank"].integer(0);
  const std::string rival = askJson("grandArena.php", "t@select&mid@" + me)["list"].at(0)["mid"].dump();
  for (int n = 1; n <= 3; ++n) wave(rival, n, false);
  // A lost match moves nobody, and still counts and pauses.
  EXPECT_EQ(status()["gmyrank"].integer(), foot);
  EXPECT_EQ(wave(rival, 1, true), "refused");
  // Below its VIP level the pause cannot be bought off.
  EXPECT_EQ(ask("grandArena.php", "t@cool&p@check&mid@" + me), "chanceover");
  EXPECT_EQ(status()["vipCool"].integer(), 2);
  setWallet(5, 2);
  const Json offer = askJson("grandArena.php", "t@cool&p@check&mid@" + me);
  EXPECT_EQ(offer["useGem"].integer(), 20);
  EXPECT_EQ(ask("grandArena.php", "t@cool&p@buy&mid@" + me), "error");
  setWallet(100, 2);
  EXPECT_EQ(askJson("grandArena.php", "t@cool&p@buy&mid@" + me)["gem"].integer(), 80);
  EXPECT_FALSE(status().has("cool"));
  // Nothing left to buy off.
  EXPECT_EQ(ask("grandArena.php", "t@cool&p@check&mid@" + me), "chanceover");

  // The pause passes with the clock too; the day's five matches end the matches.
  for (int match = 2; match <= 5; ++match) {
    server->advanceClock(601);
    for (int n = 1; n <= 3; ++n) wave(rival, n, false);
  }
  server->advanceClock(601);
  EXPECT_EQ(status()["btCnt"].integer(), status()["btCntMax"].integer());
  EXPECT_EQ(wave(rival, 1, true), "refused");
  const Json more = askJson("grandArena.php", "t@cnt&p@check&mid@" + me);
  EXPECT_EQ(more["useGem"].integer(), 50);
  EXPECT_EQ(more["maxCnt"].integer(), 5);
  EXPECT_EQ(askJson("grandArena.php", "t@cnt&p@buy&mid@" + me)["gem"].integer(), 30);
  EXPECT_EQ(status()["btCntMax"].integer(), 10);
  EXPECT_EQ(wave(rival, 1, true), "2");
}

TEST_F(GrandArena, CoinsAccrueByTheHourUpToADayAndCollectingEmptiesThem) {
  EXPECT_EQ(status()["coin"].integer(), 0);
  server->advanceClock(3 * 3600 + 1000);
  EXPECT_EQ(status()["coin"].integer(), 39);
  EXPECT_EQ(askJson("grandArena.php", "t@coin&mid@" + me)["coin"].integer(), 39);
  EXPECT_EQ(status()["coin"].integer(), 0);
  // The part of a coin not yet paid keeps earning: 100 seconds of the 300 a coin takes.
  server->advanceClock(200);
  EXPECT_EQ(status()["coin"].integer(), 1);
  server->advanceClock(40 * 3600);
  EXPECT_EQ(status()["coin"].integer(), 12 * 24);
}

TEST_F(GrandArena, TheDefenceTeamsAreThreeTeamsOfOwnHeroesEachHeroOnce) {
  const Json heroes = askJson("heropage.php", "proc@allhero&mid@" + me);
  ASSERT_TRUE(heroes.isArray() && heroes.size() > 0);
  const std::string hero = heroes.at(0)["no"].isText() ? heroes.at(0)["no"].text("") : heroes.at(0)["no"].dump();
  // Three parts, owned heroes, each hero once, numbers only.
  for (const std::string& bad : {hero + "/", hero + "/" + hero + "/", hero + ",99999//", hero + "/x/"}) {
    EXPECT_EQ(ask("grandArena.php", "t@partySave&mid@" + me + "&party@" + bad + "&ds@//"), "error") << bad;
  }
  EXPECT_EQ(askJson("grandArena.php", "t@partySave&mid@" + me + "&party@" + hero + "//&ds@//")["result"].text(""),
            "ok");
  EXPECT_EQ(status()["garenaParty"].text(""), hero + "//");
}

}  // namespace
}  // namespace hm::server
