// Places small pictures side by side on a shared texture, in rows (shelves), so sprites of different pictures can be
// drawn in one call. Places are never given back one by one: a page goes when nothing on it is used.
#pragma once

#include <optional>
#include <vector>

namespace hm {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // A free place of that size, or nothing when the page is full.
  std::optional<PixelRect> place(int width, int height);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // width taken from the left
  };

  int width_;
  int height_;
  int top_ = 0;  // height taken by shelves
  std::vector<Shelf> shelves_;
};

}  // namespace hm
