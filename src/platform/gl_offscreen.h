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

 private:
  OffscreenGl() = default;
  // SDL's window and context, kept opaque so SDL stays out of headers.
  void* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace hm
