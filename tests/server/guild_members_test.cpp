// A guild's mercenaries and its chat on the server: lending into limited slots, a hire by another member that earns
// for the lender, the recall held back for its wait and then paid, and the chat's posts, refusals and deletions,
// each right kept by the server whatever the game sends.
#include <SQLiteCpp/Database.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Two accounts on two devices play the lender and the hirer, or a chat line's author and its
// reader. Requests for the second account must pass kOtherDevice, since the helpers default to the
// first one's device.
class GuildMembersTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
    other = std::to_string(signUp(kOtherDevice));
    // Both accounts need their first request here, because bothJoin() and the money updates change
    // existing rows and would silently do nothing without them.
    for (const auto& [mid, device] : {std::pair{me, kDevice}, std::pair{other, kOtherDevice}}) {
      ASSERT_EQ(ask("guild.php", "t@check&mid@" + mid, device), "no guild");
    }
  }
  void sql(const std::string& statement) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec(statement);
  }
  // Writes the membership straight into the state, past the join rules and the wait after leaving.
  // The guild's master is untouched, so both accounts are plain members.
  void bothJoin(int gid) {
    sql("UPDATE players SET guildId = " + std::to_string(gid) + " WHERE mid IN (" + me + ", " + other + ")");
  }
  // The rest follows the mid and starts with '&'. Without it the server answers with the account's
  // own slots; otherwise m chooses the action: select, start, end, view or other.
  std::string mercenary(const std::string& rest, const std::string& mid, std::string_view device = kDevice) {
    return ask("guild.php", "t@mercenary&mid@" + mid + rest, device);
  }
  // Gives the account heroes 10001 to 10004 beside what it starts with.
  void giveHeroes(const std::string& mid) {
    // IGNORE leaves a hero the account already owns at its own level; the ones added here get
    // level 20.
    for (int no = 10001; no <= 10004; ++no) {
      sql("INSERT OR IGNORE INTO heroes (mid, no, lv) VALUES (" + mid + ", " + std::to_string(no) + ", 20)");
    }
  }
  // Unlike mercenary(), the rest comes before the mid and begins with the verb itself, as in
  // "post&text@hello".
  std::string chat(const std::string& rest, const std::string& mid, std::string_view device = kDevice) {
    return ask("guild_chat.php", "t@" + rest + "&mid@" + mid, device);
  }

  static Json read(const std::string& reply) {
    Result<Json> parsed = Json::parse(reply);
    return parsed ? *parsed : Json();
  }

  std::string me, other;
};

