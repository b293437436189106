// How the process's allocator treats large blocks and threads.
#pragma once

namespace hm {

// Large blocks (decoded pictures, the textures the software driver keeps in the process, sounds, replies being
// compressed on the local server's threads) are each mapped alone and go back to the system when freed. Left to
// itself the allocator raises that bar after the first large blocks are freed, and the later ones then come from
// the heaps of whichever threads asked, where what is freed stays resident: a window that had walked from the title
// to home held some 40 MiB more at its peak. Call before the first threads start.
void returnLargeBlocksWhenFreed();

// Every thread but the main one (the picture readers, the local server's, the driver's) takes its blocks from one
// shared heap, so that what one frees another can use. Left to itself the allocator gives threads heaps of their
// own, each keeping what was freed in it: the window's peak was some 7 MiB higher at home and in a battle. Call before
// the first threads start.
void shareOneHeapAmongThreads();

}  // namespace hm
