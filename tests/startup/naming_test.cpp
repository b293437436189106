// The naming and the developers' battle test against a scripted server: refusals keep the form, an accepted name
// records the first steps in order and starts the first campaign battle.
#include "core/player.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/routes/developer.h"
#include "core/routes/startup.h"
#include "startup/developer_scenes.h"
#include "startup/naming_scene.h"
#include "startup/startup_fixture.h"

namespace hm::test {
namespace {

// The naming and battle test scenes are real, while the battle itself is only recorded, so a test
// can read the request posted to it without a fight starting.
class NamingTest : public StartupTest {
 protected:
  NamingTest() {
    use<NamingScene>(routes::mode_title_name, StoryHooks{});
    use<BattleTestScene>(routes::mode_testop);
    record(routes::mode_battle);
    game->player.aid = 7;
    // Replies to init.php are taken from the front of nameAnswers, one per request, and an empty
    // queue acts as a dead network. Other scripts get "error", so both tests that reach the battle
    // do so although party.php was answered with "error".
    http->answer = [this](const HttpRequest& request) {
      if (request.url.ends_with("init.php")) {
        if (nameAnswers.empty()) return ScriptedHttp::deadNetwork();
        const std::string answer = nameAnswers.front();
        nameAnswers.erase(nameAnswers.begin());
        return ScriptedHttp::reply(answer);
      }
      return ScriptedHttp::reply("error");
    };
  }
  // An ASSERT here ends only this helper, not the test that called it, so a failed input shows up
  // again in the checks after the call.
  void submit(const std::string& name) {
    tap({160, 176});
    ASSERT_TRUE(platform->textInput(name));
    tapText("OK");
    step(5);
  }
  std::vector<std::string> nameAnswers;
};

TEST_F(NamingTest, ARefusedNameKeepsTheFormAndTheAcceptedOneLeadsToTheFirstBattle) {
  // One reply for each OK pressed below: refused, too long, then accepted with the stored name.
  nameAnswers = {"name", "long", R"({"afterName":"A&B@c"})"};
  ASSERT_TRUE(game->scenes.setView(routes::mode_title_name));
  settle();
  step(40);
  ASSERT_TRUE(shown("あなたの名前を教えてください"));

  submit("A&B@c");
  EXPECT_TRUE(shown("その名前は使用できません。\n別の名前を入力してください。"));
  EXPECT_TRUE(shown("OK"));
  EXPECT_EQ(game->player.name, "");
  // A second OK sends again, with the text still in the field.
  tapText("OK");
  step(5);
  EXPECT_EQ(game->player.name, "");
  tapText("OK");
  step(60);
  EXPECT_EQ(game->player.name, "A&B@c");
  ASSERT_EQ(scriptsSent(),
            (std::vector<std::string>{"init.php", "init.php", "init.php", "party.php", "new_campaign.php"}));
  // The third init.php request is the accepted one; its name must arrive whole although &
  // separates fields in a form body.
  EXPECT_EQ(decoded(http->sent[2])["name"], "A&B@c");
  EXPECT_EQ(decoded(http->sent[3])["data"], "10031,10032");
  EXPECT_EQ(decoded(http->sent[4])["adv"], "1");
  settle();
  ASSERT_TRUE(log.has("init mode_battle"));
  EXPECT_EQ(log.posts.back(),
            Post(BattleRequest{.mode = "campaign", .cid = "1", .endScene = routes::mode_map, .opening = true}));
}

TEST_F(NamingTest, ALostReplyAlertsAndTheFormStaysForAnotherTry) {
  ASSERT_TRUE(game->scenes.setView(routes::mode_title_name));
  settle();
  step(40);
  submit("Mira");
  http->settle();
  step(5);
  ASSERT_EQ(platform->alerts.openCount(), 1);
  ASSERT_TRUE(platform->alerts.answer(1));
  // Queued only after the alert is answered, so the first try met an empty queue. The second OK
  // sends without typing again.
  nameAnswers = {R"({"afterName":"Mira"})"};
  tapText("OK");
  step(60);
  EXPECT_EQ(game->player.name, "Mira");
}

TEST_F(NamingTest, TheBattleTestOffersItsButtonOnlyOnceThePartyIsAnswered) {
  ASSERT_TRUE(game->scenes.setView(routes::mode_testop));
  // Stops at the first frame that has sent party.php, so the next check falls between the request
  // and its answer.
  for (int i = 0; i < 20 && sentTo("party.php").empty(); ++i) step();
  EXPECT_FALSE(shown("開始"));
  step(3);
  ASSERT_TRUE(shown("開始"));
  tapText("開始");
  settle();
  ASSERT_TRUE(log.has("init mode_battle"));
  EXPECT_EQ(log.posts.back(), Post(BattleRequest{.mode = "campaign", .cid = "1", .endScene = routes::mode_map}));
}

}  // namespace
}  // namespace hm::test
