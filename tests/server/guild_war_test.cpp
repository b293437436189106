// The guild war on the server's clock: the pairing with the rivals' heroes already placed, placing, taking back and
// the kick with their rights, the battle's line fights, the settling of a round with the server's own fights of the
// lines nobody fought, and the last war's teams.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "replay_fixture.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

using namespace std::string_literals;

constexpr std::string_view kVeteranDevice = "HARROWMERE-VETERAN-0000-0000-000000000001";
constexpr int kRound = 86400;

class GuildWarTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    ask("init.php", "proc@init&mid@" + me);
    const Json row = askJson("dbio.php",
                             "type@first&findCase@load&table@ids&key@" +
                                 escape(R"({"oudid":"HARROWMERE-VETERAN-0000-0000-000000000001"})") +
                                 "&limit@1&offset@0&order@id ASC",
                             kVeteranDevice);
    veteran = std::to_string(row["id"].integer(0));
    // A plain member of the veteran's guild, with one hero of his own.
    sql("UPDATE players SET guildId = 5 WHERE mid = " + me);
    sql("INSERT OR REPLACE INTO heroes (mid, no, lv) VALUES (" + me + ", 10011, 30)");
    // The next round begins: its preparation.
    server->advanceClock(kRound - kStart % kRound);
  }
  void sql(const std::string& statement) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec(statement);
  }
  int strongestHero() {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement query(state, "SELECT no FROM heroes WHERE mid = ? ORDER BY lv DESC, no LIMIT 1");
    query.bind(1, std::stoi(veteran));
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
  }
  std::string war(const std::string& verb, const std::string& mid, const std::string& pairs = {}) {
    return ask("guild_gvg.php", "t@" + verb + "&mid@" + mid + pairs, mid == veteran ? kVeteranDevice : kDevice);
  }
  std::string lines(const std::string& verb, const std::string& mid, const std::string& pairs) {
    return ask("guild_cooperation.php", "t@" + verb + "&mid@" + mid + pairs, mid == veteran ? kVeteranDevice : kDevice);
  }
  static Json read(const std::string& reply) {
    Result<Json> parsed = Json::parse(reply);
    return parsed ? *parsed : Json();
  }

  // Replays a line's record as a member of `mid`'s guild fetches it; true when the record's own side, side A, wins.
  bool sideAWinsReplay(const std::string& mid, std::int64_t id) {
    const Json start = read(ask("arena_replay.php", "t@get&mid@" + mid + "&id@" + std::to_string(id),
                                mid == veteran ? kVeteranDevice : kDevice));
    EXPECT_EQ(start["type"].integer(-1), 2);
    return replayer.shownSideWins(start);
  }

  std::string me, veteran;
  RecordReplayer replayer;
};

