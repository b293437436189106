#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "base/file_io.h"
#include "server/world.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

using testing::HasSubstr;

std::string mid(int id) { return std::to_string(id); }

TEST_F(ServerTest, AnAccountIsServedOnlyToTheDeviceBoundToIt) {
  const int me = signUp();
  const int other = signUp(kOtherDevice);
  ASSERT_NE(me, other);
  // Every script that reads or changes the account refuses another device, and the refusal changes nothing.
  const std::vector<std::pair<std::string, std::string>> requests{
      {"init.php", "proc@init&mid@" + mid(me)},
      {"init.php", "proc@changeName&mid@" + mid(me) + "&name@Thief"},
      {"getPlayerData.php", "proc@mainStatus&mid@" + mid(me)},
      {"heropage.php", "proc@allhero&mid@" + mid(me)},
      {"rulehelp.php", "t@gold&mid@" + mid(me)}};
  for (const auto& [script, payload] : requests) {
    EXPECT_EQ(ask(script, payload, kOtherDevice), "error") << payload;
    EXPECT_EQ(ask(script, payload, ""), "error") << payload;
  }
  EXPECT_EQ(askJson("getPlayerData.php", "proc@pdata&mid@" + mid(me))["name"].text(""), "");
  EXPECT_EQ(ask("init.php", "proc@init&mid@" + mid(me)), "INIT END");
  // Nor may a device look up another's account row by its id.
  EXPECT_EQ(ask("dbio.php", "type@first&findCase@load&table@ids&key@" + escape(fmt::format(R"({{"id":{}}})", me)),
                kOtherDevice),
            "NoData");
}

TEST_F(ServerTest, ARepeatedSetUpOrNamingGrantsOnce) {
  const int me = signUp();
  EXPECT_EQ(ask("init.php", "proc@init&mid@" + mid(me)), "INIT END");
  const std::string heroes = ask("heropage.php", "proc@allhero&mid@" + mid(me));
  EXPECT_EQ(ask("init.php", "proc@init&mid@" + mid(me)), "EXIST");
  EXPECT_EQ(ask("heropage.php", "proc@allhero&mid@" + mid(me)), heroes);
  EXPECT_THAT(heroes, HasSubstr(R"("no":10031)"));
  EXPECT_THAT(heroes, HasSubstr(R"("no":10032)"));

  const std::string naming = "proc@changeName&mid@" + mid(me) + "&name@" + escape("Ria&@x");
  EXPECT_EQ(askJson("init.php", naming)["afterName"].text(""), "Ria&@x");
  // The game resends when it missed the answer: the same answer again, and no second name.
  EXPECT_EQ(askJson("init.php", naming)["afterName"].text(""), "Ria&@x");
  EXPECT_EQ(ask("init.php", "proc@changeName&mid@" + mid(me) + "&name@Other"), "error");
}

TEST_F(ServerTest, NamesFollowTheRules) {
  const int me = signUp();
  const int other = signUp(kOtherDevice);
  EXPECT_EQ(
      askJson("init.php", "proc@changeName&mid@" + mid(other) + "&name@Taken", kOtherDevice)["afterName"].text(""),
      "Taken");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "none"},
      {escape("   "), "none"},
      // Ten kana or twenty letters at most: a kana stands twice as wide.
      {escape("湖の国の長い名前でした"), "long"},
      {"abcdefghijklmnopqrstu", "long"},
      {"Taken", "name"},
      {escape("GM1"), "name"},
      {escape("a\tb"), "name"},
      // Names the game would read as a reply word, in the naming's own answer or in every later player record.
      {"along", "name"},
      {"BANjo", "name"},
      {"terror", "name"},
      {"MISSy", "name"}};
  for (const auto& [name, answer] : cases) {
    EXPECT_EQ(ask("init.php", "proc@changeName&mid@" + mid(me) + "&name@" + name), answer) << name;
  }
  // The simulator's own names, "simTest" and up to eight digits, pass.
  EXPECT_EQ(askJson("init.php", "proc@changeName&mid@" + mid(me) + "&name@simTest10000000")["afterName"].text(""),
            "simTest10000000");
}

