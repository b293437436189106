/*
 * Builds the whole game as one block of parts, wires them together and lends them out through
 * `Game`'s references. `GameParts` makes its members in declaration order, so one can take those
 * above it; the callbacks passed between them capture the block and reach later parts only when
 * called. Once all are made, the constructor body fills in what needed finished parts and hooks
 * the platform's frames, touches, keys and system events to the scenes and app events. The
 * destructor takes those hooks off again before the parts go.
 */
#include "core/game.h"

#include <fmt/core.h>

#include <cstdint>
#include <utility>

#include "base/random.h"
#include "core/app_events.h"
#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/game_settings.h"
#include "core/menu.h"
#include "core/navigation.h"
#include "core/net/ask.h"
#include "core/net/net_settings.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/scene_manager.h"
#include "core/scene_registry.h"
#include "core/session.h"
#include "core/store/asset_download.h"
#include "core/store/key_files.h"
#include "core/store/local_db.h"
#include "core/store/masters.h"
#include "core/store/store_info.h"
#include "core/store/table_rebuild.h"
#include "core/store/text_table.h"
#include "core/ui/toolkit.h"
#include "motion/model/chara_library.h"
#include "platform/platform.h"

#include "core/audio/volume.h"
#include "core/loading_indicator.h"
#include "core/net/payload.h"
#include "core/routes/startup.h"
#include "core/scene.h"
#include "core/store/asset_list.h"
#include "core/ui/toast.h"
#include "core/ui/windows.h"
#include "core/widget_lookups.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kTextTable = "text/hmr_text_data.sqlite";

// A table that fails to open is replaced by an empty one in the same language, so the constructor
// can go on without texts.
TextTable openTexts(const Files& files, Language language) {
  Result<TextTable> table = TextTable::open(files.folder(Folder::resource) + "/" + std::string(kTextTable), language);
  return table ? std::move(*table) : TextTable(language, {});
}

// Needs the settings read first, since `autoTraditional` comes from them. The device's choice is
// made before the setup's language is settled against it.
LanguageChoice languageFor(const Platform& platform, const GameSetup& setup, bool autoTraditional) {
  return settleLanguage(chooseLanguage(platform.device.language(), platform.device.country(),
                                       platform.device.isSimulator(), autoTraditional),
                        setup.language);
}

// One id per product in the settings' order; duplicates are kept.
std::vector<std::string> productIdsOf(const std::vector<Product>& products) {
  std::vector<std::string> ids;
  for (const Product& product : products) ids.push_back(product.id);
  return ids;
}

// Reduces a reply to what the download takes: whether it failed, and its text.
ServiceReply serviceReply(const ReplyEvent& event) { return {.failed = !event.arrived(), .text = event.response}; }

}  // namespace

// The raw values are kept beside the fields picked out of them, because the product list is read
// from `values` later. The login address and the server name fall back to empty text.
GameSettings GameSettings::fromJson(const Json& values) {
  GameSettings settings;
  settings.values = values;
  settings.net = NetSettings::fromJson(values);
  settings.urlLogin = values["url_login"].text("");
  settings.autoTraditional = values["flag_autoTw"].flag();
  settings.serverLoad = values["serverLoad"].text("");
  return settings;
}

// Null for a route without a factory, so a caller checks the result or asks `has` first.
std::unique_ptr<Scene> SceneRegistry::make(Route route, Game& game) const {
  const auto found = factories_.find(route);
  return found == factories_.end() ? nullptr : found->second(game);
}

// Everything the game owns, in the order it is made; the game's references are bound to these once they are all made.
struct GameParts {
  // `game` is still unfinished while this runs: its references are bound afterwards. The
  // constructor may only pass it on for later use, as the scene factory callback does, and must
  // not read its members.
  GameParts(Platform& platform, GameSetup setup, Game& game);
  ~GameParts();
  GameParts(const GameParts&) = delete;
  GameParts& operator=(const GameParts&) = delete;

  // Looks the words up directly. Unlike `kit.text`, it does not note empty words in `missing`.
  std::string text(TextId id, const std::vector<std::string>& values = {}) const {
    return texts.getTextData(id, values);
  }

