// The one owner of the screen: the stack of layers every screen draws into, the current scene, and the change from one
// scene to the next by a white fade (15 frames, the swap on the 8th) or a camera slide (300 ms out, 300 ms back).
// While a change runs, requests for another are refused and touches and system events go nowhere.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/posts.h"
#include "core/scene_calls.h"
#include "core/visit.h"
#include "platform/alert.h"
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

inline constexpr int kFadeFrames = 5;
inline constexpr double kSlideMs = 300;
inline constexpr int kSparkles = 20;
inline constexpr std::string_view kSparklePicture = "image/effect/fever_screenB.png";

class SceneManager final : public SceneCalls {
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

  bool setView(Route route, std::optional<Post> post = std::nullopt,
               std::optional<Slide> slide = std::nullopt) override;
  void setViewWhenFree(Route route, std::optional<Post> post = std::nullopt) override;

  // Once a frame, from the platform's frame listeners.
  void play();
  // A touch that no object consumed.
  bool touch(const TouchEvent& event);
  void onSystem(SystemEvent event);
  // When the game quits: the scene's `final`, then the camera and the fade emptied.
  void final();

  bool changing() const override;
  bool pending() const override { return nextView.has_value() || held_.has_value(); }
  Scene* current() override { return nowView.get(); }
  const Scene* current() const override { return nowView.get(); }
  std::optional<Route> currentRoute() const override { return currentRoute_; }

  const Layers& layers() const override { return layers_; }
  Layers& layers() override { return layers_; }
  ScreenFade& fade() override { return *fade_; }
  LoadingIndicator& loading() override { return *loading_; }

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
