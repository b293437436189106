// Two games on one server in one guild. The chat: a line posted on one device reaches the other, whose reply shows
// on the first after a restart with the unread mark; only the author deletes a line, and a line that reads
// "terror URBAN" is shown like any other. The mercenaries: a hero lent on one device is offered on the other's party
// screen, hired at the start and fights beside the party to the results; the hire shows as the hero's earnings on
// the first.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/wallet.h"
#include "scenes/guild/guild_requests.h"
#include "scenes/party/mercenary_requests.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

constexpr std::string_view kBadge = "image/ui/general/notice.png";
constexpr std::string_view kDelete = "image/ui/general/close_button_red.png";

class GuildDevicesTest : public ::testing::Test, protected GameRun {
 protected:
  void ok(const std::string& line) { ASSERT_TRUE(run(line)["ok"].flag()) << line; }
  std::string says(TextId id) { return app_->game().text(id); }

  // A device whose data folder names the one server state.
  void device(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(server_.path(), folder + "/local_server");
  }
  // A new device is asked once whether to see the opening; a returning one goes on.
  void start(const std::string& folder, bool fresh) {
    launch({.language = Language::ja, .dataDir = folder, .seed = 1});
    for (const char* line : {"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle",
                             "step 300", "tap 160 300"}) {
      ok(line);
    }
    if (fresh) {
      ok("until alert");
      ok("answer 2");
    }
    for (const char* line :
         {"until idle", "step 120", "enter mode_home", "until scene mode_home", "until idle", "step 30"}) {
      ok(line);
    }
  }
  void joinGuild() {
    std::optional<JoinAnswer> answer;
    Game& g = app_->game();
    g.asker.ask(GuildJoinAsk{.aid = playerAid(g), .id = "3"}, kGameLifetime, [&](JoinAnswer a) { answer = a; });
    ok("until idle");
    ASSERT_EQ(answer, JoinAnswer::joined);
  }
  void openGuild() {
    ok("enter mode_guild");
    ok("until scene mode_guild");
    ok("until idle");
    ok("until text " + says(text::guildLeave));
  }
  void openChat() {
    ok("tap text " + says(text::guildChat));
    ok("step 30");
    ok("until idle");
    ok("step 10");
  }
  void post(const std::string& words) {
    ok("tap 128 106");
    ok("type " + words);
    ok("step 5");
    ok("tap 266 106");
    // The button bounces before it sends.
    ok("step 30");
    ok("until idle");
    ok("step 30");
  }
  // How often the picture or the text shows now.
  int count(std::string_view key, std::string_view value) {
    int found = 0;
    const Json state = run("state");
    for (const Json& node : state["nodes"].items()) found += node[key].text("") == value ? 1 : 0;
    return found;
  }
  bool badge() { return count("image", kBadge) > 0; }

  TemporaryFolder server_;
};

TEST_F(GuildDevicesTest, TwoGamesOnOneServerTalkAndTheUnreadMarkOutlivesARestart) {
  TemporaryFolder first, second;
  device(first.path());
  device(second.path());

  start(first.path(), true);
  joinGuild();
  openGuild();
  openChat();
  post("terror URBAN");
  // The notice and the line, and one's own line has its delete button.
  EXPECT_EQ(count("image", kDelete), 1);

  start(second.path(), true);
  joinGuild();
  openGuild();
  EXPECT_TRUE(badge()) << "a chat never opened is unread";
  openChat();
  EXPECT_GE(count("text", "terror URBAN"), 1);
  EXPECT_EQ(count("image", kDelete), 0) << "another's line cannot be deleted";
  EXPECT_FALSE(badge());
  post("hello from the second device");

  start(first.path(), false);
  openGuild();
  EXPECT_TRUE(badge()) << "the other device's line is unread after a restart";
  openChat();
  EXPECT_FALSE(badge());
  EXPECT_GE(count("text", "hello from the second device"), 1);
  ASSERT_EQ(count("image", kDelete), 1);
  ok("tap image " + std::string(kDelete));
  ok("step 30");
  ok("tap text " + says(text::chatDelete));
  ok("step 30");
  ok("until idle");
  ok("until text " + says(text::chatDeleted));
  ok("step 30");
  EXPECT_EQ(count("text", "terror URBAN"), 0);
  EXPECT_GE(count("text", "hello from the second device"), 1);

  start(first.path(), false);
  openGuild();
  EXPECT_FALSE(badge()) << "nothing new since the last look";
}

