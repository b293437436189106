/*
 * Runs the title as a chain of asynchronous steps beside a small phase machine. init() clears the
 * last player's state and starts the chain: device id, account, settings row, then player data and
 * local tables side by side, each of which raises a mark. play() holds the waiting phase until all
 * four marks are up, then starts the animation and later acts on what tapped() has noted in
 * phase_. After the gate come two download passes, and onward() picks the next scene. Callbacks
 * that may come after the scene is left check its visit before they touch it.
 */
#include "startup/title_scene.h"

#include <ctime>

#include "base/language.h"
#include "base/random.h"
#include "core/app_events.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/hooks.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/navigation.h"
#include "core/net/ask_calls.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/scene_registry.h"
#include "core/session.h"
#include "core/stamina_reminders.h"
#include "core/store/asset_download.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "core/store/local_tables.h"
#include "core/store/table_rebuild.h"
#include "core/ui/message_box.h"
#include "core/ui/motion_loops.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "platform/uuid.h"
#include "startup/developer_files.h"
#include "startup/title_account.h"
#include "startup/title_gate.h"
#include "startup/title_tables.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr double kClockWaitMs = 1000;
constexpr int kPlayerDataRetries = 5;

}  // namespace

TitleScene::TitleScene(Game& game, StoryHooks stories) : Scene(game), stories_(std::move(stories)) {}

TitleScene::~TitleScene() = default;

// The groups must exist before the view and the debug squares are put into them, and the old
// session must be cleared before findDevice() starts filling it again. The title is also entered
// anew after a transfer, a cache reset or a storage failure, so nothing here may count on a first
// run.
void TitleScene::init(const Post&) {
  Game& g = game();
  g.navigation.buttonCase = "title";
  makeMenu(g.menu, *this, MenuMode::del);
  setupBackKey(g.menu, *this, BackButtonMode::del);

  root_ = g.kit.display.group();
  g.scenes.layers().camera.insert(root_);
  g.kit.display.addGroups(root_, {&background_, &buttons_, &debug_, &front_});
  debug_.alpha(0);
  view_.emplace(g.kit, background_, g.random, visit());
  g.scenes.loading().playFunc();

  g.player.reset();
  g.navigation.homeStateStale = true;
  g.navigation.homeScroll = -80;
  g.navigation.openExShop = false;
  g.session.udid.clear();
  // openTables() opens the tables again later, for the server and account this pass settles on.
  g.dbFiles.closeAll();
  g.session.staminaReminders.clear();

  // Without a chosen server there is no account to find: choose one first.
  if (!g.session.serverNo) {
    g.scenes.setView(routes::mode_title_server, ServerChoicePost{});
    return;
  }
  findDevice();
  buildDebugPanel();
  if (g.platform.device.isSimulator()) writeDeveloperFiles(g.platform.files, g.keys, g.settings.values);
}

void TitleScene::final() {
  // The form was built inside front_, which hangs under root_, so it goes before the tree it lives
  // in.
  form_.reset();
  root_ = del(root_);
}

// The device clock stands in for the server's time while timeMaster is still 0. The id kept in the
// session is the one deviceIdFor() returns, which need not be the fresh one offered to it.
void TitleScene::findDevice() {
  Game& g = game();
  const std::int64_t now = g.session.timeMaster > 0 ? g.session.timeMaster : std::time(nullptr);
  const std::string fresh = makeDeviceId(newUuid(g.platform.secureRandom), now);
  const std::optional<std::string> id = deviceIdFor(g.keys, *g.session.serverNo, fresh);
  if (!id) return storeFailed();
  g.session.udid = *id;
  // An account moved here whose answer was lost is settled before the device's own is looked up.
  settlePendingMove(g, visit(), [this](Moved) { lookUpAccount(); });
}