TEST_F(GuildWarTest, PlacingHoldsToOneHeroAMemberAndTheLinesPlacesAndOnlyOfficersKick) {
  const Json status = read(war("check", veteran));
  ASSERT_EQ(status["mode"].text(""), "prepare") << status.dump();
  EXPECT_EQ(status["limit"].integer(0), 43200);
  EXPECT_EQ(status["guildclass"].integer(0), 10);
  EXPECT_FALSE(status.has("error"));
  EXPECT_TRUE(status["enemyGuild"]["id"].integer());
  // The rivals of the guild stand on its lines already, leaving room.
  const Json& match = status["myGuild"];
  EXPECT_EQ(match["battleLine"].integer(0), 3);
  EXPECT_EQ(match["rules2"].integer(0), 999);
  EXPECT_FALSE(match["team1"].text("").empty());

  const int hero = strongestHero();
  const std::string line1 = "&line@1&no@" + std::to_string(hero);
  EXPECT_EQ(read(lines("team", veteran, line1))["result"].text(""), "ok");
  // One hero a member on all lines, and a hero once on a line.
  EXPECT_EQ(lines("team", veteran, "&line@3&no@" + std::to_string(hero)), "error");
  EXPECT_EQ(lines("team", me, "&line@1&no@" + std::to_string(hero)), "error");
  EXPECT_EQ(lines("team", me, "&line@1&no@99999"), "error");
  // Line 2 has three places; the rivals took one, two more fill it.
  sql("INSERT INTO gvg_entries (match, gid, line, mid, no) VALUES (" + match["id"].text("") + ", 5, 2, 900001, 1)," +
      "(" + match["id"].text("") + ", 5, 2, 900002, 2)");
  EXPECT_EQ(lines("team", me, "&line@2&no@10011"), "max");
  EXPECT_EQ(read(lines("team", me, "&line@3&no@10011"))["result"].text(""), "ok");
  EXPECT_EQ(lines("unset", me, "&line@1&no@10011"), "error");
  EXPECT_EQ(read(lines("unset", me, "&line@3&no@10011"))["result"].text(""), "ok");

  // A plain member's kick is refused; an officer may kick any hero, the master's too, by its place.
  const std::string team1 = read(war("check", veteran))["myGuild"]["team1"].text("");
  const std::size_t places = static_cast<std::size_t>(std::count(team1.begin(), team1.end(), '*'));
  ASSERT_NE(team1.find(veteran + "-" + std::to_string(hero)), std::string::npos);
  const std::string last = "&team@1&index@" + std::to_string(places);
  EXPECT_EQ(war("kick", me, last), "error");
  sql("INSERT INTO guild_officers (mid, gid) VALUES (" + me + ", 5)");
  EXPECT_EQ(war("kick", me, "&team@1&index@9"), "error");
  EXPECT_EQ(read(war("kick", me, last))["result"].text(""), "ok");
  EXPECT_EQ(read(war("check", veteran))["myGuild"]["team1"].text("").find(veteran + "-"), std::string::npos);

  // Once the lines stand still nothing moves on them.
  server->advanceClock(43200);
  const Json standby = read(war("check", me));
  EXPECT_EQ(standby["mode"].text(""), "standby");
  EXPECT_EQ(standby["textA"].size(), 2u);
  EXPECT_EQ(lines("team", me, "&line@3&no@10011"), "error");
}

TEST_F(GuildWarTest, AMemberWithAHeroOnTheLinesCannotLeaveAndAnExiledOneTakesHisHeroOff) {
  const auto onLine = [&]() {
    return read(war("check", veteran))["myGuild"]["team3"].text("").find(me + "-10011") != std::string::npos;
  };
  const auto leave = [&]() { return ask("guild_front.php", "t@withdraw&mid@" + me); };
  ASSERT_EQ(read(lines("team", me, "&line@3&no@10011"))["result"].text(""), "ok");
  EXPECT_EQ(leave(), "gvg");
  ASSERT_TRUE(onLine());
  ASSERT_EQ(read(ask("guild_control.php", "t@exile&mid@" + veteran + "&eid@" + me, kVeteranDevice))["result"].text(""),
            "ok");
  EXPECT_FALSE(onLine());
  // Back in the guild he places again; the lines stand still from the standby on, and so does he.
  sql("UPDATE players SET guildId = 5 WHERE mid = " + me);
  ASSERT_EQ(read(lines("team", me, "&line@3&no@10011"))["result"].text(""), "ok");
  server->advanceClock(43200 + 3600);
  EXPECT_EQ(leave(), "gvg");
  // The next round has other lines: he is free to go.
  server->advanceClock(kRound);
  read(war("check", me));
  EXPECT_EQ(read(leave())["result"].text(""), "ok");
}

