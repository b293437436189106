// The guild's heroes for hire, and the souls a saved campaign party takes into its battle's start.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Checks hiring guild heroes and the dragon souls sent at a campaign start by driving the
// in-process server through its own scripts. Each test signs up an account, puts the state it
// needs straight into the server's SQLite file, then asks a script and reads the reply. These
// writes go behind the server's back, so the assertions also rely on each request reading the
// stored rows afresh.
class MercenaryTest : public ServerTest {
 protected:
  // The SQL must take the value as its first placeholder and the account as its second, the
  // reverse of the parameter order. The connection closes on return, so it holds no lock when the
  // next request runs.
  void write(const std::string& sql, int mid, int value) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    SQLite::Statement statement(state, sql);
    statement.bind(1, value);
    statement.bind(2, mid);
    statement.exec();
  }
};

TEST_F(MercenaryTest, GuildMembersLendTheirStrongestHeroForGoldByItsLevel) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  EXPECT_EQ(ask("mercenary.php", "t@check&mid@" + mid + "&mode@campaign"), "[]");
  // The test signs up only this account, so the lenders must be members the database already has
  // in guild 5.
  write("UPDATE players SET guildId = ? WHERE mid = ?", me, 5);
  const Json offers = askJson("mercenary.php", "t@check&mid@" + mid + "&mode@campaign");
  ASSERT_FALSE(offers.items().empty()) << offers.dump();
  const Json& first = offers.items().front();
  EXPECT_NE(first["mid"].integer(0), me);
  // A level 10 hero, for example, costs 1200.
  EXPECT_EQ(first["cost"].int64(0), first["lv"].int64(0) * 120);
  EXPECT_FALSE(first.has("merMax"));
  // The default of -1 tells a missing count from a real zero.
  EXPECT_EQ(askJson("mercenary.php", "t@check&mid@" + mid + "&mode@crusade").items().front()["merCnt"].integer(-1), 0);
  EXPECT_EQ(ask("mercenary.php", "t@check&mid@" + mid + "&mode@arena"), "error");

  const std::string offer = "&eid@" + first["mid"].text("") + "&cno@" + first["no"].text("");
  write("UPDATE players SET money = ? WHERE mid = ?", me, 10000);
  const Json hired = askJson("mercenary.php", "t@hire&mid@" + mid + offer + "&mode@campaign");
  EXPECT_EQ(hired["result"].text(""), "ok");
  EXPECT_EQ(hired["money"].int64(0), 10000 - first["cost"].int64(0));
  // An offer nobody made, a kind that hires nobody, and a purse too light.
  EXPECT_EQ(ask("mercenary.php", "t@hire&mid@" + mid + "&eid@" + mid + "&cno@10031&mode@campaign"), "error");
  EXPECT_EQ(ask("mercenary.php", "t@hire&mid@" + mid + offer + "&mode@cave"), "error");
  write("UPDATE players SET money = ? WHERE mid = ?", me, 0);
  // Too little gold comes back as a result word, unlike the plain error for a request that is
  // refused outright.
  EXPECT_EQ(askJson("mercenary.php", "t@hire&mid@" + mid + offer + "&mode@campaign")["result"].text(""), "money");
}

TEST_F(MercenaryTest, TheCampaignStartCarriesTheSavedPartysOwnedSouls) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    // Level 2 with no pieces is an owned soul, while level 0 with nine pieces is not owned yet.
    // 30002 gets no row at all.
    state.exec("INSERT OR REPLACE INTO dragon_souls (mid, no, lv, qty) VALUES (" + mid + ", 30001, 2, 0), (" + mid +
               ", 30003, 0, 9)");
  }
  // The owned soul is listed last on purpose: it must come back under key 1, not 3, which shows
  // that skipped souls leave no gap.
  ASSERT_EQ(
      askJson("party.php", "proc@save&mid@" + mid + "&type@campaign&data@10031&dsdata@30003,30002,30001")["result"]
          .text(""),
      "ok");
  const Json start = askJson("campaign_main.php", "t@start&mid@" + mid + "&cid@1");
  const Json& souls = start["dragonSoul"];
  // Pieces only and a soul not held stay behind; the held one takes the first slot at its level.
  ASSERT_EQ(souls.members().size(), 1u) << start.dump();
  EXPECT_EQ(souls["1"]["no"].integer(0), 30001);
  EXPECT_EQ(souls["1"]["lv"].integer(0), 2);
  EXPECT_EQ(souls["1"]["usetype"].integer(0), 1);
  EXPECT_NEAR(souls["1"]["atk"].number(0), 1.07, 1e-9);
}

}  // namespace
}  // namespace hm::server
