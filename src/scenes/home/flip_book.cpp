/*
 * Counts calls for each flip-book, turns its picture once enough have passed, and hands the new
 * frame number and any new alpha to its animation.
 */
#include "scenes/home/flip_book.h"

namespace hm {

FlipTick advance(FlipState& state) {
  FlipTick tick;
  if (++state.ticks < state.fps) return tick;
  state.ticks = 0;
  // With `fps` 3 and `wait` 2 the first picture stays for three steps, or nine calls: the timer
  // reads 1 and 2 and holds, then 3 lets go.
  if (state.frame == 1 && state.wait > 0) {
    if (++state.waitTimer <= state.wait) return tick;
    state.waitTimer = 0;
  }
  tick.changed = true;
  if (++state.frame <= state.frames) return tick;
  state.frame = 1;
  if (!state.invisible.empty()) {
    tick.alpha = state.invisible[static_cast<std::size_t>(state.loops) % state.invisible.size()];
    ++state.loops;
  }
  return tick;
}

void runHomeFlipBook(std::vector<HomeFlipBook>& books) {
  std::erase_if(books, [](const HomeFlipBook& book) { return !book.anim.node(); });
  for (HomeFlipBook& book : books) {
    const FlipTick tick = advance(book.state);
    if (tick.changed) book.anim.stopAtFrame(book.state.frame);
    if (tick.alpha) book.anim.node().alpha(*tick.alpha);
  }
}

}  // namespace hm
