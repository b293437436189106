// The largest bodies the game really sends reach the server over a loopback socket as they reach it in-process, and
// the one limit on a body is the protocol's on both ways in.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <httplib.h>

#include "battle/exchange/battle_kinds.h"
#include "battle/exchange/battle_payloads.h"
#include "battle/exchange/replay_record.h"
#include "battle/sim/dragon_souls.h"
#include "core/net/wire_form.h"
#include "server/request.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

class WireBodies : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    veteran = server->veteranDevice();
    const Json row = askJson("dbio.php",
                             "type@first&findCase@load&table@ids&key@" + escape(R"({"oudid":")" + veteran + R"("})") +
                                 "&limit@1&offset@0&order@id ASC",
                             veteran);
    mid = row["id"].integer(0);
    const auto port = server->start(0);
    ASSERT_TRUE(port) << port.error();
    client = std::make_unique<httplib::Client>("127.0.0.1", *port);
  }
  // A body as the game's request layer builds it, posted over the socket.
  std::string post(std::string_view script, const std::string& body) {
    const auto reply = client->Post("/hmrphp/" + std::string(script), body, "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply);
    if (!reply) return {};
    EXPECT_EQ(reply->status, 200);
    return reply->body;
  }
  Json askVeteran(std::string_view script, const std::string& payload) { return askJson(script, payload, veteran); }

  std::string veteran;
  int mid = 0;
  std::unique_ptr<httplib::Client> client;
};

// Five of the late-game account's heroes against five more, each with both dragon souls of his campaign party: as
// much as a replay record of any five-against-five fight (an arena's, a guild war line's) holds.
TEST_F(WireBodies, AFullReplayOfFiveAgainstFiveIsKeptOverTheSocket) {
  const std::string me = std::to_string(mid);
  const Json heroes = askVeteran("heropage.php", "proc@allhero&mid@" + me);
  ASSERT_GE(heroes.items().size(), 10u);
  // The campaign party is given the first two souls the account holds, and its start hands them over as a fight uses
  // them.
  std::string soulNumbers;
  {
    SQLite::Database state(folder.path() + "/data/state.sqlite");
    SQLite::Statement owned(state, "SELECT no FROM dragon_souls WHERE mid = ? AND lv > 0 ORDER BY no LIMIT 2");
    owned.bind(1, mid);
    while (owned.executeStep()) soulNumbers += (soulNumbers.empty() ? "" : ",") + owned.getColumn(0).getString();
  }
  const std::string party = heroes.at(0)["no"].text("") + "," + heroes.at(1)["no"].text("");
  ASSERT_NE(
      ask("party.php",
          "proc@save&mid@" + me + "&type@campaign&data@" + escape(party) + "&dsdata@" + escape(soulNumbers), veteran),
      "error");
  const Json campaign = askVeteran("campaign_main.php", "t@start&mid@" + me + "&cid@1");
  std::vector<DragonSoulSlot> souls;
  for (const Json::Member& slot : campaign["dragonSoul"].members()) souls.push_back(readSoulSlot(slot.value));
  ASSERT_FALSE(souls.empty()) << campaign.dump();
  BattleSetup setup;
  setup.enemyList.emplace_back();
  for (std::size_t i = 0; i < 10; ++i) {
    const std::string no = heroes.at(i)["no"].text("");
    const Json param = askVeteran("heropage.php", "proc@param&mid@" + me + "&cno@" + no);
    Result<UnitEntry> entry = makeUnitEntry(param["sum"]);
    ASSERT_TRUE(entry) << entry.error();
    (i < 5 ? setup.playerList : setup.enemyList.front()).push_back(std::move(*entry));
  }
  applySouls(souls, setup.playerList);
  applySouls(souls, setup.enemyList.front());

  const std::string rival = askVeteran("arena.php", "t@check&mid@" + me)["list"].at(0)["mid"].text("");
  const Json start = askVeteran("arena.php", "t@start&mid@" + me + "&eid@" + rival);
  const double logID = start["logID"].number(0);
  ASSERT_GT(logID, 0) << start.dump();
  const std::string record = replayRecord(setup, campaign["dragonSoul"], campaign["dragonSoul"]).dump();
  BattleRequest post;
  post.cid = rival;
  const std::optional<std::string> payload = recordSavePayload(*battleKind("arena"), post, mid, logID, record, 0);
  ASSERT_TRUE(payload);
  const std::string body = gameBody(*payload, veteran);
  // Far past the 8 KiB a transport's own form reader takes, with room to spare under the protocol's limit.
  EXPECT_GT(body.size(), 16u * 1024);
  EXPECT_LT(body.size(), kMaxBodyBytes / 4);
  EXPECT_EQ(this->post("arena_replay.php", body), R"({"result":"ok"})");
  const Json kept = askVeteran("arena_replay.php", "t@get&mid@" + me + "&id@" + fmt::format("{}", logID));
  EXPECT_TRUE(kept["replayData"].text("") == Json::parse(record)->dump()) << "the kept record is not the one sent";
  RecordProperty("replay_body_bytes", static_cast<int>(body.size()));
}

// The grand arena's three full teams, the other long body a player sends.
TEST_F(WireBodies, TheGrandArenasThreeTeamsAreSavedOverTheSocket) {
  const std::string me = std::to_string(mid);
  const Json heroes = askVeteran("heropage.php", "proc@allhero&mid@" + me);
  ASSERT_GE(heroes.items().size(), 15u);
  std::string teams;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i > 0) teams += i % 5 == 0 ? "/" : ",";
    teams += heroes.at(i)["no"].text("");
  }
  const std::string payload = "t@partySave&mid@" + me + "&party@" + hm::escape(teams) + "&ds@" + hm::escape("//");
  EXPECT_EQ(post("grandArena.php", gameBody(payload, veteran)), R"({"result":"ok"})");
  EXPECT_EQ(askVeteran("grandArena.php", "t@check&mid@" + me)["garenaParty"].text(""), teams);
}

// A body of exactly the limit is read and answered by its script, one byte more is refused in words, over the socket
// and in-process alike.
TEST_F(WireBodies, TheLimitIsTheProtocolsOverTheSocketAndInProcess) {
  const std::string head = hm::escape("proc@init&mid@" + std::to_string(mid) + "&pad@");
  const std::string tail = "=" + veteran;
  for (const std::size_t size : {std::size_t{8 * 1024 + 8}, kMaxBodyBytes}) {
    const std::string body = head + std::string(size - head.size() - tail.size(), 'a') + tail;
    ASSERT_EQ(body.size(), size);
    const std::string inProcess = server->handle("init.php", body);
    EXPECT_TRUE(inProcess == "EXIST" || inProcess == "INIT END") << inProcess;
    EXPECT_EQ(post("init.php", body), "EXIST") << size;
  }
  const std::string over = head + std::string(kMaxBodyBytes + 1 - head.size() - tail.size(), 'a') + tail;
  EXPECT_EQ(server->handle("init.php", over), "error");
  EXPECT_EQ(post("init.php", over), "error");
}

}  // namespace
}  // namespace hm::server
