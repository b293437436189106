// The guild's front and status: founding, joining at once or by request, the refusals, leaving and the search.
#include <SQLiteCpp/Database.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Each test drives one account through the request strings a game sends, and sets up by SQL what
// would take long play to reach. A refusal comes back as a bare word such as "error", a success
// mostly as JSON, so the tests compare the raw reply or go through read().
class GuildFrontTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    // The account's record is made by its first request.
    ASSERT_EQ(status(), "no guild");
  }
  // The connection lasts for this call only, so it holds no lock when the server is asked next. An
  // UPDATE that matches no row succeeds silently, so the player's row must exist before a test
  // changes it.
  void sql(const std::string& statement) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec(statement);
  }
  std::string front(const std::string& rest) { return ask("guild_front.php", "t@" + rest + "&mid@" + me); }
  // The pairs follow the mid and bring their own leading '&': front("request", "&id@3") sends
  // "t@request&mid@...&id@3".
  std::string front(const std::string& verb, const std::string& pairs) {
    return ask("guild_front.php", "t@" + verb + "&mid@" + me + pairs);
  }
  std::string status() { return ask("guild.php", "t@check&mid@" + me); }
  // A reply that does not parse becomes a default Json, so a test fails on its compared value
  // rather than by reading an absent result.
  static Json read(const std::string& reply) {
    Result<Json> parsed = Json::parse(reply);
    return parsed ? *parsed : Json();
  }

  std::string me;
};

TEST_F(GuildFrontTest, FoundingPaysItsGemsAndKeepsTheTypedNameWhole) {
  // Founding costs 500 gems, so 600 must leave 100.
  sql("UPDATE players SET gem = 600 WHERE mid = " + me);
  // The name holds '&', '@' and '=', which also separate the request's pairs; unescaped, it would
  // be cut at the first '&'.
  const Json founded = read(
      front("create", "&name@" + escape("a&b@c=d") + "&logo@10031-skill1&country@81&manifest@" + escape("湖のほとり")));
  EXPECT_EQ(founded["gem"].int64(0), 100) << founded.dump();
  const Json home = askJson("guild.php", "t@check&mid@" + me);
  EXPECT_EQ(home["name"].text(""), "a&b@c=d");
  // The logo is sent with a dash and comes back with an underscore.
  EXPECT_EQ(home["logo"].text(""), "10031_skill1");
  EXPECT_EQ(home["manifest"].text(""), "湖のほとり");
  EXPECT_EQ(home["myClass"].integer(-1), 10);
  EXPECT_EQ(home["member"].integer(0), 1);
  // The master neither founds again nor leaves.
  EXPECT_EQ(front("create", "&name@x&logo@10031-skill1&country@81&manifest@"), "error");
  EXPECT_EQ(front("withdraw"), "error");
}

TEST_F(GuildFrontTest, FoundingRefusesWhatTheRulesForbidAndTakesNothing) {
  // Exactly the price, so a lack of gems is not what refuses these requests.
  sql("UPDATE players SET gem = 500 WHERE mid = " + me);
  // One character over the twenty a name may have.
  const std::string twentyOne(21, 'n');
  for (const std::string& pairs : std::vector<std::string>{
           "&name@" + twentyOne + "&logo@10031-skill1&manifest@", "&name@&logo@10031-skill1&manifest@",
           "&name@lake&logo@10031-skill1&manifest@" + std::string(51, 'm'), "&name@lake&logo@10031_skill1&manifest@",
           "&name@lake&logo@" + escape("../avatar/avatar-1") + "&manifest@"}) {
    EXPECT_EQ(front("create", pairs), "error") << pairs;
  }
  EXPECT_EQ(status(), "no guild");
  // One gem short of the price.
  sql("UPDATE players SET gem = 499 WHERE mid = " + me);
  EXPECT_EQ(front("create", "&name@lake&logo@10031-skill1&manifest@"), "error");
  EXPECT_EQ(status(), "no guild");
}

