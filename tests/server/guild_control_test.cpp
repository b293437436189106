// The guild's management on the server: who may do what by his class, the officers' places, the texts' limits,
// the settings, the join requests, the handing over of the mastership, the rename and the disbanding.
#include <SQLiteCpp/Database.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Guild 3 of the lake, with its rivals; the first account is made its master and the second joins it.
class GuildControlTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    master = std::to_string(signUp());
    other = std::to_string(signUp(kOtherDevice));
    ASSERT_EQ(ask("guild.php", "t@check&mid@" + master), "no guild");
    ASSERT_EQ(ask("guild.php", "t@check&mid@" + other, kOtherDevice), "no guild");
    sql("UPDATE players SET guildId = 3, lv = 40 WHERE mid = " + master);
    sql("UPDATE guilds SET master = " + master + " WHERE id = 3");
    sql("UPDATE players SET guildId = 3 WHERE mid = " + other);
  }
  void sql(const std::string& statement) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec(statement);
  }
  std::string asMaster(const std::string& verb, const std::string& pairs = "") {
    return ask("guild_control.php", "t@" + verb + "&mid@" + master + pairs);
  }
  std::string asOther(std::string_view script, const std::string& verb, const std::string& pairs = "") {
    return ask(script, "t@" + verb + "&mid@" + other + pairs, kOtherDevice);
  }
  Json status(const std::string& mid, std::string_view device) {
    return askJson("guild.php", "t@check&mid@" + mid, device);
  }
  int otherClass() { return status(other, kOtherDevice)["myClass"].integer(-1); }
  static Json read(const std::string& reply) {
    Result<Json> parsed = Json::parse(reply);
    return parsed ? *parsed : Json();
  }
  // A rival member of guild 3 by his place in the member list.
  std::string rival(std::size_t at) {
    std::vector<std::string> mids;
    const Json list = read(asMaster("member"));
    for (const Json& row : list["list"].items()) {
      const std::string mid = row["mid"].text("");
      if (mid != master && mid != other) mids.push_back(mid);
    }
    return at < mids.size() ? mids[at] : "";
  }

  std::string master, other;
};

struct Right {
  std::string script, verb, pairs;
  bool officerMay;
};

TEST_F(GuildControlTest, EveryManagementVerbIsRefusedBelowItsClassAndChangesNothing) {
  const std::vector<Right> rights{
      {"guild_control.php", "disband", "", false},
      {"guild_control.php", "namechange", "&text@x", false},
      {"guild_control.php", "manifest", "&text@x", false},
      {"guild_control.php", "setload", "", false},
      {"guild_control.php", "setsave", "&logo@10031-skill1&country@81&viewflag@10&requestlv@1", false},
      {"guild_control.php", "cadreMember", "", false},
      {"guild_control.php", "masterchange", "&eid@" + master, false},
      {"guild_control.php", "cadre", "&eid@" + master + "&mode@1", false},
      {"guild_control.php", "member", "", true},
      {"guild_control.php", "announce", "&text@x", true},
      {"guild_front.php", "reqCheck", "", true},
      {"guild_gvg.php", "autoONOFF", "", true},
  };
  for (const Right& right : rights) {
    EXPECT_EQ(asOther(right.script, right.verb, right.pairs), "error") << "member: " << right.verb;
  }
  ASSERT_EQ(read(asMaster("cadre", "&eid@" + other + "&mode@0"))["result"].text(""), "ok");
  ASSERT_EQ(otherClass(), 5);
  for (const Right& right : rights) {
    if (!right.officerMay) {
      EXPECT_EQ(asOther(right.script, right.verb, right.pairs), "error") << "officer: " << right.verb;
    }
  }
  const Json home = status(master, kDevice);
  EXPECT_EQ(home["id"].integer(0), 3);
  EXPECT_EQ(home["myClass"].integer(-1), 10);
  // The lake's own guilds enter the war by themselves.
  EXPECT_EQ(home["gvgAuto"].integer(-1), 1);
  EXPECT_NE(home["manifest"].text(""), "x");
}

