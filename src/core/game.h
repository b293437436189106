// The one game: every piece of state the screens share and every service they use, owned here and handed down by
// reference. Two games can run side by side in one test.
//
// The parts live in game.cpp, so this header names their types and nothing more: a screen includes the headers of
// the parts it uses, and a change to one part rebuilds only the files that use it. Parts are made in the order they
// are listed, each from those above it, and end in the reverse order.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ids.h"

namespace hm {

class Platform;
class Random;
struct GameSettings;
struct GameSetup;
struct LanguageChoice;
struct Player;
struct Session;
struct Navigation;
class TextTable;
class KeyFiles;
class LocalDb;
class TableCalls;
class Masters;
class CharaLibrary;
struct Toolkit;
class SePlayer;
class SeSensor;
class BgmPlayer;
class RequestLayer;
class TableService;
class SceneRegistry;
class SceneCalls;
class AskCalls;
class TableRebuild;
class StoreInfo;
class AssetDownload;
struct Hooks;
class Menu;
class AppEvents;
struct GameParts;

struct Game {
  Game(Platform& platform, GameSetup setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  // Declared first, so that it is whole before the references below are bound to its members.
  std::unique_ptr<GameParts> parts_;

 public:
  // The per-frame step, touches that no object took, keys and system events are connected here.
  Platform& platform;
  GameSettings& settings;
  LanguageChoice& language;
  // The platform's one seeded source, which the request layer and the battle draw from too.
  Random& random;
  Player& player;
  Session& session;
  Navigation& navigation;
  TextTable& texts;
  KeyFiles& keys;
  TableCalls& db;
  // The files behind `db`, for the few that open, close and check them.
  LocalDb& dbFiles;
  Masters& masters;
  // Every character's tables, from the data that ships with the game; each is loaded once and shared.
  CharaLibrary& charas;
  Toolkit& kit;
  SePlayer& sound;
  SeSensor& sound_sensor;
  BgmPlayer& bgm;
  RequestLayer& requests;
  TableService& tables;
  SceneRegistry& registry;
  SceneCalls& scenes;
  AskCalls& asker;
  // Rebuilds outlive the screen that started them, so they belong to the game.
  TableRebuild& rebuilds;
  StoreInfo& store;
  AssetDownload& download;
  Hooks& hooks;
  Menu& menu;
  AppEvents& events;

  // Sounds and texts that were asked for and not found, for the driver: "sound/click.wav", "text 600008".
  std::set<std::string>& missing;

  // The text in the game's language.
  std::string text(TextId id, const std::vector<std::string>& values = {}) const;
};

}  // namespace hm