TEST_F(ServerTest, TheTableServiceServesOnlyItsTablesAndColumns) {
  signUp();
  const std::string device(kDevice);
  const std::vector<std::string> refusedPayloads{
      "type@first&findCase@load&table@players&key@",
      "type@first&findCase@load&table@sqlite_master&key@",
      "type@first&findCase@load&table@appMasters&key@" + escape(R"({"nope":1})"),
      "type@first&findCase@load&table@appMasters&key@" + escape(R"({"id":1})") + "&order@" + escape("id; DROP"),
      "type@first&findCase@load&table@ids&key@" + escape(R"({"oudid":"x' OR '1'='1"})"),
      "type@first&findCase@load&table@ids&key@" + escape(R"({"id":1,"pass":""})"),
      "type@first&findCase@load&table@ids&key@" + escape("not json"),
      "findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + escape(R"({"oudid":"someone"})"),
      "findCase@save&table@ids&key@" + escape(R"({"id":1})") + "&values@" + escape(R"({"oudid":"mine"})"),
      "findCase@save&table@mails&key@" + escape(R"({"id":""})") + "&values@" + escape(R"({"mid":1,"secret":"x"})"),
      "findCase@drop&table@ids",
  };
  for (const std::string& payload : refusedPayloads) EXPECT_EQ(ask("dbio.php", payload), "error") << payload;
  // What a refusal does not touch is still there.
  EXPECT_EQ(askJson("dbio.php", "type@first&findCase@load&table@ids&key@" +
                                    escape(fmt::format(R"({{"oudid":"{}"}})", device)))["oudid"]
                .text(""),
            device);
  EXPECT_EQ(
      askJson("dbio.php", "type@first&findCase@load&table@appMasters&key@" + escape(R"({"id":1})"))["langLDBname"].text(
          ""),
      "_");
  EXPECT_EQ(
      askJson("dbio.php", "type@first&findCase@load&table@campaignMasters&key@" + escape(R"({"no":14})"))["heroAdd"]
          .integer(),
      10022);
}

TEST_F(ServerTest, ATransferCodeMovesTheAccountOnceToANewDevice) {
  const int me = signUp();
  const std::string pass = escape(R"({"pass":"12345"})");
  EXPECT_EQ(
      ask("dbio.php", "findCase@save&table@ids&key@" + escape(fmt::format(R"({{"id":{}}})", me)) + "&values@" + pass,
          kOtherDevice),
      "error");
  EXPECT_EQ(
      ask("dbio.php", "findCase@save&table@ids&key@" + escape(fmt::format(R"({{"id":{}}})", me)) + "&values@" + pass),
      "UPDATE");
  const std::string byCode = escape(fmt::format(R"({{"id":{},"pass":"12345"}})", me));
  EXPECT_EQ(askJson("dbio.php", "type@first&findCase@load&table@ids&key@" + byCode, kOtherDevice)["id"].integer(), me);
  const std::string move = "findCase@save&table@ids&key@" + byCode + "&values@" +
                           escape(fmt::format(R"({{"oudid":"{}","pass":""}})", kOtherDevice)) + "&autoTime@false";
  EXPECT_EQ(ask("dbio.php", move, kOtherDevice), "UPDATE");
  EXPECT_EQ(ask("dbio.php", move, kOtherDevice), "NoData");  // the code served once
  EXPECT_EQ(ask("getPlayerData.php", "proc@mainStatus&mid@" + mid(me)), "error");
  EXPECT_NE(ask("getPlayerData.php", "proc@mainStatus&mid@" + mid(me), kOtherDevice), "error");
}