TEST_F(GuildControlTest, OfficersHaveTheirPlacesAndExileOnlyPlainMembers) {
  const Json list = read(asMaster("member"));
  EXPECT_EQ(list["cadreCnt"].integer(-1), 0);
  EXPECT_EQ(list["cadreMax"].integer(-1), 3);
  ASSERT_GE(list["list"].items().size(), 5u);
  for (const Json& row : list["list"].items()) EXPECT_GT(row["login"].int64(0), 0) << row.dump();
  // Four promotions: the fourth finds every place taken; a promoted officer cannot be promoted again.
  EXPECT_EQ(read(asMaster("cadre", "&eid@" + other + "&mode@0"))["result"].text(""), "ok");
  EXPECT_EQ(asMaster("cadre", "&eid@" + other + "&mode@0"), "error");
  EXPECT_EQ(read(asMaster("cadre", "&eid@" + rival(0) + "&mode@0"))["result"].text(""), "ok");
  EXPECT_EQ(read(asMaster("cadre", "&eid@" + rival(1) + "&mode@0"))["result"].text(""), "ok");
  EXPECT_EQ(asMaster("cadre", "&eid@" + rival(2) + "&mode@0"), "error");
  EXPECT_EQ(read(asMaster("member"))["cadreCnt"].integer(-1), 3);
  // The officer exiles a plain member, but neither another officer nor the master.
  EXPECT_EQ(asOther("guild_control.php", "exile", "&eid@" + rival(0)), "error");
  EXPECT_EQ(asOther("guild_control.php", "exile", "&eid@" + master), "error");
  const std::string plain = rival(2);
  EXPECT_EQ(read(asOther("guild_control.php", "exile", "&eid@" + plain))["result"].text(""), "ok");
  EXPECT_EQ(read(asMaster("member"))["list"].items().size(), list["list"].items().size() - 1);
  // The master exiles the officer, who is then nobody's officer; he cannot exile himself or an outsider.
  EXPECT_EQ(asMaster("exile", "&eid@" + master), "error");
  EXPECT_EQ(asMaster("exile", "&eid@" + plain), "error");
  EXPECT_EQ(read(asMaster("exile", "&eid@" + other))["result"].text(""), "ok");
  EXPECT_EQ(ask("guild.php", "t@check&mid@" + other, kOtherDevice), "no guild");
  EXPECT_EQ(read(asMaster("member"))["cadreCnt"].integer(-1), 2);
  EXPECT_EQ(asOther("guild_front.php", "request", "&id@3"), "cooldown same");
}

TEST_F(GuildControlTest, TextsAreKeptWholeWithinTheirLimits) {
  struct Case {
    std::string verb, text;
    bool taken;
  };
  std::string fifty, fortyFive, twenty;
  for (int i = 0; i < 50; ++i) fifty += "湖";
  for (int i = 0; i < 45; ++i) fortyFive += "灯";
  for (int i = 0; i < 20; ++i) twenty += "舟";
  const std::vector<Case> cases{
      {"manifest", "", false},
      {"manifest", fifty + "x", false},
      {"manifest", "   ", false},
      {"manifest", fifty, true},
      {"announce", fortyFive + "x", false},
      {"announce", fortyFive, true},
      {"announce", "", true},
      {"namechange", "", false},
      {"namechange", twenty + "x", false},
      {"namechange", twenty, true},
      {"namechange", "a&b@c=d", true},
      {"manifest", "\xff\xfe", false},
  };
  for (const Case& c : cases) {
    const std::string reply = asMaster(c.verb, "&text@" + escape(c.text));
    EXPECT_EQ(reply != "error", c.taken) << c.verb << " " << c.text;
  }
  const Json home = status(master, kDevice);
  EXPECT_EQ(home["name"].text(""), "a&b@c=d");
  EXPECT_EQ(home["manifest"].text(""), fifty);
  EXPECT_EQ(home["announce"].text(""), "");
  // The other member sees the same words in his language.
  EXPECT_EQ(status(other, kOtherDevice)["name"].text(""), "a&b@c=d");
}

