// The result screens of a decided battle, in the real game headless: a fight built from a setup is stepped to its
// end in the scene of a visit, the server's reply to the report is scripted, and the screens are looked at. Set
// HARROWMERE_SHOTS_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "battle/view/battle_results.h"
#include "battle/view/battle_statistics.h"
#include "core/game.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/developer.h"
#include "core/scene_calls.h"
#include "core/session.h"
#include "core/store/local_tables.h"
#include "core/store/table_calls.h"
#include "core/wallet.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"
#include "skills/script_table.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/state.h"

namespace hm {
namespace {

// Builds one unit of the setup, for either side. Attributes, armour, defence and recovery are all
// zero, so `hp` and `atk` are what the callers vary to decide a fight. The members of `extra` are
// set last, on top of the fixed ones; decide() uses them for the enemies' drops and gold.
Json record(int no, std::string dataIndex, double hp, double atk, std::initializer_list<Json::Member> extra = {}) {
  Json r = Json::object({{"no", no},
                         {"dataIndex", dataIndex},
                         {"STR", 0},
                         {"AGI", 0},
                         {"INT", 0},
                         {"maxhp", hp},
                         {"hpRecover", 0},
                         {"ac", 0},
                         {"def", 0},
                         {"atk", atk},
                         {"range", 60},
                         {"line", "front"},
                         {"lv", 5},
                         {"rank", 2},
                         {"color", 2}});
  for (const auto& member : extra) r.set(member.key, member.value);
  return r;
}

class ResultShots : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path downloads = install::downloadFolder();
    // `image` is made as a real folder because only `image/document` inside it is linked, and a
    // link needs its parent to exist. The calls without an error code throw when they fail, which
    // fails the test here.
    fs::create_directories(fs::path(data_.path()) / "image");
    fs::create_directory_symlink(downloads / "image/document", fs::path(data_.path()) / "image/document");
    fs::create_directory_symlink(downloads / "sound", fs::path(data_.path()) / "sound");
    Result<std::unique_ptr<App>> made =
        App::create({.language = Language::ja, .dataDir = data_.path()}, Screen::headless);
    ASSERT_TRUE(made) << made.error();
    app_ = std::move(*made);
    driver_ = std::make_unique<drive::Driver>(*app_);
    // The fight is staged over this scene: decide() takes whatever scene is current, so one must
    // have come in before it is called.
    ASSERT_TRUE(app_->game().scenes.setView(routes::mode_post_test));
    step(60);
    // This id comes back as `mid@1` in the victory report, and the hero row of the rank-up test is
    // stored under the same `mid`.
    app_->game().player.aid = 1;
  }

  // Both layers of the parsed result are taken unchecked, so `line` must be a command that
  // parseCommand accepts.
  Json run(const std::string& line) { return driver_->run(**drive::parseCommand(line)); }
  void step(int frames) { run("step " + std::to_string(frames)); }
  void shot(const std::string& name) {
    const char* dir = std::getenv("HARROWMERE_SHOTS_DIR");
    const std::string path = std::string(dir ? dir : data_.path()) + "/" + name;
    // An EXPECT, so a picture that could not be written fails the test but the checks after it
    // still run.
    EXPECT_TRUE(run("shot " + path)["ok"].flag()) << path;
  }
  bool shows(const std::string& text) {
    return drive::findVisible(app_->platform().display, drive::VisibleNode::Kind::text, text).has_value();
  }

