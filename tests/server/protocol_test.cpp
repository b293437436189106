// Each reply of the start-up road has the fields the game reads, under their names, and no word the game would take
// for maintenance, a ban or an error.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "server_fixture.h"

namespace hm::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Requests about the veteran's account are sent with this device, because a script may answer
// "error" when an account is asked for from another one.
constexpr std::string_view kVeteranDevice = "HARROWMERE-VETERAN-0000-0000-000000000001";

// Builds the payload that looks an account up by its device. The JSON and the order are escaped
// because they are values inside a list of pairs split at "&" and "@". The doubled braces are
// fmt's way to write single ones: device X gives {"oudid":"X"}.
std::string accountKey(std::string_view device) {
  return "type@first&findCase@load&table@ids&key@" + escape(fmt::format(R"({{"oudid":"{}"}})", device)) +
         "&limit@1&offset@0&order@" + escape("id ASC");
}

// The veteran's mid is looked up through dbio.php on each call instead of being written down here.
// A reply without an id gives empty text, so a test should check for that before it builds
// payloads from it.
class Protocol : public ServerTest {
 protected:
  // The veteran holds every kind of thing (dragon souls, a guild), so every list has entries to look at.
  std::string veteranMid() { return askJson("dbio.php", accountKey(kVeteranDevice), kVeteranDevice)["id"].text(""); }
};

// Checks that the fields are there, not what they hold. The checks are not fatal, so one run
// reports every field a record lacks; a value that matters needs its own check after the call.
void expectFields(const Json& record, std::initializer_list<const char*> fields, std::string_view what) {
  for (const char* field : fields)
    EXPECT_TRUE(record.has(field)) << what << " lacks " << field << ": " << record.dump();
}

TEST_F(Protocol, TheRoadsRepliesCarryTheFieldsTheGameReads) {
  const std::string mid = veteranMid();
  // Stops here, since every payload below is built from this mid.
  ASSERT_FALSE(mid.empty());
  const std::string device(kVeteranDevice);
  const Json record =
      askJson("getPlayerData.php", "proc@pdata&mid@" + mid + "&device@Google&country@1&ver@1.0", device);
  expectFields(record,
               {"name", "lv", "avatar", "exp", "nextexp", "unitlv", "teamlv", "guildId", "guildName", "vipLevel",
                "campState", "dsNum", "hideFlag", "mid", "invite"},
               "player data");
  // Being present is not enough for this one: the veteran is in a guild, so its name must not be
  // empty.
  EXPECT_FALSE(record["guildName"].text("").empty());
  expectFields(askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid, device),
               {"money", "gem", "stamina", "staminaMax", "staminaTime"}, "wallet");
  expectFields(askJson("getPlayerData.php", "proc@stamina&mid@" + mid + "&tm@" + std::to_string(kStart), device),
               {"stamina", "staminaTime", "status"}, "stamina");

  // The game stores these fields of each record in its own tables, 33 of a hero's 34 columns.
  std::vector<std::string> heroFields{"mid",   "no",    "lv",    "exp",      "rank",
                                      "color", "power", "state", "merGuild", "merTime"};
  // Six slots of three fields make 18; with the ten above and the five skills below that is 33.
  for (int slot = 1; slot <= 6; ++slot) {
    for (const char* part : {"no", "lv", "exp"}) heroFields.push_back(fmt::format("slot{}{}", slot, part));
  }
  for (int skill = 1; skill <= 5; ++skill) heroFields.push_back(fmt::format("skill{}lv", skill));
  const Json heroes = askJson("heropage.php", "proc@allhero&mid@" + mid, device);
  // Without a lower bound an empty list would pass the loop below with nothing checked.
  ASSERT_GE(heroes.size(), 20u);
  for (const Json& hero : heroes.items()) {
    for (const std::string& field : heroFields) EXPECT_TRUE(hero.has(field)) << field << " of " << hero.dump();
    EXPECT_EQ(hero["mid"].text(""), mid);
  }
  // Each payload ends in "mid@" so that the mid can be put straight after it.
  const struct {
    const char* payload;
    std::initializer_list<const char*> fields;
  } lists[] = {{"proc@allqty&mid@", {"mid", "no", "qty"}}, {"proc@ds&mid@", {"mid", "no", "lv", "qty"}}};
  for (const auto& list : lists) {
    const Json rows = askJson("item.php", list.payload + mid, device);
    ASSERT_GT(rows.size(), 0u) << list.payload;
    for (const Json& row : rows.items()) expectFields(row, list.fields, list.payload);
  }
  // Dragon souls are kept apart from the items.
  const Json items = askJson("item.php", "proc@allqty&mid@" + mid, device);
  // Numbers from 30000 to 39999 are souls: 30001 would fail here and 10032 passes. A row without a
  // number reads as 0 and passes, but the loop above has already required the field.
  for (const Json& row : items.items()) {
    const int no = row["no"].integer(0);
    EXPECT_FALSE(no >= 30000 && no < 40000) << no;
  }
}