// Calls itself once a second until the server's time is known, then looks for the row of this
// device id. The account number is always taken from a loaded row: when there is none, a row is
// saved and the lookup runs again.
void TitleScene::lookUpAccount() {
  Game& g = game();
  if (g.session.timeMaster == 0) {
    g.kit.tweens.after(
        kClockWaitMs, [this] { lookUpAccount(); }, visit());
    return;
  }
  g.tables.loadRow(
      "ids", Json::object({{"oudid", g.session.udid}}),
      [this](TableService::RowReply reply) {
        Game& g = game();
        if (reply.failed) return;
        if (!reply.row) {
          g.tables.saveDB(
              "ids", Json::object({{"id", ""}}), Json::object({{"oudid", g.session.udid}}),
              [this](const ReplyEvent& event) {
                // Any other answer ends the chain here, so load_init stays false and the title
                // stays in its waiting phase.
                if (event.arrived() && event.response == "INSERT") lookUpAccount();
              },
              visit(), false);
          // The save's answer is not awaited. With newAccount, picture stamps that show an earlier
          // fetch are kept, so a new account on the same device does not lose them.
          resetStamps(g.keys, StampReset::newAccount);
          return;
        }
        const std::optional<int> aid = accountIdOf(*reply.row);
        if (!aid) return;
        g.player.aid = *aid;
        loadSettings();
      },
      visit());
}

// startGate() and the page button dereference appMasters without a check. That holds because
// initFunc(), and with it every mark play() waits for, comes only after the row is stored.
void TitleScene::loadSettings() {
  game().tables.loadRow("appMasters", Json::object({{"id", 1}}),
                        [this](TableService::RowReply reply) {
                          Game& g = game();
                          if (reply.failed || !reply.row) return g.requests.NetworkErrorMessage();
                          g.session.appMasters = settingsRow(std::move(*reply.row));
                          initFunc();
                        },
                        // Its credits and notices are written in the player's language.
                        visit(), {.language = std::string(languageCode(game().language.LangMaster))});
}

// Needs the chosen server, the account number and the settings row. It prepares the folders, sends
// the requests and opens the tables without waiting for the answers, since play() gathers the
// results in whatever order they come.
void TitleScene::initFunc() {
  Game& g = game();
  const int server = *g.session.serverNo;
  // The move must come first: it recognises the old layout by the absence of any "server_" entry,
  // so making the server's folder before it would leave the old marks and keys behind.
  if (!migrateOldLayout(g.platform.files, g.keys, server) || !ensureServerFolder(g.platform.files, server)) {
    return storeFailed();
  }
  const int aid = playerAid(g);
  const Json& settings = g.settings.values;
  PlayerDataAsk data{.aid = aid,
                     .device = deviceWord(settings["deviceCase"].text("tester"), g.platform.device.platformName()),
                     .japan = g.language.isJapan,
                     .version = settings["AppVersion"].text("1.0"),
                     .language = g.language.LangMaster};
  // Whatever the set-up answers, even nothing, the player's data is asked for.
  auto askData = [this, data] {
    game().asker.ask(data, visit(),
                     [this](PlayerData came) {
                       Game& g = game();
                       beginningFlag = fillPlayer(g.player, came);
                       campState_ = came.campState;
                       const std::optional<int> slots =
                           raisedSoulSlots(g.keys.dataLoadSys("dragonSoulNum", KeyScope::perServer), came.dsNum);
                       if (slots)
                         (void)g.keys.dataSaveSys("dragonSoulNum", std::to_string(*slots), KeyScope::perServer);
                       // Logged in: purchases an earlier run could not record go to the server now, after the wallet it
                       // sent.
                       if (g.hooks.resendPurchases) g.hooks.resendPurchases();
                       // Set last, once the player, beginningFlag and campState_ are filled,
                       // because play() may leave the waiting phase as soon as this mark is up.
                       load_init = true;
                     },
                     {}, {.cover = Cover::none, .retries = kPlayerDataRetries});
  };
  // Both the answer and the failure lead to askData(), so the set-up cannot hold up the player
  // data.
  g.asker.ask(
      AccountSetUp{.aid = aid}, visit(), [askData](const std::string&) { askData(); },
      [askData](Trouble) { askData(); }, {.cover = Cover::none});
  setTopValue(g.menu, false, true);
  openTables();
  scheduleReminders();
}

