// The game as one object: its settings and the platform it runs on, made from the command line's options. main.cpp
// runs it in a window; the driver runs it headless, a frame at a time.
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "app/settings.h"
#include "base/result.h"
#include "platform/platform.h"

namespace hm {

enum class Screen { window, headless };

class App {
 public:
  // A failure is one line for the player: which setting or folder is wrong, and why.
  static Result<std::unique_ptr<App>> create(const GameOptions& options, Screen screen);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One game frame.
  void step();
  // Opens the window and plays until it is closed, or until `presented` (called after each picture) says to stop.
  Result<> runWindow(std::function<bool()> presented = {});

  Platform& platform() { return *platform_; }
  const Settings& settings() const { return settings_; }

 private:
  App(Settings settings, std::unique_ptr<Platform> platform);

  Settings settings_;
  std::unique_ptr<Platform> platform_;
  Node canvas_;
};

}  // namespace hm
