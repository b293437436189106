#include "platform/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hm {

void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  // The allocator's own starting bar; setting it keeps it there.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void shareOneHeapAmongThreads() {
#if defined(__GLIBC__)
  // The main thread's heap and one more.
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace hm
