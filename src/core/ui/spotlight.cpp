#include "core/ui/spotlight.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"

namespace hm {

namespace {
constexpr Color kCover{0, 0, 0, 200};
constexpr double kFadeInMs = 100;
}  // namespace

void TutorialSpot::set(Point hole, Point scale, std::function<void(Node)> shown, std::function<void()> ended,
                       const SpotOptions& options) {
  if (shown_) return;
  shown_ = true;
  ended_ = std::move(ended);

  Node cover = kit_.display.group();
  group_.insert(cover);
  const auto dark = [&](double left, double top, double width, double height) {
    if (width <= 0 || height <= 0) return Node();
    Node part = kit_.display.rect(left, top, width, height);
    part.color(kCover);
    cover.insert(part);
    part.onTouch([](const TouchEvent&) { return true; });
    return part;
  };
  // The screen and 50 points beyond every edge.
  constexpr double kLeft = -50, kTop = -50, kRight = 370, kBottom = 530;
  if (options.noMask) {
    Node all = dark(kLeft, kTop, kRight - kLeft, kBottom - kTop);
    all.onTap([this](const TapEvent&) {
      remove();
      return true;
    });
  } else {
    // The mask picture shapes the hole; around its box the cover is plain, so the hole may be anywhere.
    Node probe = setImage(kit_, kSpotMask);
    const double width = probe.width() * std::abs(scale.x);
    const double height = probe.height() * std::abs(scale.y);
    probe.remove();
    const double left = hole.x - width / 2, top = hole.y - height / 2;
    const double right = hole.x + width / 2, bottom = hole.y + height / 2;
    dark(kLeft, kTop, kRight - kLeft, std::max(0.0, top - kTop));
    dark(kLeft, bottom, kRight - kLeft, std::max(0.0, kBottom - bottom));
    dark(kLeft, top, std::max(0.0, left - kLeft), height);
    dark(right, top, std::max(0.0, kRight - right), height);
    Node around = dark(left, top, width, height);
    // The mask's pixels are measured at half their number, and a spot's scale counts one point a pixel.
    around.mask({Folder::resource, std::string(kSpotMask)}, 0, 0, scale.x * kPictureScale, scale.y * kPictureScale);
    for (Node part : cover.children()) part.onTap([](const TapEvent&) { return true; });
  }
  cover.alpha(0.1);
  kit_.tweens.to(cover, {.alpha = options.alpha}, {.time = kFadeInMs, .onComplete = [shown, group = group_, cover] {
                                                     if (shown && cover.live()) shown(group);
                                                   }});
}

void TutorialSpot::remove(double ms) {
  if (!shown_) return;
  shown_ = false;
  ms = std::max(0.0, ms);
  // What this spot put in the group, and its own end: a spot set while these fade keeps its own.
  auto ended = std::make_shared<std::function<void()>>(std::exchange(ended_, {}));
  const std::vector<Node> pieces = group_.children();
  if (ms == 0) {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) del(*it);
    if (*ended) (*ended)();
    return;
  }
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    kit_.tweens.to(*it, {.alpha = 0}, {.time = ms, .onComplete = [piece = *it, ended] {
                                         del(piece);
                                         if (*ended) std::exchange(*ended, {})();
                                       }});
  }
}

}  // namespace hm
