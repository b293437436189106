// The language the server words its texts in: the one a request names, else the one the player's game named last,
// else the account's country's.
#include <SQLiteCpp/Database.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

class Language : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    me = std::to_string(signUp());
  }
  // The title's request for the player's data, which names the country and, from the game, the language.
  void title(std::string_view country, std::string_view lang) { title(me, country, lang, kDevice); }
  void title(const std::string& mid, std::string_view country, std::string_view lang, std::string_view device) {
    std::string payload = "proc@pdata&mid@" + mid + "&device@Google&country@" + std::string(country) + "&ver@1.0";
    if (!lang.empty()) payload += "&lang@" + std::string(lang);
    ASSERT_NE(ask("getPlayerData.php", payload, device), "error");
  }
  std::string me;
};

// Scripts that once answered a player who named no language in simplified Chinese whatever his game spoke.
TEST_F(Language, ATraditionalPlayersLaterRequestsAreAnsweredInTraditional) {
  {
    // The rank-up quest's "not yet" needs the hero's stones.
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    state.exec("INSERT OR REPLACE INTO items (mid, no, qty) VALUES (" + me + ", 70031, 25)");
  }
  const struct {
    std::string_view script, payload;
  } asks[] = {
      {"challenge.php", "t@prepare&cid@1-2"},   // a challenge's stage screen
      {"trial.php", "t@prepare&cid@2"},         // a gate's stage screen
      {"new_campaign.php", "t@prepare&cid@1"},  // a campaign stage's screen
      {"new_campaign.php", "t@allChap"},        // the chapter names
      {"evolution.php", "t@check&hid@10031"},   // the rank-up quest
      {"rulehelp.php", "t@gold"},
      {"gemstore.php", "t@vip"},
  };
  for (const auto& [script, verb] : asks) {
    const std::string payload = std::string(verb) + "&mid@" + me;
    const std::string simplified = ask(script, payload + "&lang@zHs");
    title("0", "zHt");
    const std::string unnamed = ask(script, payload);
    const std::string traditional = ask(script, payload + "&lang@zHt");
    ASSERT_NE(traditional, "error") << script << " " << verb;
    EXPECT_EQ(unnamed, traditional) << script << " " << verb;
    EXPECT_NE(unnamed, simplified) << script << " " << verb;
  }
}

TEST_F(Language, TheNamedLanguageWinsThenTheLastNamedThenTheCountry) {
  const std::string help = "t@gold&mid@" + me;
  const auto in = [&](std::string_view lang) { return ask("rulehelp.php", help + "&lang@" + std::string(lang)); };
  const std::string ja = in("ja"), zHs = in("zHs"), zHt = in("zHt");
  ASSERT_NE(ja, zHs);
  ASSERT_NE(zHs, zHt);

  // Fresh accounts: the country decides until the game names a language it knows.
  const struct {
    std::string_view country, named, expected;
  } cases[] = {{"1", "", "ja"}, {"0", "", "zHs"}, {"1", "zHt", "zHt"}, {"0", "ja", "ja"}, {"0", "bogus", "zHs"}};
  int account = 0;
  for (const auto& [country, named, expected] : cases) {
    const std::string device = "0F1E2D3C-AAAA-4BBB-8CCC-11223344550" + std::to_string(++account) + "-1700000000";
    const std::string mid = std::to_string(signUp(device));
    title(mid, country, named, device);
    const std::string& answer = expected == "ja" ? ja : expected == "zHs" ? zHs : zHt;
    EXPECT_EQ(ask("rulehelp.php", "t@gold&mid@" + mid, device), answer) << country << " " << named;
  }
  // The last language named, zHt, gives way to the next one named, which is kept in turn.
  EXPECT_EQ(ask("rulehelp.php", help), zHt);
  EXPECT_EQ(in("ja"), ja);
  EXPECT_EQ(ask("rulehelp.php", help), ja);
}

}  // namespace
}  // namespace hm::server
