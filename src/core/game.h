// The one game: every piece of state the screens share and every service they use, owned here and handed down by
// reference. Two games can run side by side in one test. Members are made in the order they are declared, each from
// those above it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/json.h"
#include "base/random.h"
#include "core/app_events.h"
#include "core/audio/bgm_player.h"
#include "core/audio/se_player.h"
#include "core/menu.h"
#include "core/navigation.h"
#include "core/net/ask.h"
#include "core/net/net_settings.h"
#include "core/net/request_layer.h"
#include "core/net/table_service.h"
#include "core/player.h"
#include "core/scene_manager.h"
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

namespace hm {

// The deployment settings: the shipped file with a player's or a test's overrides laid over it.
struct GameSettings {
  Json values = Json::object();
  NetSettings net;
  // The folder that holds login.php and filedl.php.
  std::string urlLogin;
  // Traditional Chinese whatever the device says.
  bool autoTraditional = false;
  // Sent with the login and download requests: which set of servers and files this build belongs to.
  std::string serverLoad;

  static GameSettings fromJson(const Json& values);
};

struct GameSetup {
  Json settings = Json::object();
  // Nothing: the device's language, by the language table.
  std::optional<Language> language;
};

// Scenes by route; src/app/ registers those that are built.
class SceneRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(Game&)>;
  void add(Route route, Factory factory) { factories_[route] = std::move(factory); }
  bool has(Route route) const { return factories_.contains(route); }
  std::unique_ptr<Scene> make(Route route, Game& game) const;

 private:
  std::map<Route, Factory> factories_;
};

struct Game {
  Game(Platform& platform, GameSetup setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The per-frame step, touches that no object took, keys and system events are connected here.
  Platform& platform;
  GameSettings settings;
  LanguageChoice language;
  // The platform's one seeded source, which the request layer and the battle draw from too.
  Random& random;
  Player player;
  Session session;
  Navigation navigation;
  TextTable texts;
  KeyFiles keys;
  LocalDb db;
  Masters masters;
  // Every character's tables, from the data that ships with the game; each is loaded once and shared.
  CharaLibrary cast;
  Toolkit kit;
  SePlayer sound;
  SeSensor sound_sensor;
  BgmPlayer bgm;
  RequestLayer requests;
  TableService tables;
  SceneRegistry registry;
  SceneManager scenes;
  Asker asker;
  // Rebuilds outlive the screen that started them, so they belong to the game.
  TableRebuild rebuilds;
  StoreInfo store;
  AssetDownload download;
  Hooks hooks;
  Menu menu;
  AppEvents events;

  // Sounds and texts that were asked for and not found, for the driver: "sound/click.wav", "text 600008".
  std::set<std::string> missing;

  // The text in the game's language.
  std::string text(TextId id, const std::vector<std::string>& values = {}) const {
    return texts.getTextData(id, values);
  }

 private:
  Node gameFrontFrame;
  std::uint64_t frameListener_ = 0;
  std::uint64_t monitorListener_ = 0;
};

}  // namespace hm
