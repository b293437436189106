// The party screen played through the real game: the party formed by taps is saved here and on the server, kept over
// a restart and fielded by the battle; a defence whose save fails stays; mercenaries and dragon souls reach the
// battle's requests.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/game.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/store/key_files.h"
#include "core/store/table_calls.h"
#include "platform/files.h"
#include "scenes/party/party_scene.h"
#include "tools/drive/new_player.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

// From a new device to the naming screen, where a new player first holds 10031 and 10032.
const std::vector<std::string> kToNaming = newPlayerOpening({"tap 290 20", "until scene mode_title_name", "step 60"});
// The grid's first two places, where the two heroes of a new player stand, and the start button.
constexpr const char* kFirstHero = "tap 37 72";
constexpr const char* kStart = "tap 268 385";

class PartyScreenTest : public ::testing::Test, protected GameRun {
 protected:
  void launch() { GameRun::launch({.dataDir = data_.path(), .seed = 1}); }

  void play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) ASSERT_TRUE(run(line)["ok"].flag()) << line << ": " << run("state").dump();
  }
  // To the naming screen, with the first stage won on the server so that the second is open.
  void toNaming() {
    for (const std::string& line : kToNaming) ASSERT_TRUE(run(line)["ok"].flag()) << line;
    SQLite::Database state(app_->platform().files.folder(Folder::documents) + "/local_server/state.sqlite",
                           SQLite::OPEN_READWRITE);
    state.exec("INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (" + std::to_string(playerAid(game())) +
               ", 1, 3)");
  }
  void openParty(const std::string& words) {
    play({"enter mode_set_party " + words, "until scene mode_set_party", "until idle", "step 30"});
  }

  Game& game() { return app_->game(); }
  const PartyContext& party() {
    const auto* scene = dynamic_cast<const PartyScene*>(game().scenes.current());
    EXPECT_NE(scene, nullptr);
    return scene->context();
  }
  std::optional<std::string> savedColumn(const std::string& column) {
    const auto row = game().db.selectOne({.table = "parties", .columns = {column}, .where = {{"id = ?", {Json(1)}}}});
    return row && *row ? (**row)[column].text() : std::nullopt;
  }
  // What was sent since the last look: script and payload.
  std::vector<std::pair<std::string, std::string>> takeRequests() {
    std::vector<std::pair<std::string, std::string>> taken;
    const Json record = run("requests");
    for (const Json& request : record["requests"].items())
      taken.emplace_back(request["script"].text(""), request["payload"].text(""));
    return taken;
  }
  static std::vector<std::string> to(const std::vector<std::pair<std::string, std::string>>& requests,
                                     std::string_view script) {
    std::vector<std::string> payloads;
    for (const auto& [name, payload] : requests)
      if (name == script) payloads.push_back(payload);
    return payloads;
  }
  bool shows(std::string_view text) {
    const Json state = run("state");
    for (const Json& node : state["nodes"].items())
      if (node["text"].text("") == text) return true;
    return false;
  }

  TemporaryFolder data_;
};

TEST_F(PartyScreenTest, TheBattleFieldsThePartyFormedAndARestartKeepsIt) {
  launch();
  toNaming();
  openParty("campaign 2");
  // The back hero (10032) stands before the front one, whatever order they were saved in.
  EXPECT_EQ(party().team.nowMember, (std::vector<int>{10032, 10031}));
  play({kFirstHero, "step 30"});
  EXPECT_EQ(party().team.nowMember, std::vector<int>{10032});
  EXPECT_TRUE(shows("戦力：" + std::to_string(partyPower({10032}, party().heroTable))));
  (void)takeRequests();
  play({kStart, "until scene mode_battle", "until idle"});
  EXPECT_EQ(savedColumn("campaign"), "10032");
  const auto requests = takeRequests();
  const std::string mid = std::to_string(playerAid(game()));
  EXPECT_EQ(to(requests, "party.php"),
            std::vector<std::string>{"proc@save&mid@" + mid + "&type@campaign&data@10032&dsdata@"});
  // The battle asks for the numbers of its own fighters: the party, and nobody else of the player's.
  std::vector<std::string> own;
  for (const std::string& payload : to(requests, "heropage.php"))
    if (payload.find("epara") == std::string::npos) own.push_back(payload);
  EXPECT_EQ(own, std::vector<std::string>{"proc@param&mid@" + mid + "&cno@10032"});

  // The same device again: the title opens the tables and goes on to the player's next road (here the demo).
  launch();
  play({"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "step 300",
        "tap 160 300", "until scene mode_battle"});
  openParty("campaign 2");
  EXPECT_EQ(party().team.nowMember, std::vector<int>{10032});
}