TEST_F(GuildControlTest, SettingsKeepTheWholeLogoAndRefuseWhatIsNoChoice) {
  const std::string save = "&country@81&viewflag@";
  for (const std::string& pairs :
       {std::string("&logo@10031_skill1") + save + "10&requestlv@1",
        std::string("&logo@..-x") + save + "10&requestlv@1", std::string("&logo@10031-skill1") + save + "5&requestlv@1",
        std::string("&logo@10031-skill1") + save + "10&requestlv@0",
        std::string("&logo@10031-skill1") + save + "10&requestlv@41"}) {
    EXPECT_EQ(asMaster("setsave", pairs), "error") << pairs;
  }
  EXPECT_EQ(read(asMaster("setsave", "&logo@20001-skill1-b" + save + "10&requestlv@40"))["result"].text(""), "ok");
  const Json loaded = read(asMaster("setload"));
  EXPECT_EQ(loaded["logo"].text(""), "20001_skill1_b");
  EXPECT_EQ(loaded["requestlv"].integer(0), 40);
  EXPECT_EQ(status(master, kDevice)["viewflag"].integer(-1), 10);
  // A master below the level the guild asks, as after a change of master, keeps that level but cannot raise it.
  sql("UPDATE guild_rules SET requestlv = 60 WHERE gid = 3");
  const std::string kept = "&logo@20001-skill1" + save + "1&requestlv@";
  EXPECT_EQ(read(asMaster("setsave", kept + "60"))["result"].text(""), "ok");
  EXPECT_EQ(asMaster("setsave", kept + "59"), "error");
  EXPECT_EQ(read(asMaster("setload"))["logo"].text(""), "20001_skill1");
  // The war's own entry switches each time it is asked.
  EXPECT_EQ(read(ask("guild_gvg.php", "t@autoONOFF&mid@" + master))["result"].text(""), "off");
  EXPECT_EQ(status(master, kDevice)["gvgAuto"].integer(-1), 0);
  EXPECT_EQ(read(ask("guild_gvg.php", "t@autoONOFF&mid@" + master))["result"].text(""), "on");
}

TEST_F(GuildControlTest, JoinRequestsWaitForAnOfficersAnswer) {
  sql("UPDATE players SET guildId = 0 WHERE mid = " + other);
  sql("INSERT OR REPLACE INTO guild_rules (gid, viewflag, requestlv) VALUES (3, 10, 1)");
  ASSERT_EQ(read(asOther("guild_front.php", "request", "&id@3"))["result"].text(""), "request");
  const Json waiting = read(ask("guild_front.php", "t@reqCheck&mid@" + master));
  ASSERT_EQ(waiting["list"].items().size(), 1u) << waiting.dump();
  EXPECT_EQ(waiting["list"].items()[0]["id"].text(""), other);
  EXPECT_EQ(waiting["list"].items()[0]["time"].int64(0), kStart);
  EXPECT_EQ(waiting["maxCnt"].integer(0), 30);
  const std::string answer = "t@reqResponse&mid@" + master + "&id@" + other + "&f@";
  EXPECT_EQ(read(ask("guild_front.php", answer + "1"))["result"].text(""), "join");
  EXPECT_EQ(status(other, kOtherDevice)["id"].integer(0), 3);
  EXPECT_EQ(ask("guild_front.php", answer + "1"), "error");
  // One who joined elsewhere meanwhile is already taken, and his request goes.
  sql("INSERT INTO guild_requests (mid, gid, at) VALUES (" + rival(0) + ", 3, 1)");
  sql("UPDATE players SET guildId = 1 WHERE mid = " + rival(0));
  const Json second = read(ask("guild_front.php", "t@reqCheck&mid@" + master));
  ASSERT_EQ(second["list"].items().size(), 1u);
  const std::string someone = second["list"].items()[0]["id"].text("");
  EXPECT_EQ(read(ask("guild_front.php", "t@reqResponse&mid@" + master + "&id@" + someone + "&f@1"))["result"].text(""),
            "already");
  EXPECT_TRUE(read(ask("guild_front.php", "t@reqCheck&mid@" + master))["list"].items().empty());
}

