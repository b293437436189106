// The challenge stages on the server: the list keeps the order last chosen, a challenge's window names its
// difficulties and the player's medals, a difficulty opens at its level, and a clear shows on the winners board with
// its best medal, its count and the party that won.
#include "server_fixture.h"

namespace hm::server {
namespace {

constexpr std::string_view kVeteranDevice = "HARROWMERE-VETERAN-0000-0000-000000000001";

class ChallengeScripts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    const Json row = askJson("dbio.php",
                             "type@first&findCase@load&table@ids&key@" +
                                 escape(R"({"oudid":"HARROWMERE-VETERAN-0000-0000-000000000001"})") +
                                 "&limit@1&offset@0&order@id ASC",
                             kVeteranDevice);
    veteran = std::to_string(row["id"].integer(0));
  }
  std::vector<int> order(const Json& list) {
    std::vector<int> numbers;
    for (const Json& row : list["list"].items()) numbers.push_back(row["no"].integer(0));
    return numbers;
  }
  Json veteranAsks(std::string_view payload) { return askJson("challenge.php", payload, kVeteranDevice); }
  std::string mid, veteran;
};

TEST_F(ChallengeScripts, TheListKeepsTheOrderLastChosen) {
  const Json first = askJson("challenge.php", "t@check&mid@" + mid);
  EXPECT_EQ(first["sort"].size(), 3u);
  EXPECT_EQ(first["nowsort"].integer(), 1);
  EXPECT_EQ(order(first), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(first["list"].at(1)["star"].integer(), 6);
  EXPECT_FALSE(first["list"].at(0)["thum"].text("").empty());

  const Json hardest = askJson("challenge.php", "t@check&mid@" + mid + "&sort@2");
  EXPECT_EQ(hardest["nowsort"].integer(), 2);
  EXPECT_EQ(order(hardest), (std::vector<int>{4, 3, 2, 1}));
  // The next visit finds the same order; another player keeps his own.
  EXPECT_EQ(order(askJson("challenge.php", "t@check&mid@" + mid)), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(veteranAsks("t@check&mid@" + veteran)["nowsort"].integer(), 1);
  EXPECT_EQ(order(askJson("challenge.php", "t@check&mid@" + mid + "&sort@3")), (std::vector<int>{1, 2, 3, 4}));
  for (std::string_view bad : {"0", "4", "x", "-1"}) {
    EXPECT_EQ(ask("challenge.php", "t@check&mid@" + mid + "&sort@" + std::string(bad)), "error") << bad;
  }
}

TEST_F(ChallengeScripts, AWindowNamesItsDifficultiesAndAStageRecordItsLevel) {
  const Json window = askJson("challenge.php", "t@select&mid@" + mid + "&no@2");
  ASSERT_EQ(window["list"].size(), 5u);
  EXPECT_EQ(window["list"].at(4)["difficulty"].integer(), 5);
  EXPECT_EQ(window["list"].at(4)["lv"].integer(), 55);
  EXPECT_EQ(window["list"].at(4)["no"].integer(), 2);
  EXPECT_EQ(window["winStar"]["3"].integer(-1), 0);
  EXPECT_FALSE(window["viewUnit"].text("").empty());
  EXPECT_EQ(window["rewardText"].text("x"), "");

  const Json stage = askJson("challenge.php", "t@prepare&mid@" + mid + "&cid@1-2");
  EXPECT_EQ(stage["stageno"].text(""), "1-2");  // the stage screen hands this on to the battle
  EXPECT_EQ(stage["level"].integer(), 25);
  EXPECT_GT(stage["stamina"].integer(0), 0);
  EXPECT_TRUE(stage["enemy"]["1"]["no"].integer());
  for (std::string_view bad : {"1", "1-9", "9-1", "1-2-3", "../1", "1-", "-2"}) {
    EXPECT_EQ(ask("challenge.php", "t@prepare&mid@" + mid + "&cid@" + std::string(bad)), "error") << bad;
  }
  EXPECT_EQ(ask("challenge.php", "t@select&mid@" + mid + "&no@99"), "error");
  EXPECT_EQ(ask("challenge.php", "t@winmember&mid@" + mid + "&cid@3-7"), "error");
}

TEST_F(ChallengeScripts, AClearShowsOnTheBoardWithItsBestMedal) {
  // A new player is below every difficulty's level.
  EXPECT_EQ(ask("challenge.php", "t@start&mid@" + mid + "&cid@1-1"), "error");
  EXPECT_EQ(ask("challenge.php", "t@start&mid@" + veteran + "&cid@4-2", kVeteranDevice), "error");  // level 70

  const auto win = [this](int stars) {
    ASSERT_TRUE(veteranAsks("t@start&mid@" + veteran + "&cid@1-1")["wave"].isText());
    const Json clear =
        veteranAsks("t@clear&mid@" + veteran + "&cid@1-1&edata@null&idata@null&clear@" + std::to_string(stars));
    ASSERT_TRUE(clear.isObject()) << clear.dump();
  };
  win(2);
  win(1);
  // A clear without its start is refused and counts nothing.
  EXPECT_EQ(ask("challenge.php", "t@clear&mid@" + veteran + "&cid@1-1&edata@null&idata@null&clear@3", kVeteranDevice),
            "error");

  EXPECT_EQ(veteranAsks("t@select&mid@" + veteran + "&no@1")["winStar"]["1"].integer(), 2);
  const Json board = veteranAsks("t@winmember&mid@" + veteran + "&cid@1-1");
  EXPECT_EQ(board["diff"].integer(), 1);
  EXPECT_EQ(board["btn"].integer(), 3);
  const Json* mine = nullptr;
  for (const Json& row : board["list"].items()) {
    if (row["mid"].text("") == veteran) mine = &row;
  }
  ASSERT_NE(mine, nullptr) << board.dump();
  EXPECT_EQ((*mine)["winStar"].integer(), 2);
  EXPECT_EQ((*mine)["winCnt"].integer(), 2);
  EXPECT_FALSE((*mine)["partyData"].text("").empty());
  EXPECT_EQ(board["pc"][veteran]["lv"].integer(), 58);
  // The board is ordered by medal, then by wins.
  int medal = 3, wins = 1 << 30;
  for (const Json& row : board["list"].items()) {
    const int m = row["winStar"].integer(0), w = row["winCnt"].integer(0);
    EXPECT_TRUE(m < medal || (m == medal && w <= wins)) << board.dump();
    medal = m;
    wins = w;
  }
  // The other player's window shows none of the veteran's medals.
  EXPECT_EQ(askJson("challenge.php", "t@select&mid@" + mid + "&no@1")["winStar"]["1"].integer(), 0);
}

TEST_F(ChallengeScripts, ADifficultyNoOneWonSaysSo) {
  const Json board = askJson("challenge.php", "t@winmember&mid@" + mid + "&cid@4-2");
  EXPECT_TRUE(board["list"].isNull()) << board.dump();
  EXPECT_EQ(board["text"].size(), 1u);
}

}  // namespace
}  // namespace hm::server
