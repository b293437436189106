/*
 * Advances flip-books by counted ticks; the self-ticking form repeats the single tick through
 * one-shot timers until the animation's node is gone.
 */
#include "core/ui/ticked_flip_book.h"

#include <memory>
#include <utility>

#include "core/ui/toolkit_base.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace hm {

void simpleAnimationFunc(FlipBook& book, double speed) {
  Node node = book.anim.node();
  if (!node) return;
  book.animTimer += speed;
  if (book.animTimer < book.fps) return;
  ++book.frame;
  if (book.frame > book.maxFrame) {
    if (book.loop == 0) {
      book.frame = 1;
    } else if (book.loop > 1) {
      // With loop at 3 this branch runs twice, down to 1, and the third pass ends in removal.
      --book.loop;
      book.frame = 1;
    } else {
      node.remove();
      return;
    }
  }
  book.anim.stopAtFrame(book.frame);
  book.animTimer = 0;
}

void transSimpleAnimationFunc(Toolkit& kit, std::shared_ptr<FlipBook> book, std::function<void()> onEnd,
                              LifetimeId lifetime) {
  auto tick = std::make_shared<std::function<void()>>();
  *tick = [&kit, book, onEnd = std::move(onEnd), lifetime, weak = std::weak_ptr(tick)] {
    // Removed from elsewhere: stops without calling onEnd.
    if (!book->anim.node()) return;
    simpleAnimationFunc(*book, book->speed);
    if (!book->anim.node()) {
      if (onEnd) onEnd();
      return;
    }
    if (auto again = weak.lock())
      kit.tweens.after(
          kFrameMs, [again] { (*again)(); }, lifetime);
  };
  kit.tweens.after(
      kFrameMs, [tick] { (*tick)(); }, lifetime);
}

}  // namespace hm