  // Members are made in the order they stand here, whatever the order of the initializer list, and
  // destroyed in reverse. Moving one above a part its initializer uses would read that part before
  // it exists: `keys` and `db` take `session`, `requests` takes `texts`, and `scenes` takes `kit`.
  Platform& platform;
  GameSettings settings;
  LanguageChoice language;
  Random& random;
  Player player;
  Session session;
  Navigation navigation;
  TextTable texts;
  KeyFiles keys;
  LocalDb db;
  Masters masters;
  CharaLibrary charas;
  Toolkit kit;
  SePlayer sound;
  SeSensor sound_sensor;
  BgmPlayer bgm;
  RequestLayer requests;
  TableService tables;
  SceneRegistry registry;
  SceneManager scenes;
  Asker asker;
  TableRebuild rebuilds;
  StoreInfo store;
  AssetDownload download;
  Hooks hooks;
  Menu menu;
  AppEvents events;
  // Sound paths and text ids that were asked for and not found; being a set, it holds a repeated
  // one once.
  std::set<std::string> missing;

  Node gameFrontFrame;
  std::uint64_t frameListener_ = 0;
  // Stays 0 on a device, where no monitor is added; the destructor tests for that.
  std::uint64_t monitorListener_ = 0;
};

// Reads `game.platform`, which is bound only after the parts are made, so no scene may be made
// while `GameParts` is being constructed.
Scene::Scene(Game& game) : game_(game), visit_(game.platform.lifetimes) {}

