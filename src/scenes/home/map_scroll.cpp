/*
 * Turns finger positions into map movement and steps the glide left in move_delta, which the
 * springs at both ends also push on.
 */
#include "scenes/home/map_scroll.h"

#include <algorithm>

namespace hm {

void MapScroll::began(double fingerX) {
  move_vector = fingerX;
  move_delta = 0;
  held = false;
}

void MapScroll::moved(double fingerX) {
  move_delta = kFollow * (fingerX - move_vector);
  x = std::clamp(x + move_delta, move_dump_limit, kRight);
  move_vector = fingerX;
}

void MapScroll::frame() {
  if (held) return;
  if (move_delta < -kRest || move_delta >= kRest) {
    x += move_delta;
    move_delta *= move_inertia;
    if (move_delta >= -kRest && move_delta < kRest) move_delta = 0;
  }
  if (x > kRight - move_dump_space) {
    // At rest near the right end this gives 0.85 * (0 - 0.4) = -0.34, beyond kRest, so the map
    // starts gliding back.
    move_delta = move_inertia_dump * (move_delta - move_inertia_edge);
    x = std::min(x, kRight);
  }
  if (x < move_dump_limit + move_dump_space) {
    move_delta = move_inertia_dump * (move_delta + move_inertia_edge);
    x = std::max(x, move_dump_limit);
  }
}

}  // namespace hm
