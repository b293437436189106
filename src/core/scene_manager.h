// The one owner of the screen: the stack of layers every screen draws into, the current scene, and the change from one
// scene to the next by a white fade (15 frames, the swap on the 8th) or a camera slide (300 ms out, 300 ms back).
// While a change runs, requests for another are refused and touches and system events go nowhere.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/routes.h"
#include "core/visit.h"
#include "platform/alert.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/lifetime.h"

namespace hm {

class LoadingIndicator;
class Random;
class Scene;
class ScreenFade;
struct LoadingTexts;
struct Navigation;
struct Toolkit;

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

inline constexpr int kFadeFrames = 5;
inline constexpr double kSlideMs = 300;
inline constexpr int kSparkles = 20;
inline constexpr std::string_view kSparklePicture = "image/effect/fever_screenB.png";

class SceneManager {
 public:
  struct Parts {
    Toolkit& kit;
    Alerts& alerts;
    Random& random;
    Navigation& navigation;
    // A fresh scene for the route, or none for a route that has no screen.
    std::function<std::unique_ptr<Scene>(Route)> make;
    // Whether the route has a screen; a request for one that has none is refused.
    std::function<bool(Route)> has;
    std::function<LoadingTexts()> loadingTexts;
  };

  explicit SceneManager(Parts parts);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Asks for a change, carried out by the next frame steps. Refused (false) while a change runs or for a route with
  // no screen. Without a post the pending one stays; without a slide the pending kind stays (none: a white fade).
  bool setView(Route route, std::optional<Post> post = std::nullopt, std::optional<Slide> slide = std::nullopt);
  // A change that must happen, such as an alert's way back to the title: asked while another change runs, it is
  // made as soon as that one is over instead of being refused, so the alert's button never leaves a dead screen.
  void setViewWhenFree(Route route, std::optional<Post> post = std::nullopt);

  // Once a frame, from the platform's frame listeners.
  void play();
  // A touch that no object consumed.
  bool touch(const TouchEvent& event);
  void onSystem(SystemEvent event);
  // When the game quits: the scene's `final`, then the camera and the fade emptied.
  void final();

  // From the accepted request until the change is over. A fade's last frame already counts as over, so a scene's
  // `play` may ask for the next change then.
  bool changing() const;
  // A change asked for and not begun yet, a held one included.
  bool pending() const { return nextView.has_value() || held_.has_value(); }
  Scene* current() { return nowView.get(); }
  const Scene* current() const { return nowView.get(); }
  std::optional<Route> currentRoute() const { return currentRoute_; }

  const Layers& layers() const { return layers_; }
  Layers& layers() { return layers_; }
  ScreenFade& fade() { return *fade_; }
  LoadingIndicator& loading() { return *loading_; }

  // After the swap of a white fade: the footer re-tints its tabs.
  std::function<void()> afterFadeSwap;
  // Given the loading cover's way back to server choice; set by the game.
  std::function<void()> onLoadingGiveUp;

 private:
  enum class Phase { idle, fadingOut, fadingIn, slidingOut, slidingIn };

  void swap();
  void startSlide(Slide slide);
  void sparkle(Point at);

  Parts parts_;
  Layers layers_;
  std::unique_ptr<ScreenFade> fade_;
  std::unique_ptr<LoadingIndicator> loading_;
  Node slideCover_;
  std::unique_ptr<Scene> nowView;
  std::optional<Route> currentRoute_;
  std::optional<Route> nextView;
  std::optional<Post> post_;
  std::optional<Slide> fadeCase;
  // The change that setViewWhenFree holds until the running one is over.
  std::optional<Visit> held_;
  Phase phase_ = Phase::idle;
};

}  // namespace hm