TEST_F(GuildWarTest, AFoughtLineGoesToItsWinnerAndTheRestAreFoughtOutForTheLastWar) {
  const int hero = strongestHero();
  ASSERT_EQ(read(lines("team", veteran, "&line@1&no@" + std::to_string(hero)))["result"].text(""), "ok");
  const Json prepared = read(war("check", veteran));
  const std::string match = prepared["myGuild"]["id"].text("");
  const std::string enemy = prepared["enemyGuild"]["id"].text("");
  const bool sideA = prepared["myGuild"]["guildIdA"].text("") == "5";
  const std::string head = "&gid@5&did@" + match + "&teamNo@1&egid@" + enemy + "&eteamNo@1";
  EXPECT_EQ(lines("start", veteran, head), "error");
  EXPECT_EQ(read(war("battleCheck", veteran, "&team@1"))["time"].text(""), "no");

  server->advanceClock(43200 + 3600);
  EXPECT_EQ(read(war("battleCheck", veteran, "&team@1"))["time"].text(""), "ok");
  const Json start = read(lines("start", veteran, head));
  ASSERT_TRUE(start["logID"].integer()) << start.dump();
  EXPECT_GE(start["myTeamList"].size(), 1u);
  EXPECT_EQ(start["replayOK"].integer(-1), 0);  // a line is fought once
  EXPECT_EQ(lines("start", veteran, "&gid@5&did@" + match + "&teamNo@1&egid@5&eteamNo@1"), "error");
  // The reporting guild lost: the line goes to the other side, with the fallen marked.
  const std::string clear = "&gid@5&did@" + match + "&egid@" + enemy + "&edata@null&idata@null&clear@1&line@1&type@" +
                            (sideA ? "1" : "2") + "&winlose@2&random@3&ga1@" + std::to_string(hero) + "-0&gb1@77-1";
  EXPECT_TRUE(read(lines("clear", veteran, clear))["money"].number());
  const Json check = read(war("battleCheck", veteran, "&team@1"));
  EXPECT_EQ(check["winlose"].integer(0), sideA ? 2 : 1);
  EXPECT_EQ(check["time"].text(""), "no");
  const Json battle = read(war("check", veteran));
  EXPECT_EQ(battle["myGuild"]["replay1"].text(""), start["logID"].text(""));
  EXPECT_EQ(battle["myGuild"]["winlose2"].integer(9), 0);
  EXPECT_EQ(read(war("lastbattle", veteran))["error"].integer(0), 1);

  // The next round settles this one: the lines nobody fought are fought out, each with its replay, and the war goes
  // to the side that took more of them.
  server->advanceClock(kRound - 43200 - 3600);
  const Json next = read(war("check", veteran));
  EXPECT_GT(next["myGuild"]["id"].integer(0), std::stoi(match));
  EXPECT_EQ(next["mode"].text(""), "prepare");
  const Json last = read(war("lastbattle", veteran));
  ASSERT_FALSE(last.has("error")) << last.dump();
  EXPECT_EQ(last["myGuild"]["replay1"].text(""), start["logID"].text(""));
  int ownLines = 0, theirLines = 0;
  for (const char* line : {"1", "2", "3"}) {
    const int winlose = last["myGuild"]["winlose"s + line].integer(0);
    ASSERT_TRUE(winlose == 1 || winlose == 2) << last.dump();
    EXPECT_GT(last["myGuild"]["replay"s + line].integer(0), 0) << line;
    ++((winlose == 1) == sideA ? ownLines : theirLines);
  }
  EXPECT_EQ(last["result"].integer(0), (ownLines > theirLines) == sideA ? 1 : 2);
  const std::string list = last["myGuild"]["myTeam"]["team1List"].text("");
  EXPECT_NE(list.find('@'), std::string::npos);
  EXPECT_NE(list.find(veteran + "-" + std::to_string(hero) + "-"), std::string::npos);
  EXPECT_EQ(last["myGuild"]["myTeam"]["team1doa"].text(""), sideA ? std::to_string(hero) + "-0" : "77-1");
  EXPECT_FALSE(last["enemyGuild"]["name"].text("").empty());
  const Json card = read(war("pcInfo", veteran, "&eid@" + me));
  EXPECT_TRUE(card["myrank"].integer());
  EXPECT_EQ(war("pcInfo", veteran, "&eid@123456789"), "error");
}

