// The naming's two requests: the saved party and the campaign event it marks as seen.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

// Reads the state file itself, read-only, so a check sees what was stored and not what a reply
// claims. A party without souls reads "10031,10032|", and since SQL's || with NULL gives NULL,
// that trailing bar also shows the souls are kept as empty text. No row for the kind gives
// "absent".
std::string savedParty(const std::string& folder, int mid, const std::string& kind) {
  SQLite::Database state(folder + "/data/state.sqlite", SQLite::OPEN_READONLY);
  SQLite::Statement query(state, "SELECT heroes || '|' || souls FROM parties WHERE mid = ? AND kind = ?");
  query.bind(1, mid);
  query.bind(2, kind);
  return query.executeStep() ? query.getColumn(0).getString() : "absent";
}

TEST_F(ServerTest, APartySaveReplacesThatKindsPartyAndRefusesWhatIsNoParty) {
  const int me = signUp();
  const std::string mid = std::to_string(me);
  EXPECT_EQ(askJson("party.php", "proc@save&mid@" + mid + "&type@campaign&data@10031,10032")["result"].text(""), "ok");
  EXPECT_EQ(savedParty(folder.path(), me, "campaign"), "10031,10032|");
  // Another kind goes in a row of its own, so the campaign party must still read the same at the
  // end.
  EXPECT_EQ(
      askJson("party.php", "proc@save&mid@" + mid + "&type@arena&data@10032&dsdata@30001,30002")["result"].text(""),
      "ok");
  EXPECT_EQ(savedParty(folder.path(), me, "arena"), "10032|30001,30002");

  // None of these changes the saved campaign party.
  for (const std::string payload :
       {"type@campaign&data@", "type@campaign&data@10031,x", "type@campaign&data@10031,10031",
        "type@campaign&data@10031&dsdata@-1", "type@camp'aign&data@10031", "data@10031"}) {
    // In turn: no heroes, a hero that is no number, one hero twice, a negative soul, an unknown
    // kind with a quote in it, and no kind at all.
    EXPECT_EQ(ask("party.php", "proc@save&mid@" + mid + "&" + payload), "error") << payload;
  }
  // 10033 is in no saved party, so a save that slipped through would show in the read below.
  EXPECT_EQ(ask("party.php", "proc@save&mid@" + mid + "&type@campaign&data@10033", kOtherDevice), "error");
  EXPECT_EQ(ask("party.php", "proc@load&mid@" + mid + "&type@campaign&data@10033"), "error");
  EXPECT_EQ(savedParty(folder.path(), me, "campaign"), "10031,10032|");
}

TEST_F(ServerTest, AnEventIsMarkedSeenOnceAndItsResendsGrantNothing) {
  const int me = signUp();
  const std::string payload = "t@advend&mid@" + std::to_string(me) + "&adv@1";
  const Json first = askJson("new_campaign.php", payload);
  ASSERT_TRUE(first["Hero"].isArray()) << first.dump();
  // The game sends it again while it waits for the first answer.
  EXPECT_EQ(ask("new_campaign.php", payload), R"({"Hero":[]})");
  // The event is already seen here, yet another device gets "error" and not the empty list.
  EXPECT_EQ(ask("new_campaign.php", payload, kOtherDevice), "error");
  for (const std::string bad : {"adv@0", "adv@", "adv@one"}) {
    EXPECT_EQ(ask("new_campaign.php", "t@advend&mid@" + std::to_string(me) + "&" + bad), "error") << bad;
  }
  EXPECT_EQ(ask("new_campaign.php", "t@advclear&mid@" + std::to_string(me) + "&adv@1"), "error");
}

}  // namespace
}  // namespace hm::server