TEST_F(GuildMembersTest, ALentHeroEarnsItsHiresAndComesBackPaidOnceItsWaitIsOver) {
  bothJoin(3);
  giveHeroes(me);
  const Json candidates = askJson("guild.php", "t@mercenary&mid@" + me + "&m@select");
  // The four heroes just given are enough for this bound, whatever the account started with.
  ASSERT_GE(candidates.items().size(), 4u) << candidates.dump();
  EXPECT_EQ(read(mercenary("&m@start&id@10001", me))["result"].text(""), "ok");
  // A hero lent already, one not owned, and a fourth hero past the three slots.
  EXPECT_EQ(mercenary("&m@start&id@10001", me), "error");
  EXPECT_EQ(mercenary("&m@start&id@10099", me), "error");
  EXPECT_EQ(read(mercenary("&m@start&id@10002", me))["result"].text(""), "ok");
  EXPECT_EQ(read(mercenary("&m@start&id@10003", me))["result"].text(""), "ok");
  EXPECT_EQ(mercenary("&m@start&id@10004", me), "countover");
  const Json left = askJson("guild.php", "t@mercenary&mid@" + me + "&m@select");
  // Heroes 10001 to 10003 are lent by now, so each number still offered must be higher.
  for (const Json& row : left.items()) {
    EXPECT_GT(row["no"].integer(0), 10003) << "a lent hero is no candidate";
  }
  const Json slots = askJson("guild.php", "t@mercenary&mid@" + me);
  EXPECT_EQ(slots["merNow"].integer(0), 3);
  EXPECT_EQ(slots["merMax"].integer(0), 3);
  // This is the lending's own id, not the hero's number; view and end take it, while start takes
  // the hero's number. The first entry is hero 10001, as the view further down confirms.
  const std::string lent = slots["list"].items().front()["id"].text("");
  // Leaving while lending is refused.
  EXPECT_EQ(ask("guild_front.php", "t@withdraw&mid@" + me), "mercenary");

  // The other member hires the first lent hero; its price becomes the hero's earnings.
  const Json offers = askJson("mercenary.php", "t@check&mid@" + other + "&mode@campaign", kOtherDevice);
  // Points into offers, so offers must stay alive and unchanged while it is used.
  const Json* mine = nullptr;
  for (const Json& offer : offers.items()) {
    // The offers can hold heroes of other lenders too, so the owner and the hero's number must
    // both match.
    if (std::to_string(offer["mid"].integer(0)) == me && offer["no"].integer(0) == 10001) mine = &offer;
  }
  ASSERT_NE(mine, nullptr) << offers.dump();
  const std::int64_t cost = (*mine)["cost"].int64(0);
  // Enough for this hire and the second one below, so the hirer's purse never decides the outcome.
  sql("UPDATE players SET money = 100000 WHERE mid = " + other);
  EXPECT_EQ(askJson("mercenary.php", "t@hire&mid@" + other + "&eid@" + me + "&cno@10001&mode@campaign",
                    kOtherDevice)["result"]
                .text(""),
            "ok");
  // The whole price is credited to the lending. The lender receives it only on the recall, which
  // is why his own money is checked there.
  EXPECT_EQ(askJson("guild.php", "t@mercenary&mid@" + me)["list"].items().front()["money"].int64(0), cost);
  // The hirer sees the hero in the guild's list and in full, but cannot recall it.
  const Json guildList = askJson("guild.php", "t@mercenary&mid@" + other + "&m@other", kOtherDevice);
  bool listed = false;
  for (const Json& row : guildList["list"].items()) listed = listed || row["id"].text("") == lent;
  EXPECT_TRUE(listed) << guildList.dump();
  EXPECT_EQ(askJson("guild.php", "t@mercenary&mid@" + other + "&m@view&id@" + lent, kOtherDevice)["no"].integer(0),
            10001);
  EXPECT_EQ(mercenary("&m@end&id@" + lent, other, kOtherDevice), "error");

  // The wait is 1800 seconds: after 1500 the refusal names the 300 still missing, and after 300
  // more the recall succeeds, so reaching the limit exactly is enough.
  server->advanceClock(1500);
  EXPECT_EQ(mercenary("&m@end&id@" + lent, me), "time30minutes 300");
  server->advanceClock(300);
  // A known sum before the recall lets the payment be checked exactly: 1000 plus the price of the
  // one hire.
  sql("UPDATE players SET money = 1000 WHERE mid = " + me);
  const Json back = read(mercenary("&m@end&id@" + lent, me));
  EXPECT_EQ(back["money"].int64(0), 1000 + cost);
  EXPECT_EQ(back["pasttime"].int64(0), 1800);
  EXPECT_EQ(askJson("guild.php", "t@mercenary&mid@" + me)["merNow"].integer(0), 2);
  // The lending is gone once it is paid, so repeating the request cannot pay it again.
  EXPECT_EQ(mercenary("&m@end&id@" + lent, me), "error");

  // A hero the guild lets go (as an exile does) is offered no more, and its lending ends with what it earned.
  ASSERT_EQ(askJson("mercenary.php", "t@hire&mid@" + other + "&eid@" + me + "&cno@10002&mode@campaign",
                    kOtherDevice)["result"]
                .text(""),
            "ok");
  // Only the hero's mark is cleared here; the lending itself is left for the server to end.
  sql("UPDATE heroes SET merGuild = 0 WHERE mid = " + me + " AND no = 10002");
  const Json after = askJson("mercenary.php", "t@check&mid@" + other + "&mode@campaign", kOtherDevice);
  for (const Json& offer : after.items())
    EXPECT_FALSE(offer["no"].integer(0) == 10002 && offer["mid"].integer(0) == std::stoi(me));
  // Of the three lendings, 10001 was recalled and 10002 let go, which leaves 10003.
  EXPECT_EQ(askJson("guild.php", "t@mercenary&mid@" + me)["merNow"].integer(0), 1);
  // Lending the same hero again works only if its earlier lending has really ended; otherwise it
  // would be refused as lent already.
  EXPECT_EQ(read(mercenary("&m@start&id@10002", me))["result"].text(""), "ok");
}

TEST_F(GuildMembersTest, TheGuildsRivalsLendAndOutsidersSeeNothing) {
  EXPECT_EQ(mercenary("&m@other", me), "error");
  EXPECT_EQ(chat("view", me), "error");
  sql("UPDATE players SET guildId = 3 WHERE mid = " + me);
  const Json guildList = askJson("guild.php", "t@mercenary&mid@" + me + "&m@other");
  // Nobody in this test has lent anything, so these heroes all come from the guild's rivals.
  EXPECT_GE(guildList["list"].items().size(), 10u) << guildList.dump();
  // A hero of another guild is not to be seen.
  sql("UPDATE players SET guildId = 1 WHERE mid = " + me);
  // The id was fetched while the player was in guild 3. Knowing it does not help after the move,
  // because the view goes by the guild he is in now.
  const std::string elsewhere = guildList["list"].items().front()["id"].text("");
  EXPECT_EQ(mercenary("&m@view&id@" + elsewhere, me), "error");
}