// When a table cannot be opened the remaining marks stay down. The title then keeps waiting until
// the player answers the alert of storeFailed(), which enters it again.
void TitleScene::openTables() {
  Game& g = game();
  if (!openDeviceTables(g.dbFiles, playerAid(g))) return storeFailed();
  // Each table is paired with the address of its mark, so one loop serves all three.
  const std::pair<OwnedTable, bool*> rebuilt[] = {
      {OwnedTable::items, &load_item}, {OwnedTable::heroes, &load_hero}, {OwnedTable::dragonSouls, &load_ds}};
  for (const auto& [table, mark] : rebuilt) {
    if (!openOwnedTable(g.dbFiles, table)) return storeFailed();
    // The callback copies the pointer, as the loop's own binding is gone by the time it runs. It
    // sets the mark whatever the bool says, so a rebuild that reports false does not keep the
    // title waiting.
    g.rebuilds.localDBreload(
        table, playerAid(g), [mark = mark](bool) { *mark = true; }, visit());
  }
  // A damaged table was made anew: the player is told, and the title goes on meanwhile.
  if (!g.dbFiles.takeDamaged().empty()) {
    g.platform.alerts.show({.title = g.text(text::storeRepairedTitle),
                            .message = g.text(text::storeRepaired),
                            .buttons = {g.text(text::ok)}});
  }
}

// Builds the whole set of reminders afresh at each title pass. Everything scheduled before is
// cancelled and the stored ids are cleared first, or the reminders would pile up with every visit.
void TitleScene::scheduleReminders() {
  Game& g = game();
  std::optional<std::string> flags = g.keys.dataLoadSys(kReminderKey);
  // Absent and empty flags both mean the player has not chosen yet, so the default is written back
  // and used at once.
  if (!flags || flags->empty()) {
    flags = std::string(kRemindersOn);
    (void)g.keys.dataSaveSys(kReminderKey, *flags);
  }
  Notifications& notifications = g.platform.notifications;
  (void)notifications.cancelAll();
  g.session.staminaReminders.clear();
  const double now = static_cast<double>(g.session.timeMaster);
  for (const ReminderHour& reminder : reminderPlan(*flags, secondsIntoLocalDay(g.session.timeMaster))) {
    // Ids are grouped by hour: a reminder for hour 12 is kept under "stamina12".
    auto& ids = g.session.staminaReminders["stamina" + std::to_string(reminder.hour)];
    const std::string words = g.text(text::staminaReminder, {std::to_string(reminder.hour)});
    for (std::int64_t seconds : reminder.inSeconds) {
      // A reminder that cannot be scheduled leaves no id, and the loop goes on with the next.
      if (Result<NotificationId> id = notifications.schedule(now, static_cast<double>(seconds), words, 1)) {
        ids.push_back(*id);
      }
    }
  }
}

// Shared by the steps that prepare storage. The answer captures the game and not the scene, so it
// still works if the title has gone by then.
void TitleScene::storeFailed() {
  Game& g = game();
  g.scenes.loading().stopFunc();
  g.platform.alerts.show({.title = g.text(text::storeFailedTitle),
                          .message = g.text(text::storeFailed),
                          .buttons = {g.text(text::ok)},
                          .onAnswer = [&g](int) { g.scenes.setViewWhenFree(routes::mode_title); }});
}

// Moves the phases on, one per call. Taps and alerts only change phase_; the work that follows a
// tap starts here on the next call.
void TitleScene::play() {
  Game& g = game();
  switch (phase_) {
    case TitlePhase::waiting:
      g.scenes.loading().playFunc();
      // All four marks are needed: the player data and the three rebuilt tables finish in no fixed
      // order.
      if (load_init && load_item && load_hero && load_ds) phase_ = TitlePhase::animating;
      return;
    case TitlePhase::animating:
      g.scenes.loading().stopFunc();
      g.bgm.loadPlay(kTitleMusic, 1);
      phase_ = TitlePhase::ready;
      view_->animate([this] { tapped(); });
      view_->showTitle(game().settings.values["AppVersion"].text("1.0"), buttons());
      return;
    case TitlePhase::gate:
      // Set before the gate starts, so further calls and taps do nothing while it, the downloads
      // or the way onward are running.
      phase_ = TitlePhase::busy;
      startGate();
      return;
    case TitlePhase::skipping:
      // Back to ready, with the animation put in its place, so that the next tap can reach the
      // gate.
      phase_ = TitlePhase::ready;
      view_->skip();
      return;
    case TitlePhase::ready:
    case TitlePhase::busy: return;
  }
}

