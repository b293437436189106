/*
 * Plays an account move against a scripted server and checks what it leaves behind: the stored
 * device id, the id in the session and the pending move. A test first scripts the replies with
 * `answer`, then `transfer` starts the move and steps frames until its callback reports an end.
 * The stored id and the session must change together or not at all. When the save gets no answer,
 * the pending move carries the new id until a later question settles it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/strings.h"
#include "core/frame/game_fixture.h"
#include "core/session.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "startup/title_account.h"
#include "startup/title_transfer.h"

namespace hm {
namespace {

using test::ScriptedHttp;

// The body of a game request decoded: what the server reads of the payload, and the device id it names.
std::string decoded(const HttpRequest& request) {
  // Only the quote and the at sign are turned back, which is enough for the texts looked for here:
  // `findCase%40save` reads `findCase@save`.
  return replaceAll(replaceAll(request.body, "%22", "\""), "%40", "@");
}

class TitleTransfer : public test::GameTest {
 protected:
  // The stored id and the session start out equal, so a test can tell an adopted move by either
  // one no longer being OLD-DEVICE.
  TitleTransfer() {
    game->session.serverNo = 1;
    game->session.udid = "OLD-DEVICE";
    game->session.timeMaster = 1800000000;
    (void)game->keys.dataSaveSys(deviceKey(1), "OLD-DEVICE");
  }

  // The try of the code gets `code` (by default it opens account 7), saves get `save`, every other request `other`.
  void answer(std::function<HttpReply()> save, std::function<HttpReply(const HttpRequest&)> other,
              std::string code = R"({"id":"7","oudid":"","pass":""})") {
    // The replies are captured by copy, because requests arrive while frames are stepped, after
    // `answer` has returned.
    http->answer = [save, other, code](const HttpRequest& request) {
      const std::string body = decoded(request);
      // A load counts as the try of the code only if it also names `pass`. The later look-up by
      // device id is a load too and must fall through to `other`.
      if (contains(body, "findCase@load") && contains(body, "pass")) return ScriptedHttp::reply(code);
      return contains(body, "findCase@save") ? save() : other(request);
    };
  }

  bool sentSave() {
    return std::ranges::any_of(http->sent, [](const HttpRequest& r) { return contains(decoded(r), "findCase@save"); });
  }

  // Empty when no end came within 200 frames, so comparing the result with an expected end also
  // fails on a move that hangs.
  std::optional<TransferEnd> transfer() {
    std::optional<TransferEnd> end;
    transferAccount(*game, "7", "01234", kGameLifetime, [&](TransferEnd e) { end = e; });
    for (int i = 0; i < 200 && !end; ++i) step();
    return end;
  }

  std::string storedId() { return game->keys.dataLoadSys(deviceKey(1)).value_or(""); }
};

TEST_F(TitleTransfer, AnAnsweredMoveAdoptsTheNewDeviceId) {
  answer([] { return ScriptedHttp::reply("UPDATE"); },
         [](const HttpRequest&) { return ScriptedHttp::reply("NoData"); });
  EXPECT_EQ(transfer(), TransferEnd::moved);
  EXPECT_NE(storedId(), "OLD-DEVICE");
  EXPECT_EQ(pendingMove(*game), std::nullopt);
}

TEST_F(TitleTransfer, AWrongCodeKeepsTheOldAccount) {
  // Refused when the code is tried, or (the code spent meanwhile) when the move is saved.
  answer([] { return ScriptedHttp::reply("UPDATE"); }, [](const HttpRequest&) { return ScriptedHttp::reply("NoData"); },
         "NoData");
  EXPECT_EQ(transfer(), TransferEnd::failed);
  // A code refused at the try stops the move before any save is sent.
  EXPECT_FALSE(sentSave());
  EXPECT_EQ(storedId(), "OLD-DEVICE");
  EXPECT_EQ(pendingMove(*game), std::nullopt);

  answer([] { return ScriptedHttp::reply("NoData"); },
         [](const HttpRequest&) { return ScriptedHttp::reply("NoData"); });
  EXPECT_EQ(transfer(), TransferEnd::failed);
  // `sent` still holds the first half's requests, but that half sent no save, so the one found
  // here belongs to the second.
  EXPECT_TRUE(sentSave());
  EXPECT_EQ(storedId(), "OLD-DEVICE");
  EXPECT_EQ(pendingMove(*game), std::nullopt);
}

TEST_F(TitleTransfer, ALostAnswerIsSettledByAskingUnderTheNewId) {
  // `lookup` is the server's reply to the question asked after the lost save; `end` and `adopted`
  // are what must follow from it.
  struct Case {
    const char* name;
    std::string lookup;
    TransferEnd end;
    bool adopted;
  };
  const Case cases[] = {
      {"the server moved it", R"({"id":"7","oudid":"x","pass":""})", TransferEnd::moved, true},
      {"the server never got it", "NoData", TransferEnd::failed, false},
  };
  for (const Case& c : cases) {
    (void)game->keys.dataSaveSys(deviceKey(1), "OLD-DEVICE");
    // The first case adopts a new id, so both places are set back before the second.
    game->session.udid = "OLD-DEVICE";
    http->sent.clear();
    answer([] { return ScriptedHttp::deadNetwork(); },
           [lookup = c.lookup](const HttpRequest&) { return ScriptedHttp::reply(lookup); });
    EXPECT_EQ(transfer(), c.end) << c.name;
    ASSERT_FALSE(http->sent.empty());
    // The question about the new id is the last request before the end is reported.
    const std::string lookup = decoded(http->sent.back());
    EXPECT_TRUE(contains(lookup, "table@ids")) << c.name;
    // Asked under the new id, which the old one is not.
    EXPECT_FALSE(contains(lookup, "OLD-DEVICE")) << c.name;
    EXPECT_EQ(storedId() != "OLD-DEVICE", c.adopted) << c.name;
    EXPECT_EQ(game->session.udid != "OLD-DEVICE", c.adopted) << c.name;
    EXPECT_EQ(pendingMove(*game), std::nullopt) << c.name;
  }
}

TEST_F(TitleTransfer, WithNoAnswerAtAllTheKeptIdWaitsForTheNextTitle) {
  // The code itself is still accepted, by the default reply; the network dies from the save on.
  answer([] { return ScriptedHttp::deadNetwork(); }, [](const HttpRequest&) { return ScriptedHttp::deadNetwork(); });
  EXPECT_EQ(transfer(), TransferEnd::failed);
  EXPECT_EQ(storedId(), "OLD-DEVICE");
  EXPECT_EQ(game->session.udid, "OLD-DEVICE");
  ASSERT_TRUE(pendingMove(*game));

  // The next title asks again, before it opens the tables; this time the server says the account moved, and the
  // old account's party goes with the old id.
  ASSERT_TRUE(game->dbFiles.open("parties", TableHome::server));
  ASSERT_TRUE(game->db.execute("parties", "CREATE TABLE parties (id INTEGER PRIMARY KEY, campaign TEXT)"));
  ASSERT_TRUE(game->db.execute("parties", "INSERT INTO parties (campaign) VALUES ('10001')"));
  // Closed again so that settling meets the files as the next title does, before any table is
  // opened.
  game->dbFiles.closeAll();
  http->answer = [](const HttpRequest&) { return ScriptedHttp::reply(R"({"id":"7","oudid":"x","pass":""})"); };
  // Read before settling, to show that the id adopted is the very one kept and not a newly made
  // one.
  const std::string kept = *pendingMove(*game);
  std::optional<Moved> settled;
  settlePendingMove(*game, kGameLifetime, [&](Moved m) { settled = m; });
  for (int i = 0; i < 50 && !settled; ++i) step();
  EXPECT_EQ(settled, Moved::adopted);
  EXPECT_EQ(storedId(), kept);
  EXPECT_FALSE(game->db.isOpen("parties"));
  ASSERT_TRUE(game->dbFiles.open("parties", TableHome::server));
  const Result<std::optional<Json>> party = game->db.selectOne({.table = "parties"});
  // A failed select, as when the table is gone, and a select without a row both mean that the
  // party did not survive.
  EXPECT_TRUE(!party || !*party);
}

}  // namespace
}  // namespace hm
