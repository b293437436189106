#include "platform/allocator.h"

#include <malloc.h>

namespace hm {

void keepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  // Left alone, the allocator raises its threshold for mapping a block to the size of each mapped block freed, so
  // after the first textures are released, pictures and textures come from the heaps, and what is freed inside a
  // heap stays with the process: resident memory grew by some 19 MiB over 500 scene changes. Thresholds set once
  // stay where they are set.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapSlackBytes));
#endif
}

}  // namespace hm