// The first tap during the animation skips it; a tap once the title is shown opens the gate. In
// the other phases taps are dropped, so two quick taps cannot start the gate twice.
void TitleScene::tapped() {
  if (phase_ != TitlePhase::ready) return;
  if (view_->titleShown()) {
    phase_ = TitlePhase::gate;
  } else {
    game().kit.tweens.cancel("start");
    phase_ = TitlePhase::skipping;
  }
}

// The cache reset and the transfer each ask for confirmation first, on a page tied to this visit.
// The server choice leaves at once, and an empty page address opens nothing.
std::vector<TitleButton> TitleScene::buttons() {
  Game& g = game();
  return titleButtons(g.settings.values["flag_ausp"].flag(),
                      {.cacheReset =
                           [this] {
                             makeMessage(game().kit, game().scenes.layers().front_message,
                                         confirmPage(game().text(text::askResetCache), [this] { resetCache(); }),
                                         {.lifetime = visit()});
                           },
                       .page =
                           [this] {
                             const std::string page = (*game().session.appMasters)["ppurlausp"].text("");
                             if (!page.empty()) (void)game().platform.browser.open(page);
                           },
                       .serverChoice = [this] { game().scenes.setView(routes::mode_title_server, ServerChoicePost{}); },
                       .transfer =
                           [this] {
                             makeMessage(game().kit, game().scenes.layers().front_message,
                                         confirmPage(game().text(text::askTransfer), [this] { askTransfer(); }),
                                         {.lifetime = visit()});
                           }});
}

// Without a deviceCase the flavour is "tester", so the gate reads "vertester" and "opentester"
// from the settings row. On a pass the loading indicator keeps running into the downloads, and
// onward() stops it.
void TitleScene::startGate() {
  Game& g = game();
  g.scenes.loading().playFunc();
  const Json& settings = g.settings.values;
  const GateAnswer answer = passGate(*g.session.appMasters, settings["deviceCase"].text("tester"),
                                     settings["AppVersion"].text("1.0"), playerAid(g));
  if (answer.gate == Gate::pass) return download();
  g.scenes.loading().stopFunc();
  const bool update = answer.gate == Gate::update;
  const TextId shipped = update ? text::pleaseUpdate : text::serverClosed;
  g.platform.alerts.show(
      {.title = g.text(text::versionAlertTitle),
       .message = answer.message.empty() ? g.text(shipped) : answer.message,
       .buttons = {g.text(text::versionAlertButton)},
       .onAnswer = [this, &lifetimes = g.platform.lifetimes, visit = visit(), update, url = answer.storeUrl](int) {
         // The alert can be answered after the title has been left. The lifetimes are captured on
         // their own so that this check does not go through the scene, which may be gone.
         if (!lifetimes.alive(visit)) return;
         // A closed gate starts the title over, which loads the settings row again. The trailing
         // void() gives this return the same type as the others.
         if (!update) return game().scenes.setViewWhenFree(routes::mode_title), void();
         // With a store page the game goes no further in this run; without one the next tap meets the gate again.
         if (!url.empty()) return (void)game().platform.browser.open(url);
         // Lets the next tap through again; until then the phase has stayed busy.
         phase_ = TitlePhase::ready;
       }});
}

// Two passes in a row, type 7 after the rest. A new player gets {5} and then {7}, without tips; a
// player with campState 120 gets {5, 6, 8} and then {7}.
void TitleScene::download() {
  Game& g = game();
  const TipsMode tips = beginningFlag ? TipsMode::none : TipsMode::random;
  // The passes outlive the title, which the player may leave meanwhile; what follows them belongs to this visit.
  g.download.networkFileDL(
      {.types = downloadTypes(beginningFlag, campState_), .tips = tips, .done = [this, tips, visit = visit(), &g] {
         // If the title was left during the first pass, the second is not started from here, and
         // the scene is not touched.
         if (!g.platform.lifetimes.alive(visit)) return;
         g.download.networkFileDL({.types = {7}, .tips = tips, .done = [this, visit, &g] {
                                     if (g.platform.lifetimes.alive(visit)) onward();
                                   }});
       }});
}