  // A campaign fight the own side wins (or loses) quickly, stepped to its end. With `timeUp` neither side can
  // fell the other, and it stops where the own side has lost as its two seconds ran out. The result screens watch
  // every step, as the battle scene has them do. Another kind than a campaign fights two heroes as its enemies.
  void decide(bool win, bool timeUp = false, const std::string& mode = "campaign") {
    Game& game = app_->game();
    Scene& scene = *game.scenes.current();
    // `cid` 5 is what the victory test looks for in the report, as `cid%405`.
    context_.emplace(BattleContext{.game = game, .scene = scene, .request = {.mode = mode, .cid = "5"}});
    BattleContext& c = *context_;
    c.kind = battleKind(mode);
    c.layers = BattleLayers::make(game.platform.display, game.scenes.layers().camera);
    c.settings.repeatOffered = true;
    // A hero whose tables fail to load gives null here instead of an error.
    c.tables = [&game](HeroId id) -> const CharaTables* {
      auto loaded = game.charas.load(id);
      return loaded ? *loaded : nullptr;
    };
    Json setup = Json::object({{"seed", 3}, {"timeLimit", timeUp ? 2 : 60}, {"auto", true}});
    // A win pits 5000 attack against 50 HP while the enemies deal from an attack of 1 to 3000 HP;
    // a loss swaps the attacks. With `timeUp` both sides have attack 1 and 3000 HP, so the limit
    // of 2 runs out first.
    const double ownAtk = win ? 5000 : 1, foeAtk = win || timeUp ? 1 : 5000, foeHp = timeUp ? 3000 : 50;
    setup.set("players", Json::array({record(10001, "10001", 3000, ownAtk), record(10006, "10006", 3000, ownAtk)}));
    const bool campaign = mode == "campaign";
    // One wave of two enemies. In a campaign they drop three items between them, 1001 twice and
    // 1002 once, and the first carries 40 gold; in another kind the drop lists are empty and the
    // gold is 0.
    setup.set("waves",
              Json::array({Json::array(
                  {record(campaign ? 20001 : 10002, "1_1", foeHp, foeAtk,
                          {{"drop", campaign ? "[1001, 1002]" : "[]"}, {"gold", campaign ? 40 : 0}}),
                   record(campaign ? 20002 : 10003, "1_2", foeHp, foeAtk, {{"drop", campaign ? "[1001]" : "[]"}})})}));
    BattleSetup read = *readSetup(setup);
    // Kind and scripts are filled in after reading and before the start, because the setup is
    // moved into the battle there.
    read.kind = mode;
    read.scripts = skills::scriptLookup();
    c.battle = std::move(*Battle::start(std::move(read), c.tables));
    results_ = std::make_unique<BattleResults>(c);
    const Phase end = timeUp ? Phase::defeatPause : win ? Phase::victoryOver : Phase::defeatOver;
    // The cap of 12000 steps turns a fight that never reaches its phase into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 60 * 200 && c.battle->phase != end; ++i) {
      c.battle->step();
      results_->afterStep();
    }
    ASSERT_EQ(c.battle->phase, end);
    if (timeUp) return;
    results_->frame();
  }

  // Members are destroyed from last to first, and each leans on those above it: the results on the
  // context, the context on the app's game and scene, the driver on the app. Keep this order.
  TemporaryFolder data_;
  std::unique_ptr<App> app_;
  std::unique_ptr<drive::Driver> driver_;
  std::optional<BattleContext> context_;
  std::unique_ptr<BattleResults> results_;
};

TEST_F(ResultShots, AVictoryCountsItsStarsExperienceAndItems) {
  // Scripted before decide(), since the report is sent as the fight ends. The figures agree with
  // each other: hero 10001 has 80 of 100 and gains 25, so 105 makes level 6 with 5 left over; hero
  // 10006 goes from 30 to 60 and stays at level 5.
  app_->http().scriptReply("campaign_main.php",
                           R"({"stamina": 18, "money": 1200, "lv": 7, "campexp": 95,
                               "herolv": {"10001": {"aLv": 6, "aexp": 5, "bLv": 5, "bexp": 80, "bmax": 100, "amax": 120, "getexp": 25},
                                          "10006": {"aLv": 5, "aexp": 60, "bLv": 5, "bexp": 30, "bmax": 100, "amax": 120, "getexp": 30, "bonus": 1}}})");
  decide(true);
  step(300);
  shot("victory.png");
  EXPECT_TRUE(shows("LV:7"));
  EXPECT_TRUE(shows("+95"));
  EXPECT_TRUE(shows("ROOKIE!"));
  // Each hero's experience gauge stands centred over its gained experience, under the thumbnail.
  const Display& display = app_->platform().display;
  std::vector<double> gained, rails;
  for (const drive::VisibleNode& node : drive::visibleNodes(display))
    if (node.name.starts_with("EXP +")) gained.push_back(node.bounds.centre().x);
  // The gauges are looked up in the raw display model by kind and fill colour, so another colour
  // for them leaves `rails` empty. Slots that are not live are skipped.
  const DisplayModel& model = display.model();
  for (std::uint32_t slot = 0; slot < model.nodes.size(); ++slot) {
    const NodeData& data = model.nodes[slot];
    if (data.live && data.kind == NodeKind::rect && data.fill == Color{30, 20, 20, 255})
      rails.push_back(display.handle(slot).contentBounds().centre().x);
  }
  // Checked first because the loop below would pass on an empty list.
  EXPECT_EQ(rails.size(), 2u);
  for (const double rail : rails)
    EXPECT_TRUE(std::any_of(gained.begin(), gained.end(), [rail](double x) { return std::abs(x - rail) <= 1.5; }))
        << rail;
  EXPECT_EQ(playerWallet(app_->game()).money, 1200);
  const Json sent = run("requests");
  bool reported = false;
  // The payload is recorded percent-encoded: `%40` is @ and `%26` is &, so this reads
  // `t@clear&mid@1&cid@5&edata@`.
  for (const Json& request : sent["requests"].items())
    reported = reported || request["payload"].text("").starts_with("t%40clear%26mid%401%26cid%405%26edata%40");
  EXPECT_TRUE(reported) << sent.dump();
  run("tap text 統計");
  step(90);
  shot("statistics.png");
  EXPECT_TRUE(shows("与えたダメージ"));
}