TEST_F(Protocol, TheSettingsRowDecodesAsTheTitleAndTheRequestLayerReadThem) {
  const Json row = askJson("dbio.php", "type@first&findCase@load&table@appMasters&key@" + escape(R"({"id":1})") +
                                           "&limit@1&offset@0&order@" + escape("id ASC"));
  // Several columns of this row are text that holds JSON of its own, so they are parsed a second
  // time after the reply.
  EXPECT_TRUE(Json::parse(row["server"].text(""))->isObject());
  const auto copies = Json::parse(row["langLDB"].text(""));
  ASSERT_TRUE(copies);
  EXPECT_GT(copies->size(), 0u);
  // An empty host list: requests stay on the chosen server.
  EXPECT_EQ(row["loadserver"].text("?"), "");
  // The flavour completes the column names, as in verGoogle and openGoogle. The fallback 0 makes a
  // missing open column fail as a closed one does.
  for (const char* flavour : {"tester", "Google", "iOS", "ausp", "amazon"}) {
    EXPECT_TRUE(row[fmt::format("ver{}", flavour)].number()) << flavour;
    EXPECT_NE(row[fmt::format("open{}", flavour)].number(0), 0) << flavour;
  }
  EXPECT_TRUE(Json::parse(row["masterAID"].text(""))->isObject());
  EXPECT_TRUE(Json::parse(row["bgm"].text(""))->isObject());
}

// The credits a player reads come in the language the game asks for, in the very shape the credits window lays out:
// sections of a title and a text or rows of text cells. A language the world does not write falls back to Japanese.
TEST_F(Protocol, TheSettingsRowWritesTheCreditsInTheAskedLanguage) {
  const std::string load = "type@first&findCase@load&table@appMasters&key@" + escape(R"({"id":1})");
  // The tail adds the language, and an empty tail asks without one. Credits that do not parse come
  // back as a default Json, so the shape check below reports them instead of a failed result being
  // read.
  const auto creditsIn = [&](const std::string& tail) {
    Result<Json> credits = Json::parse(askJson("dbio.php", load + tail)["credit"].text(""));
    return credits ? *credits : Json();
  };
  const Json ja = creditsIn(""), hans = creditsIn("&lang@zHs"), hant = creditsIn("&lang@zHt");
  // en stands for a language that is not written: its credits must equal, to the letter, those of
  // a request that names no language.
  EXPECT_EQ(creditsIn("&lang@en").dump(), ja.dump());
  for (const Json* credits : {&ja, &hans, &hant}) {
    ASSERT_TRUE(credits->isArray() && credits->size() > 0) << credits->dump();
    for (const Json& section : credits->items()) {
      EXPECT_TRUE(section["title"].isText()) << section.dump();
      const Json& data = section["data"];
      // Text has no rows to walk; any other data is read as rows of cells.
      if (data.isText()) continue;
      for (const Json& line : data.items()) {
        for (const Json& cell : line.items()) EXPECT_TRUE(cell.isText()) << line.dump();
      }
    }
  }
  // The shape check would also pass if every language fell back to the same credits, so the texts
  // are compared too.
  EXPECT_NE(ja.dump(), hans.dump());
  EXPECT_NE(hans.dump(), hant.dump());
}

TEST_F(Protocol, TheLoginServerNamesOneGameServerAndWhereFilesComeFrom) {
  const Json servers = askJson("login.php", "type@0&app@1");
  // Fatal, because the lines below read entry 0.
  ASSERT_EQ(servers.size(), 1u);
  expectFields(servers.at(0), {"id", "ip", "sqlip", "viewname"}, "server entry");
  EXPECT_EQ(servers.at(0)["id"].integer(), 1);
  const Json location = askJson("filedl.php", "type@0");
  expectFields(location, {"token", "url"}, "download location");
  EXPECT_EQ(location["token"].text("?"), "");
  EXPECT_TRUE(location["url"].text("").ends_with("=")) << "the base takes the path as its last parameter";
}