// Reached once both passes are done. In the simulator a returning player stays on the title with
// the panel showing; the phase remains busy, so the squares lead on and a tap on the title does
// not.
void TitleScene::onward() {
  Game& g = game();
  g.scenes.loading().stopFunc();
  if (!beginningFlag) {
    g.bgm.loadPlay(kTitleMusic);
    if (g.platform.device.isSimulator()) {
      debug_.alpha(1);
      return;
    }
    g.scenes.setView(routes::mode_home);
    return;
  }
  auto toDemo = [this] {
    // The scripted demo battle ends by entering the naming scene.
    Game& g = game();
    const BattleRequest demo{.mode = "demo", .cid = "1", .endScene = routes::mode_title_name};
    if (!g.registry.has(routes::mode_battle)) {
      // Until the battle is built the road goes on to where the demo would end.
      g.scenes.setView(routes::mode_title_name);
      return;
    }
    g.scenes.setView(routes::mode_battle, demo);
  };
  // The story needs both hooks and must still be unread; otherwise the demo follows directly.
  if (!stories_.unread || !stories_.play || !stories_.unread(*this, kOpeningStory)) return toDemo();
  g.bgm.free();
  // The three-second fade is only started here, so the story begins while the background is still
  // fading.
  g.kit.tweens.to(background_, {.alpha = 0}, {.time = 3000, .lifetime = visit()});
  stories_.play(*this, kOpeningStory, toDemo);
}

// Blanks the stamps of types 5 to 8 and 12 before fetching 5, 6 and 7. Type 8 is left to
// download(), which asks for it from campState 100 on. The callbacks capture only the game, so
// they do not depend on this scene.
void TitleScene::resetCache() {
  Game& g = game();
  g.scenes.loading().playFunc();
  resetStamps(g.keys, StampReset::cacheReset);
  g.download.networkFileDL({.types = {5, 6}, .tips = TipsMode::random, .done = [&g] {
                              g.download.networkFileDL({.types = {7}, .tips = TipsMode::random, .done = [&g] {
                                                          g.scenes.setView(routes::mode_title);
                                                        }});
                            }});
}

// The form stays in form_ after it has been hidden, until final() or another call replaces it.
void TitleScene::askTransfer() {
  form_ = std::make_unique<TransferForm>(
      game(), front_, visit(), [this](const std::string& aid, const std::string& code) { transfer(aid, code); });
}

// Called from the form's own callback, so form_ is set when it is hidden below. If either field is
// empty nothing is sent, and the answer to the alert starts the title over.
void TitleScene::transfer(const std::string& aid, const std::string& code) {
  Game& g = game();
  if (aid.empty() || code.empty()) {
    g.platform.alerts.show({.title = g.text(text::confirmTitle),
                            .message = g.text(text::transferNoTestAccount),
                            .buttons = {g.text(text::ok)},
                            .onAnswer = [&g](int) { g.scenes.setViewWhenFree(routes::mode_title); }});
    return;
  }
  g.scenes.loading().playFunc();
  form_->hide();
  // After a successful move the title is entered again, so that init() drops the old player and
  // the new account goes through the full sign-in.
  transferAccount(g, aid, code, visit(), [this](TransferEnd end) {
    Game& g = game();
    if (end == TransferEnd::failed) return g.requests.NetworkErrorMessage();
    g.platform.alerts.show({.title = g.text(text::confirmTitle),
                            .message = g.text(text::transferDone),
                            .buttons = {g.text(text::ok)},
                            .onAnswer = [&g](int) {
                              g.scenes.loading().stopFunc();
                              g.scenes.setViewWhenFree(routes::mode_title);
                            }});
  });
}

}  // namespace hm
