/*
 * Exercises the table service, the session clock and the local item rebuild against a real
 * LocalServer kept in a temporary folder. Calls made on TableService go through RequestLayer into
 * LocalTransport, where they wait; polling the transport delivers the replies, and the callbacks
 * store what they heard in locals. So each test makes a call, polls directly or through settle(),
 * and only then checks the result. The last test uses the transport's intercept hook to put
 * failures in front of the server.
 */
#include "app/local_transport.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "core/net/loading_cover.h"
#include "core/net/net_settings.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/session.h"
#include "core/store/local_db.h"
#include "core/store/table_rebuild.h"
#include "core/store/text_table.h"
#include "platform/files.h"
#include "platform/native_ui_fixture.h"
#include "server/local_server.h"

namespace hm {
namespace {

// The server's clock starts here, so a time reply can be compared with an exact text,
// "1700000000".
constexpr std::int64_t kClockStart = 1'700'000'000;

struct QuietCover : LoadingCover {
  void playFunc() override {}
  void noimgPlayFunc() override {}
  void stopFunc() override {}
};

// The order of the members matters: each is built from those above it, the transport from the
// server and the request layer from the transport, and they are destroyed in reverse.
struct LocalTransportTest : test::NativeUiFixture, ::testing::Test {
  TemporaryFolder root;
  std::unique_ptr<server::LocalServer> server =
      *server::LocalServer::open({.dataFolder = root.path() + "/server", .clockStart = kClockStart});
  Lifetimes lifetimes;
  LocalTransport transport{lifetimes, *server};
  Session session;
  // Nothing has to listen on this host, since the transport holds the server object itself.
  NetSettings settings = NetSettings::forHost("127.0.0.1:1");
  Random random{3};
  Alerts alerts{display, layer};
  TextTable texts;
  RequestLayer requests{{transport, lifetimes, session, settings, random, alerts, texts}};
  TableService tables{requests};

  // A callback or a retry can send another request, so one poll may not be enough. The limit of 50
  // keeps a request that never ends from hanging the test; the expectations after the call then
  // fail instead.
  void settle() {
    for (int frame = 0; frame < 50 && transport.pending() > 0; ++frame) transport.poll();
  }
};

TEST_F(LocalTransportTest, AReplyComesOnTheNextPollAndNotBefore) {
  std::vector<std::string> heard;
  tables.getDBtime([&](const ReplyEvent& event) { heard.push_back(event.response); });
  // The callback must not run inside getDBtime itself, or callers would be re-entered before their
  // call returned.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(transport.pending(), 1u);
  transport.poll();
  EXPECT_EQ(heard, std::vector<std::string>{std::to_string(kClockStart)});
  EXPECT_EQ(transport.pending(), 0u);

  tables.SuspendtimeCheckFnc(session);
  settle();
  EXPECT_EQ(session.timeMaster, kClockStart);
}

TEST_F(LocalTransportTest, AnAccountIsMadeAndFoundThroughTheTableServiceAndItsItemsRebuilt) {
  session.udid = "5b1c6a8e-0d1f-4c2b-9a7e-3f1d2c4b5a6e-1700000000";
  std::optional<TableService::RowReply> before;
  tables.loadRow("ids", Json::object({{"oudid", session.udid}}), [&](TableService::RowReply row) { before = row; });
  settle();
  ASSERT_TRUE(before);
  // A row that does not exist is an answer, not a failure: failed stays false and row is empty.
  EXPECT_FALSE(before->failed);
  EXPECT_FALSE(before->row);

  std::optional<bool> saved;
  tables.saveRow("ids", Json::object({{"id", ""}}), Json::object({{"oudid", session.udid}}),
                 [&](bool ok) { saved = ok; });
  settle();
  EXPECT_EQ(saved, true);

  std::optional<TableService::RowReply> after;
  tables.loadRow("ids", Json::object({{"oudid", session.udid}}), [&](TableService::RowReply row) { after = row; });
  settle();
  ASSERT_TRUE(after && after->row);
  // An id that cannot be read falls back to 0, which the check below refuses.
  const int aid = (*after->row)["id"].integer(0);
  EXPECT_GT(aid, 0);

  Files files = *Files::open({.dataDir = root.path() + "/documents"});
  session.serverNo = 1;
  LocalDb db(files, session, Language::ja);
  ASSERT_TRUE(openOwnedTable(db, OwnedTable::items));
  // Puts in an item the server never gave, so that the rebuild has something to remove.
  ASSERT_TRUE(controllLocalItems(db, aid, 99999, 1));
  QuietCover cover;
  TableRebuild rebuilds(requests, db, cover);
  std::optional<bool> replaced;
  rebuilds.localDBreload(OwnedTable::items, aid, [&](bool ok) { replaced = ok; });
  settle();
  EXPECT_EQ(replaced, true);
  // The made-up item is gone: the rows are the server's.
  EXPECT_TRUE(db.getDBdataSQLite({.table = "items", .where = {{"no = ?", {99999}}}})->empty());
}

TEST_F(LocalTransportTest, TheDriverCanScriptRepliesAndFailuresByScript) {
  int failuresLeft = 3;
  transport.intercept = [&](std::string_view script, const HttpRequest&) -> std::optional<HttpReply> {
    // The first three dbio.php requests fail; after that nullopt lets the server answer.
    if (script == "dbio.php" && failuresLeft > 0) {
      --failuresLeft;
      return HttpReply{.error = "scripted", .networkFailure = true};
    }
    return std::nullopt;
  };
  std::vector<ReplyEvent> heard;
  tables.getDBtime([&](const ReplyEvent& event) { heard.push_back(event); });
  settle();
  // The caller hears one event, the success: the three failures were retried below it, and
  // failuresLeft at 0 shows that all of them were used.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].arrived());
  EXPECT_EQ(heard[0].response, std::to_string(kClockStart));
  EXPECT_EQ(failuresLeft, 0);
  EXPECT_EQ(LocalTransport::scriptOf("http://h/hmrphp/filedl.php?x=1"), "filedl.php");
}

}  // namespace
}  // namespace hm
