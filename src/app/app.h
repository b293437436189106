// The game as one object: its settings, the platform it runs on, the local server when no other is set, and the game
// itself, made from the command line's options. main.cpp runs it in a window; the driver runs it headless, a frame
// at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "app/options.h"
#include "app/settings.h"
#include "app/watched_http.h"
#include "base/result.h"
#include "core/game.h"
#include "platform/platform.h"

namespace hm {

namespace server {
class LocalServer;
}

enum class Screen { window, headless };

// Where the local server's clock stands in a headless run until the driver moves it: the same on every run.
inline constexpr std::int64_t kHeadlessClockStart = 1'800'000'000;

class App {
 public:
  // A failure is one line for the player: which setting or folder is wrong, and why.
  static Result<std::unique_ptr<App>> create(const GameOptions& options, Screen screen);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One game frame.
  void step();
  // Opens the window and plays until it is closed, or until `presented` (called after each picture) says to stop.
  // For a window the local server opens while the window opens and the first picture is shown; a server that cannot
  // open is reported from here.
  Result<> runWindow(std::function<bool()> presented = {});

  Platform& platform() { return *platform_; }
  // For a window, made by runWindow while the window opens.
  Game& game() { return *game_; }
  const Settings& settings() const { return settings_; }
  // Every request passes through it; the driver scripts replies and failures there.
  WatchedHttp& http() { return *watched_; }
  // The player said yes to the title's quit prompt on a device: the window closes, as the process ends on a phone.
  bool quitted() const { return quitted_; }
  // None when the settings name another server, and for a window until it is open.
  server::LocalServer* localServer() { return server_.get(); }

 private:
  App(Settings settings, std::unique_ptr<server::LocalServer> server, std::unique_ptr<Platform> platform);
  void makeGame();
  // Waits for what was begun while the window opened and points the game's settings at the server.
  Result<> finishOpening();

  Settings settings_;
  std::unique_ptr<server::LocalServer> server_;
  std::unique_ptr<Platform> platform_;
  WatchedHttp* watched_ = nullptr;
  bool quitted_ = false;
  std::unique_ptr<Game> game_;
  Node canvas_;
  // Begun on another thread for a window, waited for once it is open.
  bool veteran_ = false;
  std::future<Result<std::unique_ptr<server::LocalServer>>> opening_;
};

// The scenes that are built, by route.
void registerScenes(Game& game);
// Fills the hooks that the top bar and the footer call.
void connectHooks(Game& game);

}  // namespace hm
