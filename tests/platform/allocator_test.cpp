// Large blocks freed while drawing leave the process; a frame's buffers stay for the next frame.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/allocator.h"

namespace hm::test {
namespace {

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A block written through, as a picture's pixels or a texture would be.
void* written(std::size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 7, bytes);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

TEST(Allocator, LargeBlocksGoBackToTheSystemAfterOthersCameAndWent) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own, which holds freed blocks a while";
#endif
  keepLargeBlocksOutOfTheHeap();
  // A large texture freed: left alone, the allocator would take blocks up to its size from the heap from now on.
  std::free(written(std::size_t{16} << 20));
  const long before = residentKiB();
  void* page = written(std::size_t{4} << 20);  // an atlas page
  EXPECT_GT(residentKiB() - before, 3 * 1024);
  std::free(page);
  EXPECT_LT(residentKiB() - before, 1024);
}

TEST(Allocator, AFramesBufferFreedStaysForTheNextFrame) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  keepLargeBlocksOutOfTheHeap();
  malloc_trim(0);  // whatever earlier tests left free at the heap's top
  // The driver's vertices for one draw call: handed back to the system, each frame would fault them in again.
  void* vertices = written(std::size_t{1} << 20);
  const long held = residentKiB();
  std::free(vertices);
  EXPECT_GT(residentKiB() - held, -256);
}

}  // namespace
}  // namespace hm::test
