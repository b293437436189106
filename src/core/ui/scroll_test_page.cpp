#include "core/ui/scroll_test_page.h"

#include "core/ui/pictures.h"
#include "core/ui/toolkit.h"

namespace hm {

ScrollTestPage::ScrollTestPage(Toolkit& kit, Node camera, LoadingCover& loading, LifetimeId lifetime) {
  root_ = kit.display.group();
  camera.insert(root_);
  Node backdrop = kit.display.group();
  Node front = kit.display.group();
  Node debugButtons = kit.display.group();
  root_.insert(backdrop);
  root_.insert(front);
  root_.insert(debugButtons);
  buttons_ = kit.display.group();
  front.insert(buttons_);

  // Nothing loads here; the cover stays out of sight while the page builds.
  loading.noImagePlay();
  buttons_.insert(setImage(kit, "image/ui/general/bar_400x110.png").at(160, 190).scale(0.5));
  window_ =
      makeTestScrollWindow(kit, buttons_, DragAxes::y, {.centreX = 160, .centreY = 200, .width = 150, .height = 400},
                           {.xTop = 0, .xBottom = 0, .yTop = 30, .yBottom = -150}, true, lifetime);
  window_.changeParams(std::nullopt, -300);
  loading.stop();
}

ScrollTestPage::~ScrollTestPage() { root_.remove(); }

}  // namespace hm
