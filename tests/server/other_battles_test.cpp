// The battles beside the campaign on the server: every kind starts with its clock, its speeds and its waves; a
// number that is no whole number is refused; a record is saved once, joined with its report's draws and winner,
// fetched by anyone who plays here and shared once.
#include "server_fixture.h"

namespace hm::server {
namespace {

constexpr std::string_view kVeteranDevice = "HARROWMERE-VETERAN-0000-0000-000000000001";

class OtherBattles : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    ask("init.php", "proc@init&mid@" + me);
  }
  std::string me;
};

TEST_F(OtherBattles, EveryKindStartsWithItsClockSpeedsAndWaves) {
  // The result screens offer to fight again only in the grand arena, where it goes on to the next team.
  const struct {
    std::string_view script, payload;
    bool record, again;
  } kinds[] = {
      {"arena.php", "t@start&mid@M&eid@900001", true, false},
      {"grandArena.php", "t@start&mid@M&eid@900002&wave@3", true, true},
      {"cave.php", "t@start&mid@M&eid@900003", true, false},
      {"mockbattle.php", "t@start&mid@M&eid@900004", false, false},
      {"crusade.php", "t@start&mid@M&cid@900005", false, false},
      {"trial.php", "t@start&mid@M&cid@1", false, false},
      {"timeRift.php", "t@start&mid@M&cid@1", false, false},
      {"guild_defense.php", "t@start&mid@M&cid@1", false, false},
  };
  for (const auto& [script, payload, record, again] : kinds) {
    std::string sent(payload);
    sent.replace(sent.find("@M"), 2, "@" + me);
    const Json start = askJson(script, sent);
    SCOPED_TRACE(script);
    EXPECT_EQ(start["timeLimit"].integer(), 180);
    EXPECT_EQ(start["speedList"], Json::arrayOf(std::vector<int>{1, 2, 3}));
    EXPECT_EQ(start["rules"].integer(), 0);
    EXPECT_EQ(start.has("logID"), record);
    EXPECT_EQ(start["replayOK"].integer(-1), again ? 1 : 0);
    const Result<Json> waves = Json::parse(start["wave"].text(""));
    ASSERT_TRUE(waves);
    EXPECT_TRUE((*waves)["1"]["1"]["no"].integer());
  }
  // Numbers are whole numbers or nothing; an opponent is another player who exists; a team is one of three.
  for (const std::string& bad : {"t@start&mid@" + me + "&eid@900001 OR 1=1", "t@start&mid@" + me + "&eid@" + me,
                                 "t@start&mid@" + me + "&eid@777777", "t@start&mid@" + me + "&eid@9.5"}) {
    EXPECT_EQ(ask("arena.php", bad), "error") << bad;
  }
  EXPECT_EQ(ask("grandArena.php", "t@start&mid@" + me + "&eid@900001&wave@4"), "error");
  EXPECT_EQ(ask("challenge.php", "t@start&mid@" + me + "&cid@../1"), "error");
}

TEST_F(OtherBattles, ARecordIsJoinedWithItsDrawsAndSeenFromEitherSide) {
  const Json start = askJson("arena.php", "t@start&mid@" + me + "&eid@900001");
  const std::string id = std::to_string(start["logID"].int64(0));
  const std::string record = R"({"player":[{"no":10031}],"enemy":[{"no":10001}]})";
  const std::string set = "t@set&mid@" + me + "&id@" + id + "&data@" + escape(record) + "&type@0";
  EXPECT_EQ(ask("arena_replay.php", "t@set&mid@" + me + "&id@" + id + "&data@" + escape("{}") + "&type@0"), "error");
  EXPECT_NE(ask("arena_replay.php", set), "error");
  EXPECT_EQ(ask("arena_replay.php", set), "error");  // saved once
  // A loss names its record; another battle's id is refused and undoes nothing.
  EXPECT_EQ(ask("arena.php", "t@lose&mid@" + me + "&eid@900001&lid@" + id + "9&random@1,2"), "error");
  EXPECT_EQ(ask("arena.php", "t@lose&mid@" + me + "&eid@900001&lid@" + id + "&random@1,x"), "error");
  EXPECT_NE(ask("arena.php", "t@lose&mid@" + me + "&eid@900001&lid@" + id + "&random@5,1,7"), "error");

  const Json mine = askJson("arena_replay.php", "t@get&mid@" + me + "&id@" + id);
  EXPECT_EQ(mine["timeOver"], start["timeOver"]);
  EXPECT_EQ(mine["randomData"].text(""), "5,1,7");
  EXPECT_EQ(mine["replayOK"].integer(-1), 0);
  EXPECT_EQ(*Json::parse(mine["replayData"].text("")), *Json::parse(record));
  EXPECT_EQ(mine["mid"].text(""), me);
  EXPECT_EQ(mine["winid"].integer(), 900001);
  EXPECT_EQ(mine["type"].integer(), 0);
  // Anyone who plays here may watch it; it is shared once.
  const Json row =
      askJson("dbio.php",
              "type@first&findCase@load&table@ids&key@" +
                  escape(R"({"oudid":"HARROWMERE-VETERAN-0000-0000-000000000001"})") + "&limit@1&offset@0&order@id ASC",
              kVeteranDevice);
  const std::string veteran = std::to_string(row["id"].integer(0));
  EXPECT_EQ(askJson("arena_replay.php", "t@get&mid@" + veteran + "&id@" + id, kVeteranDevice)["logID"].text(""), id);
  EXPECT_EQ(ask("arena_replay.php", "t@share&mid@" + veteran + "&bid@" + id, kVeteranDevice), "error");
  EXPECT_EQ(askJson("arena_replay.php", "t@share&mid@" + me + "&bid@" + id)["result"].text(""), "ok");
  EXPECT_EQ(ask("arena_replay.php", "t@share&mid@" + me + "&bid@" + id), "error3");
  EXPECT_EQ(ask("arena_replay.php", "t@get&mid@" + me + "&id@999999"), "error");
}

}  // namespace
}  // namespace hm::server