// The initializers make the parts, and the body connects those that need each other both ways. The
// callbacks given here capture `this` and may name parts further down, such as `registry` for
// `scenes`, so they must not run until the part they name is made.
GameParts::GameParts(Platform& platform, GameSetup setup, Game& game)
    : platform(platform),
      settings(GameSettings::fromJson(setup.settings)),
      language(languageFor(platform, setup, settings.autoTraditional)),
      random(platform.random),
      texts(openTexts(platform.files, language.LangMaster)),
      keys(platform.files, session),
      db(platform.files, session, language.LangMaster),
      charas(platform.files.folder(Folder::resource) + "/data"),
      // The key files are reachable from the start: the asset download below keeps its own copy of these.
      kit{.display = platform.display,
          .tweens = platform.tweens,
          .frames = platform.frameListeners,
          .lifetimes = platform.lifetimes,
          .language = language.LangMaster,
          .keys = {
              .read = [this](std::string_view key) { return keys.dataLoadSys(key); },
              .write = [this](std::string_view key, std::string_view value) { (void)keys.dataSaveSys(key, value); }}},
      sound(platform.audio, platform.files, 1),
      sound_sensor(platform.audio, platform.frameListeners),
      bgm(platform.audio, platform.files, platform.frameListeners, 1),
      requests({*platform.http, platform.lifetimes, session, settings.net, random, platform.alerts, texts}),
      tables(requests),
      scenes({.kit = kit,
              .alerts = platform.alerts,
              .random = random,
              .navigation = navigation,
              .make = [this, &game](Route route) { return registry.make(route, game); },
              .has = [this](Route route) { return registry.has(route); },
              .loadingTexts =
                  [this] {
                    // Looked up at each call instead of being copied when `scenes` is made.
                    return LoadingTexts{.title = text(text::loadingTimeoutTitle),
                                        .message = text(text::loadingTimeoutMessage),
                                        .wait = text(text::loadingTimeoutWait),
                                        .back = text(text::loadingTimeoutBack)};
                  }}),
      asker(requests, scenes.loading().asCover(),
            {.notice = [this](const std::string& words) { makeNoticeWindow(kit, words); }}),
      rebuilds(requests, db, scenes.loading().asCover()),
      store(platform.store, {.productIds = productIdsOf(productList(settings.values)),
                             .confirmation =
                                 [this](const Product& product) {
                                   // The player's own words for the product; the settings' title is the store's.
                                   std::string title = store.shownName(product.id);
                                   // A product without a shown name takes the gem shop's title.
                                   // The callback reads `store` itself, which is still being made
                                   // when the callback is handed over, so it can only be used
                                   // afterwards.
                                   if (title.empty()) title = text(text::gemShopTitle);
                                   return PurchaseConfirmation{.title = std::move(title),
                                                               .message = product.price,
                                                               .confirm = text(text::agree),
                                                               .decline = text(text::decline)};
                                 }}),
      download({.kit = kit,
                .keys = kit.keys,
                .files = platform.files,
                .http = *platform.http,
                .alerts = platform.alerts,
                .device = platform.device,
                .random = random,
                .layer = scenes.layers().front_message,
                .listing =
                    [this](const Json& args, ServiceAnswer answer) {
                      // The answer moves into the reply's callback, since this function may have
                      // returned by the time the reply arrives.
                      tables.getDBsql("loadfiles", args, [answer = std::move(answer)](const ReplyEvent& event) {
                        answer(serviceReply(event));
                      });
                    },
                .location =
                    [this](ServiceAnswer answer) {
                      // Goes straight to a page under the login address instead of through the
                      // table service, and names the server from the settings as the type.
                      requests.getDBdata(
                          settings.urlLogin + "filedl.php", payload({{"type", settings.serverLoad}}),
                          [answer = std::move(answer)](const ReplyEvent& event) { answer(serviceReply(event)); });
                    },
                .networkError = [this] { requests.NetworkErrorMessage(); },
                .loading =
                    [this](bool shown) {
                      // The download shares the scenes' loading indicator, the same one `asker`
                      // and `rebuilds` use as their cover.
                      if (shown) {
                        scenes.loading().playFunc();
                      } else {
                        scenes.loading().stopFunc();
                      }
                    },
                .openMaster = [this](std::string_view name, const std::string& path) { (void)db.openFile(name, path); },
                .damaged =
                    [this](const std::string& path) {
                      // `this->` is needed: the constructor's parameter hides the member of the
                      // same name, and the callback captures only `this`. A path that cannot be
                      // resolved in the documents folder counts as not damaged.
                      const Result<std::string> full = this->platform.files.path(Folder::documents, path);
                      return full && damagedDatabase(*full);
                    },
                .written =
                    [this](const std::string& path) {
                      // Forget first, then tell: whatever loads the file on the notice must not
                      // get the copy held from before.
                      this->platform.resources.forget({Folder::documents, path});
                      this->platform.seen.arrived({Folder::documents, path});
                    },
                .mastersOpened =
                    [this] {
                      // The hero is named only after the masters have loaded; the result of the
                      // naming is ignored.
                      if (masters.load(db)) (void)masters.nameOwnHero(db, player.name);
                    },
                .toTitle = [this] { scenes.setViewWhenFree(routes::mode_title); },
                .music = &bgm,
                .appMasters = &session.appMasters}),
      menu({.kit = kit,
            .scenes = scenes,
            .navigation = navigation,
            .player = player,
            .session = session,
            .asker = asker,
            .tables = tables,
            .db = db,
            .hooks = hooks}),
      events({.kit = kit,
              .alerts = platform.alerts,
              .scenes = scenes,
              .navigation = navigation,
              .session = session,
              .tables = tables,
              .db = db,
              .texts = texts,
              .device = platform.device}) {
  platform.text.setLanguage(language.LangMaster);
  kit.playSound = [this](std::string_view path) {
    // `play` gives nothing both for a missing file and when every channel is busy. The second
    // check tells them apart, so a file that exists is not noted as missing.
    if (sound.play(path) || this->platform.files.doesFileExist(Folder::documents, path)) return;
    // A player who left the sounds for later hears nothing, and nothing is amiss.
    if (path.starts_with("sound/") && parseStamp(keys.dataLoadSys(stampKeyName(kSoundType))) == 0) return;
    missing.emplace(path);
  };
  kit.text = [this](TextId id, const std::vector<std::string>& values) {
    std::string words = texts.getTextData(id, values);
    // Id 42 is noted as "text 42", which keeps it apart from the sound paths in the same set. The
    // empty words are still returned.
    if (words.empty()) missing.insert("text " + std::to_string(id.value));
    return words;
  };
  // The overlay belongs to the layers of `scenes`, and `scenes` needs the kit to be made, so this
  // field can be filled only now.
  kit.overlay = scenes.layers().overlay;
  *kit.lookups = widgetLookups(db, masters, navigation);
  // Both players were made at full volume. The stored values replace that here, and a key that
  // holds no number leaves it at 1.
  const double musicVolume = storedVolume(kit.keys, kMusicVolumeKey);
  bgm.volume = musicVolume;
  sound.volume = storedVolume(kit.keys, kEffectVolumeKey);
  store.initProduct();
  store.updateValidProduct();
  // A maintenance or network alert leads to the title; a download the unanswered request was part of is dropped, or
  // its screen would stay over the title.
  requests.setBackToTitle([this] {
    download.abandon();
    // A change under way refuses another, and the alert that led here is gone: the title waits for the change to
    // end, or the player would stand on a screen with nothing left to answer.
    scenes.setViewWhenFree(routes::mode_title);
  });
  // Set here because `menu` is made after `scenes`, from which it takes its reference.
  scenes.afterFadeSwap = [this] { menu.tintTabs(); };
  scenes.onLoadingGiveUp = [this] { scenes.setView(routes::mode_title_server, ServerChoicePost{.skip = false}); };

  // The letterbox: black bands above and below the canvas that take every touch, and the frame picture over all the
  // layers.
  gameFrontFrame = platform.display.group();
  // The upper band covers y from -100 to 0 and ends where the canvas begins; the lower one starts
  // at `kCanvasHeight`, so neither hides any of the canvas.
  blocker(kit, gameFrontFrame, 0, -100, 480, 100, {0, 0, 0, 255});
  blocker(kit, gameFrontFrame, 0, kCanvasHeight, 480, 100, {0, 0, 0, 255});
  Node frame = platform.display.image({Folder::resource, "image/frame.png"});
  // Without the picture the game runs with the bands alone.
  if (frame) {
    gameFrontFrame.insert(frame);
    frame.at(160, 240);
  }

  // Screens are written for one finger: a second one would press two buttons or drag a list two ways at once.
  platform.setMultitouch(false);
  // Only touches that nothing on the display took arrive here.
  platform.display.onUnconsumedTouch([this](const TouchEvent& event) { return scenes.touch(event); });
  // Drives the scenes once a frame. The sound sensor and the music player have frame listeners of
  // their own and do not depend on this one.
  frameListener_ = platform.frameListeners.add([this] { scenes.play(); });
  platform.onSystem([this](SystemEvent event) {
    // Both get each system event, the scenes first.
    scenes.onSystem(event);
    events.onSystem(event);
  });
  platform.onKey([this](const KeyEvent& event) { events.onKeyEvent(event); });
  if (platform.device.isSimulator()) {
    // The simulator's log is the terminal; a device logs nothing.
    events.print = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    events.print(languageLogLine(platform.device.language(), language.isJapan));
  }
  if (platform.device.isSimulator()) monitorListener_ = platform.frameListeners.add([this] { events.monitorMem(); });
}