// Asks for 20 topics in two languages, 40 requests from one new account. Both the title and each
// paragraph must hold text, so a topic added without one of the languages fails here.
TEST_F(Protocol, EveryScreensHelpTopicHasATitleAndText) {
  const std::string mid = std::to_string(signUp());
  for (const char* topic : {"gold",      "stamina", "invite",  "gacha",     "arena",      "grandarena", "cave",
                            "challenge", "crusade", "trial",   "extragate", "dailyevent", "quest",      "login",
                            "ranking",   "skill",   "improve", "compound",  "guild",      "gvg"}) {
    for (const char* language : {"zHs", "zHt"}) {
      const std::string reply = ask("rulehelp.php", fmt::format("t@{}&mid@{}&lang@{}", topic, mid, language));
      // Looks at the whole reply before it is parsed, so the word "error" inside a proper help
      // text fails as well.
      EXPECT_THAT(reply, Not(HasSubstr("error"))) << topic;
      const auto help = Json::parse(reply);
      ASSERT_TRUE(help) << topic << ": " << reply;
      EXPECT_FALSE((*help)["title"].text("").empty()) << topic;
      ASSERT_GT((*help)["text"].size(), 0u) << topic;
      for (const Json& paragraph : (*help)["text"].items()) EXPECT_FALSE(paragraph.text("").empty()) << topic;
    }
  }
}

TEST_F(Protocol, TheFootersBadgeChecksListNoWaitingRewardToItsOwnAccount) {
  const std::string mid = std::to_string(signUp());
  // The second account makes the other device one the server knows, so the refusals below concern
  // whose account is asked for and not an unknown device.
  signUp(kOtherDevice);
  // The missions come keyed by mission, the quests as a list; a new account has earned nothing yet (the stamina
  // missions wait only on the hour).
  const Json missions = askJson("dailyevent.php", "t@check&mid@" + mid);
  EXPECT_TRUE(missions.isObject());
  for (const Json::Member& entry : missions.members()) {
    if (entry.key.find("stamina") != std::string::npos) continue;
    // A flag of 1 marks a reward that waits to be taken. An entry without a flag reads as 0 and
    // passes.
    EXPECT_NE(entry.value["flag"].integer(0), 1) << entry.key;
  }
  const Json quests = askJson("quest.php", "t@check&mid@" + mid);
  EXPECT_TRUE(quests.isArray());
  for (const Json& entry : quests.items()) EXPECT_NE(entry["flag"].integer(0), 1);
  for (const char* script : {"dailyevent.php", "quest.php"}) {
    EXPECT_EQ(ask(script, "t@check&mid@" + mid, kOtherDevice), "error") << script;
    // Sent from the account's own device, so here it is the unknown request that is refused.
    EXPECT_EQ(ask(script, "t@other&mid@" + mid), "error") << script;
  }
}

// The words the request layer acts on wherever they stand in a reply.
TEST_F(Protocol, NoReplyOfTheRoadHoldsAWordTheRequestLayerActsOn) {
  const std::string mid = veteranMid();
  const std::string device(kVeteranDevice);
  // Requests in this list go through ask, which takes a script and a payload of "@" pairs; the
  // file listing has another body and is asked for after the loop.
  const std::vector<std::pair<std::string, std::string>> road{
      {"login.php", "type@0&app@1"},
      {"filedl.php", "type@0"},
      {"dbio.php", accountKey(device)},
      {"dbio.php", "type@first&findCase@load&table@appMasters&key@" + escape(R"({"id":1})")},
      {"init.php", "proc@init&mid@" + mid},
      {"getPlayerData.php", "proc@pdata&mid@" + mid + "&device@Google&country@0&ver@1.0"},
      {"getPlayerData.php", "proc@mainStatus&mid@" + mid},
      {"item.php", "proc@allqty&mid@" + mid},
      {"heropage.php", "proc@allhero&mid@" + mid},
      {"item.php", "proc@ds&mid@" + mid},
      {"dailyevent.php", "t@check&mid@" + mid},
      {"quest.php", "t@check&mid@" + mid},
  };
  for (const auto& [script, payload] : road) {
    const std::string reply = ask(script, payload, device);
    // The match heeds case and ignores word limits: "BANNER" in a reply would fail, "banner" would
    // not.
    for (const char* word : {"maintenanceMode", "BAN", "error"}) EXPECT_THAT(reply, Not(HasSubstr(word))) << script;
  }
  // This script takes plain form fields, so the body is written out and handed to the server
  // directly, with the device as val.
  const std::string listing = server->handle(
      "dbiosql.php",
      "sql=loadfiles&args=" + escape(R"({"typeStamps":{"5":"0","6":"0"},"withMasters":1})") + "&val=" + device);
  EXPECT_THAT(listing, Not(HasSubstr("MISS")));
}