TEST_F(ResultShots, AnArenaVictoryShowsBothLineUpsWithWhatEachDealtInPlaceOfRewards) {
  app_->http().scriptReply("arena.php", "{}");
  decide(true, false, "arena");
  step(300);
  shot("arena_victory.png");
  EXPECT_FALSE(shows("LV:7"));
  // Each hero of either side has its thumbnail in its side's row: the own side above, the opponent's below.
  const auto rowOf = [this](int no) {
    // Gathers the heights of every picture of this hero, as there may be more than one on screen;
    // standsAt() is content if one of them is in the row. The rows are 90 apart, so its tolerance
    // of 10 cannot confuse them.
    std::vector<double> ys;
    for (const drive::VisibleNode& node : drive::visibleNodes(app_->platform().display))
      if (node.name.ends_with("chara_thum/" + std::to_string(no) + ".png")) ys.push_back(node.bounds.centre().y);
    return ys;
  };
  const auto standsAt = [](const std::vector<double>& ys, double y) {
    return std::any_of(ys.begin(), ys.end(), [y](double at) { return std::abs(at - y) < 10; });
  };
  for (int own : {10001, 10006}) EXPECT_TRUE(standsAt(rowOf(own), 232)) << own;
  for (int foe : {10002, 10003}) EXPECT_TRUE(standsAt(rowOf(foe), 322)) << foe;
  // The cast drops the fraction, so the screen must show the damage cut down, not rounded.
  for (const DamageRow& row : damageTable(*context_->battle).own)
    EXPECT_TRUE(shows(std::to_string(static_cast<long long>(row.damage)))) << row.no;
}

TEST_F(ResultShots, ARankUpAfterTheVictoryListsItsGainsInsideItsWindowAndClosesOnward) {
  Game& game = app_->game();
  game.session.serverNo = 1;
  ASSERT_TRUE(app_->platform().files.makeFolder(Folder::documents, "server_1"));
  ASSERT_TRUE(app_->platform().files.makeFolder(Folder::documents, "server_1/dbdata"));
  ASSERT_TRUE(openOwnedTable(game.dbFiles, OwnedTable::heroes));
  // The stored hero has rank 2, as in the fight's record, and the scripted reply raises it to 3.
  // Its `atk` gain of 12 is the line searched for below.
  ASSERT_TRUE(game.db.execute("heroes", "INSERT INTO heroes (mid, no, lv, rank, color) VALUES (1, 10001, 5, 2, 2)"));
  app_->http().scriptReply("campaign_main.php",
                           R"({"stamina": 18, "money": 1200, "lv": 7, "campexp": 95,
                               "heroRankUp": {"hero": 10001, "useInfo": 0, "rank": 3, "color": 2, "bpower": 400, "apower": 460,
                                              "params": [["atk", 12], ["def", 5]]}})");
  decide(true);
  step(300);
  run("tap 250 440");
  // The number of taps needed is not fixed, so up to 20 rounds wait and tap the middle of the
  // screen. The text is looked for before each round, so no tap follows once it is there.
  for (int i = 0; i < 20 && !shows("物理攻撃 +12"); ++i) {
    step(120);
    run("tap 160 240");
  }
  step(60);
  shot("rank_up.png");
  // The gains stand in the lower window, under its heading and inside its frame (which ends at 390).
  const auto gain = drive::findVisible(app_->platform().display, drive::VisibleNode::Kind::text, "物理攻撃 +12");
  ASSERT_TRUE(gain);
  // y grows downwards, so a greater value is lower on the screen.
  EXPECT_GT(gain->bounds.yMin, 292);
  EXPECT_LT(gain->bounds.yMax, 390);
  // The window opened over the scene that was already there; no route was taken yet.
  EXPECT_EQ(app_->game().scenes.currentRoute(), routes::mode_post_test);
  run("tap 280 85");
  step(60);
  EXPECT_FALSE(drive::findVisible(app_->platform().display, drive::VisibleNode::Kind::text, "物理攻撃 +12"));
}

bool showsTimeUp(const Display& display) {
  // The banner is a picture, so it is found by its path and not by text as in shows().
  return drive::findVisible(display, drive::VisibleNode::Kind::image, "image/ui/result/TimesUP.png").has_value();
}

TEST_F(ResultShots, ALossOnTimeSaysSoOverTheFieldForAWhile) {
  decide(false, true);
  step(60);
  shot("time_up.png");
  const auto banner =
      drive::findVisible(app_->platform().display, drive::VisibleNode::Kind::image, "image/ui/result/TimesUP.png");
  ASSERT_TRUE(banner);
  EXPECT_LT(banner->bounds.yMax, 240);
  // The banner still stands after 210 frames in all and must be gone after 270.
  step(150);
  EXPECT_TRUE(showsTimeUp(app_->platform().display));
  step(60);
  EXPECT_FALSE(showsTimeUp(app_->platform().display));
}

TEST_F(ResultShots, ADefeatShowsTwoHintsAndItsButtons) {
  decide(false);
  step(120);
  EXPECT_FALSE(showsTimeUp(app_->platform().display));
  shot("defeat.png");
  int hints = 0;
  // A title counts once however often it is shown, so the same hint twice would give 1 and fail.
  for (const char* title : {"装備を整えよう", "レベルを上げよう", "スキルを使おう"}) hints += shows(title) ? 1 : 0;
  EXPECT_EQ(hints, 2);
  // A campaign loss reports nothing.
  const Json sent = run("requests");
  for (const Json& request : sent["requests"].items())
    EXPECT_FALSE(request["script"].text("").starts_with("campaign_main")) << request.dump();
}

}  // namespace
}  // namespace hm