// The callbacks on the platform capture this block, and the platform outlives it. They are taken
// off here because a destructor's body runs before the members are destroyed; one left behind
// would be called on parts that are gone.
GameParts::~GameParts() {
  platform.frameListeners.remove(frameListener_);
  if (monitorListener_) platform.frameListeners.remove(monitorListener_);
  // An empty handler takes the place of the one set in the constructor.
  platform.display.onUnconsumedTouch({});
  platform.setMultitouch(true);
  platform.onSystem({});
  platform.onKey({});
  gameFrontFrame.remove();
}

// `parts_` must be declared ahead of the references in the class, since they are bound from it in
// declaration order. `db` and `dbFiles` both lead to the same `LocalDb`, so a change through one
// is seen through the other.
Game::Game(Platform& platform, GameSetup setup)
    : parts_(std::make_unique<GameParts>(platform, std::move(setup), *this)),
      platform(platform),
      settings(parts_->settings),
      language(parts_->language),
      random(parts_->random),
      player(parts_->player),
      session(parts_->session),
      navigation(parts_->navigation),
      texts(parts_->texts),
      keys(parts_->keys),
      db(parts_->db),
      dbFiles(parts_->db),
      masters(parts_->masters),
      charas(parts_->charas),
      kit(parts_->kit),
      sound(parts_->sound),
      sound_sensor(parts_->sound_sensor),
      bgm(parts_->bgm),
      requests(parts_->requests),
      tables(parts_->tables),
      registry(parts_->registry),
      scenes(parts_->scenes),
      asker(parts_->asker),
      rebuilds(parts_->rebuilds),
      store(parts_->store),
      download(parts_->download),
      hooks(parts_->hooks),
      menu(parts_->menu),
      events(parts_->events),
      missing(parts_->missing) {}

// Defined here, where `GameParts` is a complete type, as deleting it through the `unique_ptr`
// requires.
Game::~Game() = default;

// Takes the direct lookup, so empty words are not noted in `missing`.
std::string Game::text(TextId id, const std::vector<std::string>& values) const { return parts_->text(id, values); }

}  // namespace hm