class AssetList : public ServerTest {
 protected:
  // Writes one title picture, two sounds and a banner, each with its own path as content, and only
  // then reopens the server, so the one that answers starts with the files in place. A write that
  // fails ends the set-up, and the test body does not run.
  void SetUp() override {
    for (const char* path : {"/assets/image/title/title_1.png", "/assets/sound/click.wav", "/assets/bgm/M1.wav",
                             "/assets/image/document/banner/b1.png"}) {
      ASSERT_TRUE(writeFile(folder.path() + path, path));
    }
    reopen();
  }

  // The listing's rows by type, or nothing for "null".
  std::map<int, std::set<std::string>> listed(const std::string& args) {
    // Both "null" and a reply that does not parse give an empty map, but the second also records a
    // failure. It uses EXPECT and a plain return because gtest's ASSERT cannot be used in a
    // function that returns a value.
    const std::string reply = server->handle("dbiosql.php", "sql=loadfiles&args=" + escape(args) + "&val=X");
    std::map<int, std::set<std::string>> byType;
    if (reply == "null") return byType;
    auto rows = Json::parse(reply);
    EXPECT_TRUE(rows && rows->isArray()) << reply.substr(0, 200);
    if (!rows) return byType;
    for (const Json& row : rows->items()) {
      expectFields(row, {"id", "directory", "name", "flag", "type", "modified"}, "file");
      EXPECT_EQ(row["flag"].integer(0), 1);
      // Directory and name are joined as they come, so the directory must bring its own slash:
      // "bgm/" and "M1.wav" give "bgm/M1.wav". The set makes the order of the rows irrelevant.
      byType[row["type"].integer(0)].insert(row["directory"].text("") + row["name"].text(""));
    }
    return byType;
  }

  // Gives the latest modified time among the listed rows, or 0 when there are none, for use as the
  // stamp of a next request. Callers ask without the masters, so that the masters' times do not
  // raise it.
  std::int64_t newest(const std::string& args) {
    const Json rows = *Json::parse(server->handle("dbiosql.php", "sql=loadfiles&args=" + escape(args) + "&val=X"));
    std::int64_t stamp = 0;
    for (const Json& row : rows.items()) stamp = std::max(stamp, row["modified"].int64(0));
    return stamp;
  }
};

TEST_F(AssetList, ListsTheAskedTypesNewerThanTheirStampsAndTheMastersUnlessForSounds) {
  const auto start = listed(R"({"typeStamps":{"5":"0"},"withMasters":1})");
  EXPECT_TRUE(start.contains(1));
  EXPECT_TRUE(start.at(5).contains("image/title/title_1.png"));
  EXPECT_TRUE(start.at(5).contains("csv/heroexptable"));
  // Sounds and a banner were written too, but types 6 and 7 were not asked for, so they must stay
  // out.
  EXPECT_FALSE(start.contains(6));
  EXPECT_FALSE(start.contains(7));

  // The sounds' pass: sounds alone, the stamp sent as a number or as text alike.
  for (const char* args :
       {R"({"typeStamps":{"7":0},"withMasters":0})", R"({"typeStamps":{"7":"0"},"withMasters":"0"})"}) {
    const auto sounds = listed(args);
    // A single type also shows that the masters stayed out, for withMasters sent as 0 and as the
    // text "0".
    ASSERT_EQ(sounds.size(), 1u) << args;
    EXPECT_EQ(sounds.at(7), (std::set<std::string>{"bgm/M1.wav", "sound/click.wav"})) << args;
  }
  const std::int64_t soundStamp = newest(R"({"typeStamps":{"7":"0"},"withMasters":0})");
  // Only files strictly newer than the stamp are listed: with a stamp of 1000, a file modified at
  // 1000 is left out. The number and the text form must agree on that.
  EXPECT_TRUE(listed(fmt::format(R"({{"typeStamps":{{"7":{}}},"withMasters":0}})", soundStamp)).empty());
  EXPECT_TRUE(listed(fmt::format(R"({{"typeStamps":{{"7":"{}"}},"withMasters":0}})", soundStamp)).empty());

  // With every stamp current, a pass still gets the masters to open.
  const std::int64_t startStamp = newest(R"({"typeStamps":{"5":"0"},"withMasters":0})");
  // The stamp is the newest of type 5 itself, so that type drops out while type 1, the masters, is
  // still listed.
  const auto current = listed(fmt::format(R"({{"typeStamps":{{"5":"{}"}},"withMasters":1}})", startStamp));
  EXPECT_TRUE(current.contains(1));
  EXPECT_FALSE(current.contains(5));
  // Both pictures lie under image/, yet the title is listed as type 5 and the banner as type 6.
  EXPECT_TRUE(listed(R"({"typeStamps":{"6":"0"},"withMasters":0})").at(6).contains("image/document/banner/b1.png"));
}

}  // namespace
}  // namespace hm::server