TEST_F(GuildControlTest, TheMastershipGoesOnlyToAnOfficerAndTheGuildCanBeDisbanded) {
  EXPECT_EQ(asMaster("cadreMember"), "zero");
  EXPECT_EQ(asMaster("masterchange", "&eid@" + other), "error");
  // An officer whose name is the word for nobody is listed like anyone.
  sql("UPDATE players SET name = 'zero' WHERE mid = " + other);
  ASSERT_EQ(read(asMaster("cadre", "&eid@" + other + "&mode@0"))["result"].text(""), "ok");
  const Json officers = read(asMaster("cadreMember"));
  ASSERT_EQ(officers["list"].items().size(), 1u);
  EXPECT_EQ(officers["list"].items()[0]["name"].text(""), "zero");
  EXPECT_EQ(read(asMaster("masterchange", "&eid@" + other))["result"].text(""), "ok");
  EXPECT_EQ(otherClass(), 10);
  EXPECT_EQ(status(master, kDevice)["myClass"].integer(-1), 5);
  // The old master has lost his rights; the new one disbands, and everyone is let go.
  EXPECT_EQ(asMaster("disband"), "error");
  EXPECT_EQ(read(asOther("guild_control.php", "disband"))["result"].text(""), "ok");
  EXPECT_EQ(ask("guild.php", "t@check&mid@" + master), "no guild");
  EXPECT_EQ(ask("guild.php", "t@check&mid@" + other, kOtherDevice), "no guild");
  EXPECT_EQ(asOther("guild_front.php", "search", "&id@3"), "NODATA");
}

// A guild's id and a chat line's id are keys of the games' own records: once handed out they never come back, in a
// new state or in one made before the ids were counted on.
TEST_F(GuildControlTest, NeitherAGuildsIdNorAChatLinesIdIsHandedOutTwice) {
  sql("UPDATE players SET guildId = 0, gem = 5000 WHERE mid = " + other);
  const auto found = [&](const std::string& name) {
    return read(asOther("guild_front.php", "create", "&name@" + name + "&logo@10031-skill1&country@81&manifest@"))["id"]
        .integer(0);
  };
  const auto chat = [&](const std::string& verb, const std::string& pairs = "") {
    return read(asOther("guild_chat.php", verb, pairs));
  };
  const auto newestLine = [&]() {
    const Json list = chat("view")["list"];
    return list.items().empty() ? std::int64_t{0} : list.items().back()["id"].int64(0);
  };
  for (const bool madeBefore : {false, true}) {
    const int first = found("first");
    ASSERT_GT(first, 3) << madeBefore;
    ASSERT_EQ(chat("post", "&text@a")["result"].text(""), "ok");
    ASSERT_EQ(chat("post", "&text@b")["result"].text(""), "ok");
    const std::int64_t line = newestLine();
    ASSERT_EQ(chat("delete", "&tid@" + std::to_string(line))["result"].text(""), "ok");
    ASSERT_EQ(chat("post", "&text@c")["result"].text(""), "ok");
    EXPECT_GT(newestLine(), line) << madeBefore;
    ASSERT_EQ(read(asOther("guild_control.php", "disband"))["result"].text(""), "ok");
    const int second = found("second");
    EXPECT_GT(second, first) << madeBefore;
    EXPECT_TRUE(chat("view")["list"].items().empty()) << madeBefore;
    ASSERT_EQ(read(asOther("guild_control.php", "disband"))["result"].text(""), "ok");
    if (madeBefore) break;
    // The same state as an older server made it: no counters, and a guild long gone still named by a departure.
    server.reset();
    {
      SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
      for (const std::string table : {"guilds", "guild_chat"}) {
        std::string sql = state.execAndGet("SELECT sql FROM sqlite_master WHERE name = '" + table + "'").getString();
        sql.erase(sql.find(" AUTOINCREMENT"), 14);
        state.exec("ALTER TABLE " + table + " RENAME TO old");
        state.exec(sql);
        state.exec("INSERT INTO " + table + " SELECT * FROM old; DROP TABLE old");
      }
      state.exec("DELETE FROM sqlite_sequence");
      state.exec("INSERT INTO guild_departures (mid, gid, at) VALUES (123456, 90, 1)");
    }
    reopen();
    EXPECT_EQ(found("third"), 91);
    ASSERT_EQ(read(asOther("guild_control.php", "disband"))["result"].text(""), "ok");
  }
}

}  // namespace
}  // namespace hm::server
