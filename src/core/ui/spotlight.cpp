#include "core/ui/spotlight.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"

namespace hm {

namespace {
constexpr Color kCover{0, 0, 0, 200};
constexpr double kFadeInMs = 100;
}  // namespace

void TutorialSpot::set(Point hole, Point scale, std::function<void(Node)> shown, std::function<void()> ended,
                       const SpotOptions& options) {
  if (setFlag) return;
  setFlag = true;
  ended_ = std::move(ended);
  const std::uint64_t showing = ++showing_;

  Node cover = kit_.display.group();
  tutoGroup.insert(cover);
  // The screen and 50 points beyond every edge.
  Node dark = kit_.display.rect(-50, -50, 420, 580);
  dark.color(kCover);
  cover.insert(dark);
  dark.onTouch([](const TouchEvent&) { return true; });
  if (options.noMask) {
    dark.onTap([this](const TapEvent&) {
      remove();
      return true;
    });
  } else {
    dark.onTap([](const TapEvent&) { return true; });
    // The mask is light but for its dark hole, and its light edge goes on beyond it, so one masked rectangle covers
    // the whole screen but the hole wherever the hole lies. A rectangle's own space is centred on it.
    const Point centre{dark.x(), dark.y()};
    dark.mask({Folder::resource, std::string(kSpotMask)}, hole.x - centre.x, hole.y - centre.y, scale.x, scale.y);
  }
  cover.alpha(0.1);
  kit_.tweens.to(cover, {.alpha = options.alpha},
                 {.time = kFadeInMs, .lifetime = lifetime_.id(), .onComplete = [this, showing, shown, cover] {
                    // A spot taken away while it faded in gets no words: they would stay after its cover went.
                    if (shown && cover.live() && setFlag && showing == showing_) shown(tutoGroup);
                  }});
}

void TutorialSpot::remove(double ms) {
  if (!setFlag) return;
  setFlag = false;
  ms = std::max(0.0, ms);
  // What this spot put in the group, and its own end: a spot set while these fade keeps its own.
  auto ended = std::make_shared<std::function<void()>>(std::exchange(ended_, {}));
  const std::vector<Node> pieces = tutoGroup.children();
  if (ms == 0) {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) del(*it);
    if (*ended) (*ended)();
    return;
  }
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    kit_.tweens.to(*it, {.alpha = 0}, {.time = ms, .lifetime = lifetime_.id(), .onComplete = [piece = *it, ended] {
                                         del(piece);
                                         if (*ended) std::exchange(*ended, {})();
                                       }});
  }
}

Node makeTutorialFinger(Toolkit& kit, Node parent, Point at) {
  Node finger = setImage(kit, "image/ui/map/finger.png");
  parent.insert(finger);
  finger.at(at.x, at.y).scale(0.5);
  repeatMotionB(kit, finger, 700, {.x = at.x + 5, .y = at.y + 10});
  return finger;
}

Node drawSpotMessage(Toolkit& kit, Node group, std::string_view words, Point centre, double size) {
  Node text = drawText(kit, group, words, {.size = size, .outline = Outline::full, .align = TextAlign::center});
  const Bounds box = text.contentBounds();
  const double width = box.empty() ? 0 : box.xMax - box.xMin;
  const double height = box.empty() ? 0 : box.yMax - box.yMin;
  makeGeneralWindow(kit, group, centre.x, centre.y, width + 40, height + 40, {.color = kCover, .style = "1"});
  return text.toFront().at(centre.x, centre.y);
}

}  // namespace hm
