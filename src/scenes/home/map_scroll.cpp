#include "scenes/home/map_scroll.h"

#include <algorithm>

namespace hm {

void MapScroll::began(double fingerX) {
  lastX = fingerX;
  delta = 0;
  held = false;
}

void MapScroll::moved(double fingerX) {
  delta = kFollow * (fingerX - lastX);
  x = std::clamp(x + delta, kLeft, kRight);
  lastX = fingerX;
}

void MapScroll::frame() {
  if (held) return;
  if (delta < -kRest || delta >= kRest) {
    x += delta;
    delta *= kInertia;
    if (delta >= -kRest && delta < kRest) delta = 0;
  }
  if (x > kRight - kSpring) {
    delta = kEdgeDamping * (delta - kEdgePush);
    x = std::min(x, kRight);
  }
  if (x < kLeft + kSpring) {
    delta = kEdgeDamping * (delta + kEdgePush);
    x = std::max(x, kLeft);
  }
}

}  // namespace hm