TEST_F(GuildWarTest, TheLinesNobodyFoughtAreFoughtOutAtTheRoundsEndAndReplayToTheirEnd) {
  read(war("check", veteran));
  server->advanceClock(kRound);
  read(war("check", veteran));
  struct Line {
    int guildA, guildB, winlose;
    std::int64_t replay;
    std::string doaA, doaB;
    int owner = 0, winner = 0;
    bool data = false;
  };
  std::vector<Line> fought;
  int rivalsOnly = 0;
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READONLY);
    SQLite::Statement query(state,
                            "SELECT m.guildA, m.guildB, l.winlose, l.replay, l.doaA, l.doaB, r.mid, r.winner,"
                            " r.data IS NOT NULL FROM gvg_lines l JOIN gvg_matches m ON m.id = l.match"
                            " LEFT JOIN battle_records r ON r.id = l.replay WHERE m.result IS NOT NULL"
                            " AND EXISTS (SELECT 1 FROM gvg_entries e WHERE e.match = l.match AND e.line = l.line"
                            " AND e.gid = m.guildA) AND EXISTS (SELECT 1 FROM gvg_entries e WHERE"
                            " e.match = l.match AND e.line = l.line AND e.gid = m.guildB)");
    while (query.executeStep()) {
      fought.push_back({query.getColumn(0).getInt(), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                        query.getColumn(3).getInt64(), query.getColumn(4).getString(), query.getColumn(5).getString(),
                        query.getColumn(6).getInt(), query.getColumn(7).getInt(), query.getColumn(8).getInt() == 1});
      if (fought.back().guildA != 5 && fought.back().guildB != 5) ++rivalsOnly;
    }
  }
  ASSERT_GE(fought.size(), 3u);
  EXPECT_GT(rivalsOnly, 0);
  for (const Line& line : fought) {
    ASSERT_GT(line.replay, 0) << line.guildA << " against " << line.guildB;
    ASSERT_TRUE(line.winlose == 1 || line.winlose == 2);
    EXPECT_TRUE(line.data);
    EXPECT_EQ(line.winner, line.winlose == 1 ? line.guildA : line.guildB);
    // Time-up keeps the line with side A, so side B takes it only once all of side A has fallen.
    if (line.winlose == 2) {
      EXPECT_EQ(line.doaA.find("-1"), std::string::npos) << line.doaA;
    }
    EXPECT_NE((line.winlose == 1 ? line.doaA : line.doaB).find("-1"), std::string::npos);
    // Anyone who plays may watch it, and it ends as the server saw it.
    EXPECT_EQ(sideAWinsReplay(veteran, line.replay), line.winlose == 1);
  }
}

TEST_F(GuildWarTest, AGuildOutOfTheWarHearsWhyAndEntersOnceItsAutomaticEntryIsOn) {
  sql("INSERT INTO guilds (id, name, logo, master) VALUES (77, '{\"ja\":\"x\"}', 'a', " + me + ")");
  sql("INSERT INTO guild_rules (gid, viewflag, requestlv, gvgAuto) VALUES (77, 1, 1, 0)");
  sql("UPDATE players SET guildId = 77 WHERE mid = " + me);
  const Json out = read(war("check", me));
  EXPECT_EQ(out["error"].integer(0), 1);
  EXPECT_FALSE(out["text"].text("").empty());
  EXPECT_FALSE(out.has("mode"));
  sql("UPDATE guild_rules SET gvgAuto = 1 WHERE gid = 77");
  server->advanceClock(kRound);
  // Six guilds enter now, so each has an opponent.
  const Json in = read(war("check", me));
  EXPECT_FALSE(in.has("error")) << in.dump();
  EXPECT_TRUE(in["enemyGuild"]["id"].integer());
  // A player without a guild has no war at all.
  sql("UPDATE players SET guildId = 0 WHERE mid = " + me);
  EXPECT_EQ(war("check", me), "error");
}

}  // namespace
}  // namespace hm::server
