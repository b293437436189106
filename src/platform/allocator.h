// How the process's allocator treats large blocks. Drawing makes and frees many of them: each picture's pixels, read
// on a worker and freed once uploaded, and the software GL driver's textures, which live in this process.
#pragma once

#include <cstddef>

namespace hm {

// Blocks at least this large are mapped from the system alone and given back to it when freed: backdrops and atlas
// pages, with their pixels. Smaller ones come from the heaps, as the driver's buffers for each draw call do; mapping
// those afresh every frame would make drawing several times slower.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;
// Free memory at the top of a heap beyond this goes back to the system. Twice the largest block a heap gives, so that
// a frame's buffers, freed and asked for again, do not go back and forth.
inline constexpr std::size_t kHeapSlackBytes = 2 * kLargeBlockBytes;

// Makes large blocks go back to the system when they are freed. Once for the process, before anything is drawn;
// calling it again changes nothing.
void keepLargeBlocksOutOfTheHeap();

}  // namespace hm
