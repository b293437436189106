// Shelf packing.
#include "platform/texture_atlas.h"

namespace hm {

std::optional<PixelRect> ShelfPacker::place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  // The lowest shelf that fits without wasting more than a third of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || shelf.used + width > width_ || shelf.height * 2 > height * 3) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    if (top_ + height > height_) {
      // No new shelf fits: take any with room, however tall.
      for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.used + width <= width_) {
          best = &shelf;
          break;
        }
      }
      if (!best) return std::nullopt;
    } else {
      shelves_.push_back({.y = top_, .height = height, .used = 0});
      top_ += height;
      best = &shelves_.back();
    }
  }
  const PixelRect rect{.x = best->used, .y = best->y, .width = width, .height = height};
  best->used += width;
  return rect;
}

}  // namespace hm
