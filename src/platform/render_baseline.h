// The least GL that draws textured quads: one shader, one vertex upload and one draw call per texture. The benchmark
// holds the renderer against it, to show what the tree, batching and effects cost on top of the bare drawing.
#pragma once

#include <vector>

#include "platform/bitmap.h"

namespace hm {

struct BareQuad {
  int texture = 0;                            // as `addTexture` numbered it
  float x = 0, y = 0, width = 0, height = 0;  // framebuffer pixels, top-left corner
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class BareQuadLoop {
 public:
  BareQuadLoop();
  ~BareQuadLoop();
  BareQuadLoop(const BareQuadLoop&) = delete;
  BareQuadLoop& operator=(const BareQuadLoop&) = delete;

  bool ready() const { return program_ != 0; }
  // Premultiplied pixels.
  int addTexture(const RgbaImage& image);
  // Into the framebuffer bound now, in order, one call for each run of quads on the same texture.
  void draw(const std::vector<BareQuad>& quads, int framebufferWidth, int framebufferHeight);

 private:
  unsigned program_ = 0;
  unsigned buffer_ = 0;
  int toClip_ = -1;
  std::vector<unsigned> textures_;
  std::vector<float> vertices_;
};

}  // namespace hm