TEST_F(GuildMembersTest, ChatLinesArePostedForTheGuildAndDeletedOnlyByTheirAuthor) {
  bothJoin(3);
  // Without a line the field is missing altogether, not empty.
  EXPECT_FALSE(askJson("guild.php", "t@check&mid@" + me).has("chat"));
  EXPECT_EQ(read(chat("post&text@" + escape("terror URBAN"), me))["result"].text(""), "ok");
  // Too long, and nothing but blanks.
  EXPECT_EQ(chat("post&text@" + std::string(101, 'a'), me), "long");
  EXPECT_EQ(chat("post&text@" + escape("   "), me), "ng");
  const Json page = askJson("guild_chat.php", "t@view&mid@" + other, kOtherDevice);
  // A single line also shows that the two refused posts left nothing behind.
  ASSERT_EQ(page["list"].items().size(), 1u) << page.dump();
  const Json& line = page["list"].items().front();
  EXPECT_EQ(line["text"].text(""), "terror URBAN");
  EXPECT_EQ(line["mid"].text(""), me);
  EXPECT_EQ(line["time"].text("").size(), 19u);
  const std::string id = line["id"].text("");
  // With one line in the chat, its id is also the largest. The guild's status gives the same id as
  // chatid, so a new line can be noticed without fetching the page.
  EXPECT_EQ(page["largeID"].text(""), id);
  EXPECT_EQ(askJson("guild.php", "t@check&mid@" + other, kOtherDevice)["chat"]["chatid"].text(""), id);
  EXPECT_EQ(askJson("home.php", "t@check&mid@" + other, kOtherDevice)["chat"]["guildid"].integer(0), 3);

  // Sharing the guild is enough to read a line but not to delete it.
  EXPECT_EQ(chat("delete&tid@" + id, other, kOtherDevice), "other user");
  EXPECT_EQ(chat("delete&tid@999", me), "no data");
  EXPECT_EQ(read(chat("delete&tid@" + id, me))["result"].text(""), "ok");
  EXPECT_TRUE(askJson("guild_chat.php", "t@view&mid@" + me)["list"].items().empty());
  // Another guild's line cannot be reached.
  chat("post&text@hello", me);
  const std::string next = askJson("guild_chat.php", "t@view&mid@" + me)["list"].items().front()["id"].text("");
  // The author himself moves to guild 1. His own line then answers like an id that does not exist,
  // so authorship alone does not reach into another guild's chat.
  sql("UPDATE players SET guildId = 1 WHERE mid = " + me);
  EXPECT_EQ(chat("delete&tid@" + next, me), "no data");
}

TEST_F(GuildMembersTest, AReplaySharedInTheArenaIsLinkedInTheSharersGuildChat) {
  bothJoin(3);
  // The fight's logID ties the steps together: the record is stored under it, the result is
  // reported with it and the share names it.
  const std::string id = std::to_string(askJson("arena.php", "t@start&mid@" + me + "&eid@900001")["logID"].int64(0));
  const std::string record = R"({"player":[{"no":10031}],"enemy":[{"no":10001}]})";
  ASSERT_NE(ask("arena_replay.php", "t@set&mid@" + me + "&id@" + id + "&data@" + escape(record) + "&type@0"), "error");
  // The fight is reported as lost, so sharing does not depend on a victory.
  ASSERT_NE(ask("arena.php", "t@lose&mid@" + me + "&eid@900001&lid@" + id + "&random@5,1,7"), "error");
  EXPECT_EQ(askJson("arena_replay.php", "t@share&mid@" + me + "&bid@" + id)["result"].text(""), "ok");
  const Json page = askJson("guild_chat.php", "t@view&mid@" + other, kOtherDevice);
  // Nobody posted in this chat, so the one line comes from the share itself.
  ASSERT_EQ(page["list"].items().size(), 1u) << page.dump();
  // The link joins the fight's id and the sharer's mid with an underscore: fight 12 shared by
  // player 7 would read "12_7".
  EXPECT_EQ(page["list"].items().front()["replay"].text(""), id + "_" + me);
  EXPECT_EQ(page["list"].items().front()["mid"].text(""), me);
}

}  // namespace
}  // namespace hm::server