TEST_F(PartyScreenTest, AHiredMercenaryAndTheChosenSoulsGoWithThePartyIntoTheBattle) {
  launch();
  toNaming();
  Game& g = game();
  g.player.guildId = 5;
  const Json aid(playerAid(g));
  for (const auto& [no, lv] : {std::pair{30001, 2}, std::pair{30003, 5}, std::pair{30004, 0}})
    ASSERT_TRUE(g.db.execute("dragonSouls", "INSERT INTO dragonSouls (mid, no, lv, qty) VALUES (?, ?, ?, ?)",
                             {aid, Json(no), Json(lv), Json(3)}));
  ASSERT_TRUE(g.keys.dataSaveSys("dragonSoulNum", "2", KeyScope::perServer));
  play(
      {R"(reply mercenary.php [{"mid": 900001, "no": 10013, "lv": 12, "rank": 2, "color": 3, "name": "アカリ", "cost": 1440, "power": 900}])"});
  openParty("campaign 2");
  play({"step 30"});
  EXPECT_EQ(party().soulSlots, 2);

  // The soul tutorial lets the first slot through; the picker lists the two usable souls.
  play({"tap 126 385", "step 30", "tap 74 108", "step 20"});
  EXPECT_EQ(party().team.nowDragonSoul, std::vector<int>{30001});
  play({"tap 94 89", "step 30", "tap 20 470", "step 20", "tap 52 385", "step 20"});

  // The mercenary flies to the guest's place and the start opens the hire.
  play({"tap 276 212", "step 20", "tap 37 72", "step 30"});
  ASSERT_TRUE(party().mercenary);
  EXPECT_EQ(party().mercenary->no, 10013);
  (void)takeRequests();
  play({kStart, "step 30", R"(reply mercenary.php {"result": "ok"})", "tap 105 335", "until scene mode_battle",
        "until idle"});
  const auto requests = takeRequests();
  const std::string mid = std::to_string(playerAid(g));
  EXPECT_EQ(to(requests, "mercenary.php"),
            std::vector<std::string>{"t@hire&mid@" + mid + "&eid@900001&cno@10013&mode@campaign"});
  EXPECT_EQ(to(requests, "party.php"),
            std::vector<std::string>{"proc@save&mid@" + mid + "&type@campaign&data@10032,10031&dsdata@30001"});
  const std::vector<std::string> units = to(requests, "heropage.php");
  EXPECT_NE(std::find(units.begin(), units.end(), "proc@param&mid@900001&cno@10013"), units.end());
}

TEST_F(PartyScreenTest, ADefenceWhoseSaveFailsStaysAndKeepsTheStoredParty) {
  launch();
  toNaming();
  openParty("arenaDefense");
  // A column the title made but nobody filled starts empty.
  EXPECT_TRUE(party().team.nowMember.empty());
  play({kFirstHero, "step 30", "reply party.php error", kStart, "step 30"});
  EXPECT_EQ(game().scenes.currentRoute(), routes::mode_set_party);
  EXPECT_TRUE(shows(game().text(text::requestFailed)));
  EXPECT_EQ(savedColumn("arenaDefense"), std::nullopt);
  // Stored, the save is the whole of it: the row holds the party and nothing was fought.
  play({"step 150", kStart, "until idle", "step 30"});
  EXPECT_EQ(savedColumn("arenaDefense"), "10031");
  EXPECT_NE(game().scenes.currentRoute(), routes::mode_battle);
}

TEST_F(PartyScreenTest, AKindOutsideTheTableIsRefusedAndAddsNoColumn) {
  launch();
  toNaming();
  openParty("campaign);");
  EXPECT_TRUE(shows(game().text(text::requestFailed)));
  EXPECT_TRUE(party().heroTable.empty());
  play({kStart, "step 30"});
  EXPECT_EQ(game().scenes.currentRoute(), routes::mode_set_party);
}

}  // namespace
}  // namespace hm::drive
