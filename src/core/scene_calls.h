// What a screen asks of the scene manager: a change to another screen, the shared layers it draws into, the loading
// cover, and whether a change is under way. Nearly every screen needs these and nothing else of the manager, so they
// stand apart from it (scene_manager.h): its fade, its phases and its held change can change without rebuilding them.
#pragma once

#include <optional>

#include "core/posts.h"
#include "platform/display.h"

namespace hm {

class LoadingIndicator;
class Scene;
class ScreenFade;

enum class Slide { left, right, up, down, downUp };

// The shared layers, bottom to top as they are drawn.
struct Layers {
  Node back_ui;
  Node camera;  // every scene's root group goes here; slides move it
  Node fade;
  Node front_ui;     // top bar, footer, return button
  Node status_view;  // emptied every frame while a change is pending
  Node button_ui;
  Node front_adv;      // the story player
  Node front_message;  // modal windows and popups
  Node now_front;      // emptied by every accepted change
  Node web_view;
  Node touch_effect;  // the touch sparkles
  Node overlay;       // toasts and the widgets' touch blockers, above every screen
};

class SceneCalls {
 public:
  SceneCalls() = default;
  SceneCalls(const SceneCalls&) = delete;
  SceneCalls& operator=(const SceneCalls&) = delete;

  // Asks for a change, carried out by the next frame steps. Refused (false) while a change runs or for a route with
  // no screen. Without a post the pending one stays; without a slide the pending kind stays (none: a white fade).
  virtual bool setView(Route route, std::optional<Post> post = std::nullopt,
                       std::optional<Slide> slide = std::nullopt) = 0;
  // A change that must happen, such as an alert's way back to the title: asked while another change runs, it is
  // made as soon as that one is over instead of being refused, so the alert's button never leaves a dead screen.
  virtual void setViewWhenFree(Route route, std::optional<Post> post = std::nullopt) = 0;

  // From the accepted request until the change is over. A fade's last frame already counts as over, so a scene's
  // `play` may ask for the next change then.
  virtual bool changing() const = 0;
  // A change asked for and not begun yet, a held one included.
  virtual bool pending() const = 0;
  virtual Scene* current() = 0;
  virtual const Scene* current() const = 0;
  virtual std::optional<Route> currentRoute() const = 0;

  virtual const Layers& layers() const = 0;
  virtual Layers& layers() = 0;
  virtual ScreenFade& fade() = 0;
  virtual LoadingIndicator& loading() = 0;

 protected:
  ~SceneCalls() = default;
};

}  // namespace hm
