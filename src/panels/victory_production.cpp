/*
 * Plays two flip-books one after the other over a cover. Both are built at the start with the loop
 * hidden, and one frame listener at a time steps through the images. The end of the opening
 * reveals the loop and starts its listener. Emptying the layer is the way to stop it all: the
 * running listener finds its sprite gone and removes itself.
 */
#include "panels/victory_production.h"

#include <memory>

#include "core/ui/frame_animation.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

constexpr std::string_view kFanfare = "sound/SE3.wav";
// The cover between the top bar and the footer, which stay usable.
constexpr double kBandTop = 35;
constexpr double kBandShorter = 90;

FrameAnimation flipBook(Toolkit& kit, Node layer, int first, int count, const VictoryOptions& options) {
  std::vector<std::string> paths;
  for (int n = first; n < first + count; ++n) paths.push_back(victoryFrame(n));
  FrameAnimation book = newAnim(kit, paths);
  layer.insert(book.node());
  book.node().at(options.at.x, options.at.y).scale(options.scale);
  book.stopAtFrame(1);
  return book;
}

// Shows the next image every frame, one image a step at 60 steps a second; after the last, the next step ends the
// opening (`onEnd`) or starts the loop over. The stepping ends once the sprite has gone.
void stepThrough(Toolkit& kit, FrameAnimation book, bool loops, std::function<void()> onEnd, LifetimeId lifetime) {
  auto shown = std::make_shared<int>(1);
  // The callback needs its own listener id, which is known only after it has been added, so both
  // share this box and it is filled afterwards.
  auto listener = std::make_shared<std::uint64_t>();
  *listener = kit.frames.add(
      [&kit, book, loops, onEnd, shown, listener]() mutable {
        // Checked before anything touches the sprite, as a tap may have emptied the layer since
        // the last frame. `onEnd` is not called then, so a closed flourish never starts its loop.
        if (!book.node().live()) return kit.frames.remove(*listener);
        // Images count from 1 here. A book of 58 reaches its last image at step 57, and step 58
        // goes on to the end below.
        if (*shown < book.totalFrames()) {
          book.stopAtFrame(++*shown);
          return;
        }
        if (loops) {
          *shown = 1;
          book.stopAtFrame(1);
          return;
        }
        // The listener and the sprite go before `onEnd`, so the opening has left the screen when
        // the loop is revealed.
        kit.frames.remove(*listener);
        book.node().remove();
        if (onEnd) onEnd();
      },
      lifetime);
}

}  // namespace

std::string victoryFrame(int n) { return "image/ui/grandArena/anim/win" + std::to_string(n) + ".png"; }

VictoryProduction playVictoryProduction(Toolkit& kit, Node layer, const VictoryOptions& options) {
  layer.allDelete();
  kit.play(kFanfare);
  Node cover = kit.display.rect(0, kBandTop, 320, 480 - kBandShorter);
  cover.color({0, 0, 0, 255}).alpha(options.dimAlpha);
  layer.insert(cover);
  cover.onTouch([](const TouchEvent&) { return true; });
  // The tap counts as handled even when it closes nothing, so it does not pass to what lies
  // beneath.
  cover.onTap([layer, close = options.closeOnDim](const TapEvent&) mutable {
    if (close) layer.allDelete();
    return true;
  });
  FrameAnimation opening = flipBook(kit, layer, 0, kVictoryOpeningFrames, options);
  // The loop's images follow straight on from the opening's: 0 to 57 there, 58 to 118 here.
  FrameAnimation loop = flipBook(kit, layer, kVictoryOpeningFrames, kVictoryLoopFrames, options);
  loop.node().alpha(0);
  if (options.closeButton) {
    Node close = setImage(kit, "image/ui/general/close_button.png");
    layer.insert(close);
    close.at(options.closeButton->x, options.closeButton->y).scale(0.5);
    push(kit, close, [layer]() mutable { layer.allDelete(); }, {.lifetime = options.lifetime});
  }
  const LifetimeId lifetime = options.lifetime;
  // The loop's stepping begins only in this callback, so it starts from its first image and not
  // from wherever a hidden run had got to.
  stepThrough(
      kit, opening, false,
      [&kit, loop, lifetime]() mutable {
        loop.node().alpha(1);
        stepThrough(kit, loop, true, {}, lifetime);
      },
      lifetime);
  return {opening.node(), loop.node()};
}

}  // namespace hm