TEST_F(GuildDevicesTest, AHeroLentOnOneDeviceIsHiredOnTheOtherAndEarnsForItsOwner) {
  TemporaryFolder first, second;
  device(first.path());
  device(second.path());

  start(first.path(), true);
  const int owner = playerAid(app_->game());
  joinGuild();
  openGuild();
  ok("tap text " + says(text::guildMercenaries));
  ok("step 30");
  ok("until idle");
  ok("until text " + says(text::mercenaryEmptySlot));
  // The first empty slot, then the first hero of the picker.
  ok("tap 160 176");
  ok("step 30");
  ok("until idle");
  ok("tap 55 98");
  ok("step 30");
  ok("until idle");
  ok("until text " + says(text::mercenaryLent));
  ok("until text " + says(text::mercenaryRecall));

  start(second.path(), true);
  joinGuild();
  openGuild();
  Game& g = app_->game();
  std::optional<std::vector<MercenaryOffer>> offers;
  g.asker.ask(MercenaryListAsk{.aid = playerAid(g), .kind = "campaign"}, kGameLifetime,
              [&](std::vector<MercenaryOffer> got) { offers = std::move(got); });
  ok("until idle");
  ASSERT_TRUE(offers);
  const MercenaryOffer* lent = nullptr;
  for (const MercenaryOffer& offer : *offers) {
    if (offer.mid == owner) lent = &offer;
  }
  ASSERT_NE(lent, nullptr) << "the other device's hero is offered first";
  const std::int64_t cost = lent->cost;
  // The party screen of the first stage offers the guild's heroes; the lent one is chosen and hired at the start.
  ok("enter mode_battle_prepare campaign 1");
  ok("until idle");
  ok("tap 268 397");
  ok("until scene mode_set_party");
  ok("until idle");
  ok("step 30");
  ok("tap text " + says(text::partyFilterMercenary));
  ok("step 30");
  ok("until idle");
  // The offers are the other members' heroes, the first device's first; chosen, it flies to the guest's place.
  const std::string thumb = "image/document/chara_thum/" + std::to_string(lent->no) + ".png";
  const int shown = count("image", thumb);
  ok("tap 37 72");
  ok("step 30");
  EXPECT_EQ(count("image", thumb), shown + 1);
  run("requests");
  // The same hero cannot fight twice: the player's own one of that number leaves the party first.
  ok("tap 268 385");
  ok("step 30");
  ok("step 150");
  ok("tap 82 262");
  ok("step 30");
  ok("tap 268 385");
  ok("step 30");
  ok("until text " + says(text::hireTitle));
  ok("shot /tmp/hm_hire_window.png");
  ok("tap text " + says(text::ok));
  ok("until idle");
  // The stage's opening story is skipped; the hired hero is called up from his owner and fights beside the party.
  ok("step 60");
  ok("tap 290 20");
  ok("until scene mode_battle");
  ok("until idle");
  const std::string sent = run("requests").dump();
  EXPECT_NE(sent.find("mid@" + std::to_string(owner) + "&cno@" + std::to_string(lent->no)), std::string::npos)
      << sent.substr(0, 3000);
  // The waves' stories are skipped as they come, until the results.
  for (int k = 0; k < 60 && count("image", "image/ui/result/next.png") == 0; ++k) {
    if (count("image", "image/ui/adv/skip.png") > 0) ok("tap image image/ui/adv/skip.png");
    // The first battle of a new player is a lesson: a touch closes its first box, and the glowing face's skill its
    // second. He turns AUTO on.
    if (count("text", says(text::promptFirstBattle)) > 0) ok("tap 160 240");
    if (count("image", "image/battle/AUTO.png") > 0 && count("image", "image/battle/AUTO_on.png") == 0 &&
        count("image", "image/ui/adv/skip.png") == 0)
      ok("tap 253 19");
    if (count("image", "image/battle/skill_max.png") > 0) ok("tap image image/battle/skill_max.png");
    ok("step 120");
  }
  ok("until image image/ui/result/next.png");
  ok("step 240");
  ok("shot /tmp/hm_hire_results.png");
  ok("tap image image/ui/result/next.png");
  ok("step 30");
  ok("until idle");
  start(first.path(), false);
  openGuild();
  ok("tap text " + says(text::guildMercenaries));
  ok("step 30");
  ok("until idle");
  ok("until text " + std::to_string(cost));
  // Recalled before its wait, it stays; after it, it comes back with its earnings.
  ok("tap text " + says(text::mercenaryRecall));
  ok("step 30");
  ok("until idle");
  ok("until text " + app_->game().text(text::mercenaryRecallWait, {"30" + says(text::minutesSuffix)}));
  ok("clock 1800");
  ok("step 200");
  const std::int64_t before = playerWallet(app_->game()).money;
  ok("tap text " + says(text::mercenaryRecall));
  ok("step 30");
  ok("until idle");
  ok("until text " + says(text::mercenaryBack));
  EXPECT_EQ(playerWallet(app_->game()).money, before + cost);
}

}  // namespace
}  // namespace hm::drive
