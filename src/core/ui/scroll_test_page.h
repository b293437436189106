// The developer's page for the drag window: one bar picture that drags up and down between y 30 and -300 inside a
// tinted touch area, with the test variant of the drag window. No screen leads here.
#pragma once

#include <optional>

#include "core/scene.h"
#include "core/ui/drag_window.h"
#include "platform/display.h"

namespace hm {

class LoadingCover;
struct Toolkit;

class ScrollTestPage {
 public:
  // Builds into `camera`; what it leaves running belongs to `lifetime`.
  ScrollTestPage(Toolkit& kit, Node camera, LoadingCover& loading, LifetimeId lifetime);
  // Removes everything the page built.
  ~ScrollTestPage();
  ScrollTestPage(const ScrollTestPage&) = delete;
  ScrollTestPage& operator=(const ScrollTestPage&) = delete;

  Node root() const { return gameGroup; }
  // What drags: the group that holds the bar.
  Node buttons() const { return buttonGroup; }

 private:
  Node gameGroup;
  Node buttonGroup;
  TestDragWindow window_;
};

// The page as a screen, for the scene manager to register under `mode_advtest`.
class ScrollTestScene : public Scene {
 public:
  ScrollTestScene(Game& game, Toolkit& kit, Node camera, LoadingCover& loading)
      : Scene(game), kit_(kit), camera_(camera), loading_(loading) {}

  void init(const Post&) override { page_.emplace(kit_, camera_, loading_, visit()); }
  void final() override { page_.reset(); }

 private:
  Toolkit& kit_;
  Node camera_;
  LoadingCover& loading_;
  std::optional<ScrollTestPage> page_;
};

}  // namespace hm
