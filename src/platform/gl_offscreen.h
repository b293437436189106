// A GL ES 2 context with no window on screen, for tests, benchmarks and headless captures. With
// SDL_VIDEODRIVER=offscreen it needs no display at all.
#pragma once

#include <memory>

#include "base/result.h"

namespace hm {

class OffscreenGl {
 public:
  // Makes the context and makes it current on this thread.
  static Result<std::unique_ptr<OffscreenGl>> create();
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  void makeCurrent();
  // Waits until the GPU has drawn everything asked of it, for honest timings.
  static void finish();

 private:
  OffscreenGl() = default;
  // SDL's window and context, kept opaque so SDL stays out of headers.
  void* window_ = nullptr;
  void* context_ = nullptr;
};

// A colour texture bound as the framebuffer for the life of this object; the one bound before comes back after.
class GlFramebuffer {
 public:
  GlFramebuffer(int width, int height);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  bool complete() const { return complete_; }

 private:
  int previous_ = 0;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  bool complete_ = false;
};

}  // namespace hm
