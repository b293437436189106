// The game's window on a desktop: an SDL window with a GL ES 2 context, the canvas letterboxed in it, and the mouse,
// keyboard and window events turned into what a phone would send. run() is the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "platform/window_letterbox.h"

namespace hm {

class Platform;

struct WindowOptions {
  std::string title = "Harrowmere";
  // In screen points; the drawable has more pixels on a HiDPI screen.
  int width = 480;
  int height = 720;
};

struct FrameHooks {
  // One game frame: the platform's step and whatever the game runs on it.
  std::function<void()> step;
  // Draws the canvas into the window's framebuffer, cleared to black, where the letterbox lies.
  std::function<void(const Letterbox&)> render;
  // After each picture is shown; false ends the loop as closing the window would (the first-frame benchmark).
  std::function<bool()> presented;
};

class Window {
 public:
  static Result<std::unique_ptr<Window>> open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs the game until the window is closed: events, then the frames that are due, then one picture.
  void run(Platform& platform, const FrameHooks& hooks);

  Letterbox letterbox() const;

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace hm
