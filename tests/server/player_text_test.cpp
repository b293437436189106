// What a player writes for others to read, held by the server to the same rule and the same table of cases as the
// game's field: names, guild names, the guild's words and chat.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include "base/player_text_cases.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

using player_text_cases::kCases;

class PlayerTextTest : public ServerTest {
 protected:
  // The master of guild 3 of the lake.
  std::string master() {
    const std::string mid = std::to_string(signUp());
    EXPECT_EQ(ask("guild.php", "t@check&mid@" + mid), "no guild");
    exec("UPDATE players SET guildId = 3, lv = 40 WHERE mid = " + mid);
    exec("UPDATE guilds SET master = " + mid + " WHERE id = 3");
    return mid;
  }
  Json guild(const std::string& mid) { return askJson("guild.php", "t@check&mid@" + mid); }
};

TEST_F(PlayerTextTest, ANameIsKeptFoldedAndRefusedAsTheRuleSays) {
  int made = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::string device = fmt::format("CASE-{:04}-AAAA-4BBB-8CCC-112233445566", ++made);
    const std::string mid = std::to_string(signUp(device));
    const std::string reply = ask("init.php", "proc@changeName&mid@" + mid + "&name@" + escape(c.typed), device);
    switch (c.verdict) {
      case TextVerdict::ok: {
        const Result<Json> named = Json::parse(reply);
        ASSERT_TRUE(named) << "[" << reply << "]";
        EXPECT_EQ((*named)["afterName"].text(""), c.kept);
        break;
      }
      case TextVerdict::empty: EXPECT_EQ(reply, "none"); break;
      case TextVerdict::refused: EXPECT_EQ(reply, "name"); break;
    }
  }
}

// Two players never show the same name: the veteran's, or a fellow's, written with other blanks or other widths is
// taken, and a reply word written in full-width letters is the word it reads as.
TEST_F(PlayerTextTest, ANameThatFoldsToATakenNameOrAReplyWordIsRefused) {
  const std::string first = std::to_string(signUp());
  ASSERT_EQ(askJson("init.php", "proc@changeName&mid@" + first + "&name@" + escape("Lina"))["afterName"].text(""),
            "Lina");
  const std::string other = std::to_string(signUp(kOtherDevice));
  for (const char* name : {"湖光旅人", "湖光旅人\u3000", "\ufeff湖光旅人", "\uff2c\uff49\uff4e\uff41", " Lina ",
                           "\uff45\uff52\uff52\uff4f\uff52", "\uff22\uff21\uff2e"}) {
    EXPECT_EQ(ask("init.php", "proc@changeName&mid@" + other + "&name@" + escape(name), kOtherDevice), "name") << name;
  }
  // The rename holds to the same rule.
  exec("UPDATE players SET gem = 1000 WHERE mid = " + first);
  EXPECT_EQ(ask("getPlayerData.php", "proc@changeName&mid@" + first + "&name@" + escape("ab\u202ecd")), "name");
  EXPECT_EQ(ask("getPlayerData.php", "proc@changeName&mid@" + first + "&name@" + escape("\u3000\u200b")), "name");
  EXPECT_EQ(ask("getPlayerData.php", "proc@changeName&mid@" + first + "&name@" + escape("\uff2c\uff49\uff4e\uff41")),
            "same");
}

TEST_F(PlayerTextTest, GuildNamesWordsAndChatFollowTheSameRule) {
  const std::string mid = master();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::string text = "&text@" + escape(c.typed);
    const bool named = ask("guild_control.php", "t@namechange&mid@" + mid + text) != "error";
    const bool manifest = ask("guild_control.php", "t@manifest&mid@" + mid + text) != "error";
    const bool announced = ask("guild_control.php", "t@announce&mid@" + mid + text) != "error";
    const std::string chat = ask("guild_chat.php", "t@post&mid@" + mid + text);
    EXPECT_EQ(named, c.verdict == TextVerdict::ok);
    EXPECT_EQ(manifest, c.verdict == TextVerdict::ok);
    // An empty announcement takes the last one down.
    EXPECT_EQ(announced, c.verdict != TextVerdict::refused);
    EXPECT_EQ(chat == "ng", c.verdict != TextVerdict::ok) << chat;
    if (c.verdict != TextVerdict::ok) continue;
    const Json home = guild(mid);
    EXPECT_EQ(home["name"].text(""), c.written);
    EXPECT_EQ(home["manifest"].text(""), c.written);
    EXPECT_EQ(home["announce"].text(""), c.written);
    const Json lines = askJson("guild_chat.php", "t@view&mid@" + mid);
    ASSERT_FALSE(lines["list"].items().empty());
    EXPECT_EQ(lines["list"].items().back()["text"].text(""), c.written);
  }
}

TEST_F(PlayerTextTest, AGuildCannotTakeTheNameOfAnotherInAnyLanguage) {
  const std::string mid = master();
  // Guild 4 of the lake is named in each language; the names of another language than the player's are taken too.
  SQLite::Database state(folder.path() + "/data/state.sqlite");
  const Result<Json> names = Json::parse(state.execAndGet("SELECT name FROM guilds WHERE id = 4").getString());
  ASSERT_TRUE(names);
  const std::string taken = (*names)["zHt"].text("");
  ASSERT_FALSE(taken.empty()) << names->dump();
  EXPECT_EQ(ask("guild_control.php", "t@namechange&mid@" + mid + "&text@" + escape(taken)), "error");
  EXPECT_EQ(ask("guild_control.php", "t@namechange&mid@" + mid + "&text@" + escape(taken + "\u3000")), "error");
  EXPECT_NE(ask("guild_control.php", "t@namechange&mid@" + mid + "&text@" + escape(taken + "2")), "error");
  // Its own name, sent again, is still its own.
  EXPECT_NE(ask("guild_control.php", "t@namechange&mid@" + mid + "&text@" + escape(taken + "2")), "error");
  const std::string founder = std::to_string(signUp(kOtherDevice));
  ASSERT_EQ(ask("guild.php", "t@check&mid@" + founder, kOtherDevice), "no guild");
  exec("UPDATE players SET gem = 5000, lv = 40 WHERE mid = " + founder);
  const auto found = [&](const std::string& name) {
    return ask("guild_front.php",
               "t@create&mid@" + founder + "&name@" + escape(name) + "&logo@10031-skill1&country@81&manifest@",
               kOtherDevice);
  };
  EXPECT_EQ(found(taken + "\uff12"), "error");  // a full-width two
  EXPECT_NE(found(taken + "3"), "error");
}

}  // namespace
}  // namespace hm::server
