// The desktop window and its frame loop.
#include "platform/window.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/frame_loop.h"
#include "platform/platform.h"
#include "platform/window_keys.h"

namespace hm {
namespace {

double realMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::string keyName(const SDL_Keysym& key) {
  return gameKeyName(SDL_GetKeyName(key.sym), {.control = (key.mod & KMOD_CTRL) != 0,
                                               .shift = (key.mod & KMOD_SHIFT) != 0,
                                               .command = (key.mod & KMOD_GUI) != 0});
}

}  // namespace

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Suspension suspension;
  Finger finger;
  bool displayless = false;  // the offscreen video driver

  ~State() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Letterbox letterbox() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return fitCanvas(width, height);
  }

  // Mouse positions come in window points; the letterbox is in drawable pixels, which HiDPI makes finer.
  Point canvasPoint(int x, int y) const {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    const Letterbox box = letterbox();
    const double xRatio = pointsWide > 0 ? static_cast<double>(box.drawableWidth) / pointsWide : 1;
    const double yRatio = pointsHigh > 0 ? static_cast<double>(box.drawableHeight) / pointsHigh : 1;
    return box.toCanvas(x * xRatio, y * yRatio);
  }

  // The input method shows its candidates beside the field being typed into, in window points.
  void placeCandidates(const Platform& platform) {
    const auto field = platform.textFields.focused();
    if (!field) return;
    const Bounds bounds = platform.textFields.bounds(*field);
    if (bounds.empty()) return;
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    const Letterbox box = letterbox();
    if (box.drawableWidth <= 0 || box.drawableHeight <= 0) return;
    const double xRatio = static_cast<double>(pointsWide) / box.drawableWidth;
    const double yRatio = static_cast<double>(pointsHigh) / box.drawableHeight;
    const auto toWindowX = [&](double x) { return static_cast<int>((box.left + x * box.scale()) * xRatio); };
    const auto toWindowY = [&](double y) { return static_cast<int>((box.top + y * box.scale()) * yRatio); };
    SDL_Rect rect{toWindowX(bounds.xMin), toWindowY(bounds.yMin), 0, 0};
    rect.w = std::max(1, toWindowX(bounds.xMax) - rect.x);
    rect.h = std::max(1, toWindowY(bounds.yMax) - rect.y);
    if (rect.x != candidates.x || rect.y != candidates.y || rect.w != candidates.w || rect.h != candidates.h) {
      candidates = rect;
      SDL_SetTextInputRect(&rect);
    }
  }

  SDL_Rect candidates{};

  // False once the window is closed.
  bool handle(const SDL_Event& event, Platform& platform, FramePacer& pacer) {
    const double now = platform.clock.now();
    switch (event.type) {
      case SDL_QUIT: platform.system(SystemEvent::applicationExit); return false;
      case SDL_WINDOWEVENT: {
        const std::uint8_t what = event.window.event;
        std::optional<SystemEvent> change;
        if (what == SDL_WINDOWEVENT_MINIMIZED) change = suspension.minimised();
        if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_EXPOSED) {
          change = suspension.shownAgain();
          if (change) pacer.restart(realMs());
        }
        if (change) platform.system(*change);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !finger.held()) {
          const Point at = canvasPoint(event.button.x, event.button.y);
          platform.touch(finger.press(at.x, at.y, now));
        }
        break;
      case SDL_MOUSEMOTION:
        if (finger.held()) {
          const Point at = canvasPoint(event.motion.x, event.motion.y);
          finger.moveTo(at.x, at.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && finger.held()) {
          const Point at = canvasPoint(event.button.x, event.button.y);
          platform.touch(finger.release(at.x, at.y, now));
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat == 0 || event.type == SDL_KEYDOWN) {
          platform.key({.keyName = keyName(event.key.keysym),
                        .phase = event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up});
        }
        break;
      case SDL_TEXTINPUT: platform.textInput(event.text.text); break;
      case SDL_TEXTEDITING: platform.textEditing(event.edit.text, event.edit.start); break;
      default: break;
    }
    return true;
  }
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}
Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // A click that focuses the window is a touch too, as a finger on a phone would be.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{std::string("cannot open a window: ") + SDL_GetError()};
  auto state = std::make_unique<State>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Masks are drawn through the stencil buffer.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!state->window) return Failure{std::string("cannot open a window: ") + SDL_GetError()};
  state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) return Failure{std::string("cannot draw with GL ES 2: ") + SDL_GetError()};
  // Late-swap vsync where the driver has it, plain vsync otherwise. The pacer, not vsync, decides how many frames
  // run, so a 144 Hz monitor still plays 60 a second.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  const char* video = SDL_GetCurrentVideoDriver();
  state->displayless = video && std::string_view(video) == "offscreen";
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

Letterbox Window::letterbox() const { return state_->letterbox(); }

void Window::run(Platform& platform, const FrameHooks& hooks) {
  FramePacer pacer(realMs());
  for (;;) {
    SDL_Event event;
    // Minimised, the game is suspended: it waits for the window to come back without spending the processor.
    if (state_->suspension.suspended() && SDL_WaitEventTimeout(&event, 100) && !state_->handle(event, platform, pacer))
      return;
    while (SDL_PollEvent(&event)) {
      if (!state_->handle(event, platform, pacer)) return;
    }
    if (state_->suspension.suspended()) continue;

    const int due = pacer.stepsDue(realMs());
    for (int i = 0; i < due; ++i) {
      if (state_->finger.held()) platform.touch(state_->finger.frame(platform.clock.now()));
      hooks.step();
    }
    state_->placeCandidates(platform);
    if (due == 0) {
      const double wait = pacer.nextDueMs() - realMs();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, 8.0)));
      continue;
    }

    const Letterbox box = state_->letterbox();
    glViewport(0, 0, box.drawableWidth, box.drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (hooks.render) hooks.render(box);
    // The software driver draws a frame only once its pixels are asked for. A swap to a display asks; with no
    // display a swap shows nothing and asks nothing, and the drawing of frame after frame piled up in the driver
    // unrasterised, some 60 MiB of it at home. There each frame is finished here, as a swap to a display finishes it.
    if (state_->displayless) glFinish();
    SDL_GL_SwapWindow(state_->window);
    if (hooks.presented && !hooks.presented()) {
      platform.system(SystemEvent::applicationExit);
      return;
    }
  }
}

}  // namespace hm