TEST_F(GuildFrontTest, JoiningAtOnceThenLeavingHoldsTheNextRequestBack) {
  EXPECT_EQ(read(front("request", "&id@3"))["result"].text(""), "join");
  EXPECT_EQ(askJson("guild.php", "t@check&mid@" + me)["id"].integer(0), 3);
  // The fallback is -1 because 0 is the plain member's class; a missing field must not pass for
  // it.
  EXPECT_EQ(askJson("guild.php", "t@check&mid@" + me)["myClass"].integer(-1), 0);
  EXPECT_EQ(front("request", "&id@1"), "already");
  EXPECT_EQ(read(front("withdraw"))["result"].text(""), "ok");
  EXPECT_EQ(status(), "no guild");
  // The clock has not moved since he left. The guild just left answers differently from the
  // others, though both refuse.
  EXPECT_EQ(front("request", "&id@3"), "cooldown same");
  EXPECT_EQ(front("request", "&id@1"), "cooldown");
}

TEST_F(GuildFrontTest, RequestsWaitForTheMasterAndTheListShowsThem) {
  sql("UPDATE players SET lv = 50 WHERE mid = " + me);
  EXPECT_EQ(read(front("request", "&id@2"))["result"].text(""), "request");
  EXPECT_EQ(front("request", "&id@2"), "already");
  EXPECT_EQ(status(), "no guild");
  const Json list = read(front("list2"));
  ASSERT_GE(list.items().size(), 5u);
  // Only guild 2's card may carry the mark; -1 would show a card without the field.
  for (const Json& card : list.items()) EXPECT_EQ(card["request"].integer(-1), card["id"].integer(0) == 2 ? 1 : 0);
  // A closed guild, one above the player's level, and one with no room.
  EXPECT_EQ(front("request", "&id@4"), "error");
  sql("UPDATE players SET lv = 1 WHERE mid = " + me);
  EXPECT_EQ(front("request", "&id@5"), "error");
  // Thirty bare rows, mids 800000 to 800029, fill the guild's thirty places however many members
  // it had before.
  for (int i = 0; i < 30; ++i) sql("INSERT INTO players (mid, guildId) VALUES (" + std::to_string(800000 + i) + ", 3)");
  EXPECT_EQ(front("request", "&id@3"), "over");
}

TEST_F(GuildFrontTest, AHeroOutForHireKeepsThePlayerInTheGuild) {
  ASSERT_EQ(read(front("request", "&id@3"))["result"].text(""), "join");
  // merGuild names the guild the hero is lent in. REPLACE covers an account that already owns hero
  // 10031.
  sql("INSERT OR REPLACE INTO heroes (mid, no, merGuild) VALUES (" + me + ", 10031, 3)");
  EXPECT_EQ(front("withdraw"), "mercenary");
  EXPECT_EQ(askJson("guild.php", "t@check&mid@" + me)["id"].integer(0), 3);
}

TEST_F(GuildFrontTest, SearchFindsAGuildByItsIdAndTheMasterByTheGuild) {
  // An id that is no number gets the same answer as a number no guild has.
  EXPECT_EQ(front("search", "&id@abc"), "NODATA");
  EXPECT_EQ(front("search", "&id@999"), "NODATA");
  const Json card = read(front("search", "&id@3"));
  EXPECT_EQ(card["id"].integer(0), 3);
  EXPECT_EQ(card["viewflag"].integer(-1), 1);
  EXPECT_FALSE(card["name"].text("").empty());
  const Json master = read(front("master", "&id@3"));
  EXPECT_FALSE(master["guildMaster"]["name"].text("").empty()) << master.dump();
  EXPECT_GT(master["guildMaster"]["power"].integer(0), 0);
  EXPECT_EQ(front("master", "&id@999"), "error");
}

// A player's country tells Japanese from Chinese only; the script his game last asked for names the rest, also for
// the guild's requests, which name no language.
TEST_F(GuildFrontTest, TheLakesGuildsSpeakTheLanguageThePlayerLastAskedFor) {
  // With country 0 and no language asked for yet, the name comes in simplified characters.
  sql("UPDATE players SET country = 0, guildId = 3 WHERE mid = " + me);
  EXPECT_EQ(read(status())["name"].text(""), "赏月舟");
  // The odd case of "zHt" is accepted as traditional Chinese, and the later status request, which
  // names no language, still follows it.
  askJson("home.php", "t@check&mid@" + me + "&device@Google&lang@zHt");
  EXPECT_EQ(read(status())["name"].text(""), "賞月舟");
  // Japanese now wins although the country is still 0, so the language last asked for outranks the
  // country.
  askJson("home.php", "t@check&mid@" + me + "&device@Google&lang@ja");
  EXPECT_EQ(read(status())["name"].text(""), "月見舟");
}

}  // namespace
}  // namespace hm::server
