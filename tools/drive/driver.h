// Plays the real game headless on the stepped clock, one command at a time, and answers each with a JSON object
// holding "ok" (and "error" when it is false). Touches go through the same dispatch as the window's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "base/json.h"
#include "base/result.h"
#include "platform/frame_loop.h"
#include "tools/drive/command.h"

namespace hm {
class OffscreenGl;
class Renderer;
}  // namespace hm

namespace hm::drive {

// `until` gives up after ten game minutes.
inline constexpr int kUntilFrames = 10 * 60 * kFramesPerSecond;

// Makes the game afresh on the data folder of the one it replaces, which is gone by then; the driver's `restart`.
using Relaunch = std::function<Result<App*>()>;

class Driver {
 public:
  explicit Driver(App& app, Relaunch relaunch = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Json run(const Command& command);

  // Plays the start-up road of a returning player as a player would: past the logo and the notice, the title's
  // start, its offer of the sounds taken, every download done, until the home screen stands idle with no alert
  // open; then the greetings that popped up are closed as a player closes them (the review prompt answered "not
  // now" twice, so it does not come back; the news by its close button; the login bonus waits unclaimed behind its
  // button). For the veteran's runs; a failure says where the road stopped.
  Result<> reachHome();

  // Checked before each frame of `step` and the waits: once it says so, the command ends there, as a success for
  // `step` and a failure for a wait.
  std::function<bool()> interrupt;

  // For the monkey, which plays through run() and reads the screen between its commands.
  Platform& platform() { return *platform_; }
  Game& game() { return app_->game(); }
  // The player quit the game from the title; only a restart plays on.
  bool gameQuit() const { return app_->quitted(); }

 private:
  // One frame, with the finger's move when it is down.
  void frame();
  void touchDown(Point at);
  void touchUp(Point at);
  Json tap(Point at);
  Json until(const std::function<bool()>& holds, const std::string& what);
  // No request, loading cover or scene change under way.
  bool idle();
  // Steps until the screen has stood idle for `frames` frames in a row; false after ten game minutes.
  bool settle(int frames);
  Result<> closeGreetings();
  Json shot(const std::string& path);
  Json restart();
  // The shot's renderer reads the platform's pictures, so it goes before the platform does.
  void dropRenderer();

  App* app_;
  Platform* platform_;
  Relaunch relaunch_;
  // The seconds `clock` moved the local server on; a game started again keeps them, as time does not run back.
  std::int64_t clockMoved_ = 0;
  Finger finger_;
  // Made at the first shot, so a run that takes none needs no GL.
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace hm::drive