TEST_F(ServerTest, MalformedOrUnknownRequestsGetErrorAndTheServerGoesOn) {
  const int me = signUp();
  const std::vector<std::pair<std::string, std::string>> bad{
      {"init.php", "%zz=" + std::string(kDevice)},
      {"init.php", ""},
      {"init.php", std::string(300 * 1024, 'a')},
      {"init.php", body("proc@init&mid@" + mid(me) + "&mid@2", kDevice)},
      {"init.php", body("proc@explode&mid@" + mid(me), kDevice)},
      {"init.php", body("proc@init&mid@abc", kDevice)},
      {"secret.php", body("proc@init&mid@" + mid(me), kDevice)},
      {"../init.php", body("proc@init&mid@" + mid(me), kDevice)},
      {"dbiosql.php", "sql=players&args=%7B%7D&val=" + std::string(kDevice)},
      {"dbiosql.php", "sql=loadfiles&args=%5B1&val=" + std::string(kDevice)},
  };
  for (const auto& [script, text] : bad)
    EXPECT_EQ(server->handle(script, text), "error") << script << " " << text.substr(0, 60);
  EXPECT_EQ(ask("init.php", "proc@init&mid@" + mid(me)), "INIT END");
}

TEST_F(ServerTest, ProgressSurvivesARestart) {
  const int me = signUp();
  ASSERT_EQ(askJson("init.php", "proc@changeName&mid@" + mid(me) + "&name@Keeper")["afterName"].text(""), "Keeper");
  reopen();
  EXPECT_EQ(askJson("getPlayerData.php", "proc@pdata&mid@" + mid(me))["name"].text(""), "Keeper");
  // A resent creation is answered as the first was, so the game goes on to look its account up, and makes no second.
  const std::string device = escape(fmt::format(R"({{"oudid":"{}"}})", kDevice));
  EXPECT_EQ(ask("dbio.php", "findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + device), "INSERT");
  EXPECT_EQ(ask("dbio.php", "type@all&findCase@count&table@ids"), "1");
  EXPECT_EQ(askJson("dbio.php", "type@first&findCase@load&table@ids&key@" + device)["id"].integer(), me);
}

TEST_F(ServerTest, StaminaTimeMovesOnEvenAtTheCap) {
  const int me = signUp();
  const Json before = askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid(me));
  ASSERT_EQ(before["stamina"].integer(), before["staminaMax"].integer());
  server->advanceClock(360 * 3 + 10);
  const Json after = askJson("getPlayerData.php", "proc@stamina&mid@" + mid(me) + "&tm@0");
  EXPECT_EQ(after["staminaTime"].int64(), before["staminaTime"].int64(0) + 360 * 3);
  EXPECT_EQ(after["stamina"].integer(), before["stamina"].integer());
  EXPECT_EQ(after["status"].text(""), "wait");
  EXPECT_EQ(ask("dbio.php", "getTime"), std::to_string(kStart + 360 * 3 + 10));
}

TEST_F(ServerTest, DownloadsStayInsideTheirFolders) {
  ASSERT_TRUE(writeFile(folder.path() + "/assets/image/document/a.png", "picture"));
  ASSERT_TRUE(writeFile(folder.path() + "/secret.txt", "secret"));
  reopen();
  EXPECT_EQ(*server->download("image/document/a.png"), "picture");
  EXPECT_TRUE(server->download("localdb/heroMasters"));
  for (const char* path : {"../secret.txt", "image/../../secret.txt", "/etc/passwd", "../data/state.sqlite",
                           "localdb/../../secret.txt", ""}) {
    EXPECT_FALSE(server->download(path)) << path;
  }
  const Json listed = *Json::parse(server->handle(
      "dbiosql.php", "sql=loadfiles&args=" + escape(R"({"typeStamps":{"5":"0"},"withMasters":1})") + "&val=X"));
  bool picture = false, masters = false;
  for (const Json& row : listed.items()) {
    picture = picture || row["name"].text("") == "a.png";
    masters = masters || (row["directory"].text("") == "localdb/" && row["type"].integer() == 1);
  }
  EXPECT_TRUE(picture);
  EXPECT_TRUE(masters);
}

TEST(ServerMasters, AMasterThatCannotBeWrittenFailsTheOpeningAndIsMadeAgainNextTime) {
  // A folder where one of the last tables' files is written stands in for a full or broken disk.
  TemporaryFolder data;
  const std::string blocker = data.path() + "/files/localdb/itemMasters_zHt.new";
  ASSERT_TRUE(makeFolders(blocker + "/held"));
  auto refused = LocalServer::open({.dataFolder = data.path(), .assetFolder = data.path() + "/none"});
  ASSERT_FALSE(refused);
  EXPECT_THAT(refused.error(), testing::HasSubstr("itemMasters_zHt"));
  EXPECT_FALSE(readFile(data.path() + "/files/made-from"));
  std::filesystem::remove_all(blocker);
  auto opened = LocalServer::open({.dataFolder = data.path(), .assetFolder = data.path() + "/none"});
  ASSERT_TRUE(opened) << opened.error();
  SQLite::Database items(data.path() + "/files/localdb/itemMasters_zHt");
  EXPECT_GT(items.execAndGet("SELECT COUNT(*) FROM itemMasters").getInt(), 0);
}

TEST_F(ServerTest, MasterDatabasesAreTheSameBytesOnEveryBuild) {
  TemporaryFolder second;
  auto again = LocalServer::open({.dataFolder = second.path(), .assetFolder = second.path() + "/none"});
  ASSERT_TRUE(again);
  for (const char* table :
       {"localdb/heroMasters", "localdb/itemMasters_zHt", "localdb/advTextMasters_zHs", "csv/heroexptable"}) {
    EXPECT_EQ(*readFile(folder.path() + "/data/files/" + table), *readFile(second.path() + "/files/" + table)) << table;
  }
  const int cast = static_cast<int>((*loadWorld()).file("heroes")["heroes"].size());
  SQLite::Database heroes(folder.path() + "/data/files/localdb/heroMasters_zHs");
  EXPECT_EQ(heroes.execAndGet("SELECT COUNT(*) FROM heroMasters WHERE no BETWEEN 10001 AND 19999").getInt(), cast);
  // Every monster and boss has its row after the heroes, named in the language, with its line, attribute and reach
  // as the stages field it.
  EXPECT_EQ(
      heroes.execAndGet("SELECT COUNT(*) FROM heroMasters WHERE no >= 20000 AND name <> '' AND talent <> ''").getInt(),
      64);
  SQLite::Statement goblin(heroes, "SELECT name, line, atb, defRange, voice FROM heroMasters WHERE no = 20001");
  ASSERT_TRUE(goblin.executeStep());
  EXPECT_EQ(goblin.getColumn(0).getString(), "哥布林");
  EXPECT_EQ(goblin.getColumn(1).getString(), "front");
  EXPECT_EQ(goblin.getColumn(2).getInt(), 4);
  EXPECT_EQ(goblin.getColumn(3).getInt(), 60);
  EXPECT_EQ(goblin.getColumn(4).getInt(), 20001);
  EXPECT_EQ(heroes.execAndGet("SELECT MIN(id) FROM heroMasters WHERE no >= 20000").getInt(), cast + 1);
  SQLite::Database items(folder.path() + "/data/files/localdb/itemMasters");
  // Every hero has its soul stones.
  EXPECT_EQ(items
                .execAndGet(fmt::format("SELECT COUNT(*) FROM itemMasters WHERE no BETWEEN 70001 AND {} AND soul > 0",
                                        70000 + cast))
                .getInt(),
            cast);
  // Every item a hero's slots ask for names that hero among those who wear it.
  items.exec("ATTACH DATABASE '" + folder.path() + "/data/files/localdb/heroSlotMasters' AS slots");
  EXPECT_EQ(items
                .execAndGet("SELECT COUNT(*) FROM slots.heroSlotMasters s JOIN itemMasters i ON i.no IN "
                            "(s.slot1no, s.slot2no, s.slot3no, s.slot4no, s.slot5no, s.slot6no) "
                            "WHERE ',' || IFNULL(i.equip, '') || ',' NOT LIKE '%,' || s.no || ',%'")
                .getInt(),
            0);
  EXPECT_GT(items.execAndGet("SELECT COUNT(*) FROM slots.heroSlotMasters").getInt(), 0);
}

}  // namespace
}  // namespace hm::server
