#include "core/ui/toast.h"

#include <algorithm>

#include "core/ui/motion_loops.h"
#include "core/ui/text.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"

namespace hm {

void makeNoticeWindow(Toolkit& kit, std::string_view text, const ToastOptions& options) {
  // The new toast replaces the old one at once, without its fade.
  kit.tweens.cancel(kit.shared->MNW_POINTA.transObj);
  kit.shared->MNW_POINTA.group = del(kit.shared->MNW_POINTA.group);

  Node group = kit.display.group();
  kit.top().insert(group);
  // A toast 220 wide holds 66 bytes before it is squeezed.
  const auto budget = static_cast<std::size_t>(options.width * 0.3);
  Node words = flexibleLengthText(kit, group, text, budget, {.size = 13, .outline = Outline::none});
  words.at(options.x, options.y);
  // The byte budget measures Japanese and Chinese short, as each of their letters takes three bytes and a full
  // square: a line wider than the frame's inside widens the frame, up to the screen's margin, and is narrowed past it.
  constexpr double kMargin = 22;
  constexpr double kWidest = kCanvasWidth - 16;
  const double drawn = words.contentBounds().width();
  const double width = std::clamp(drawn + 2 * kMargin, options.width, kWidest);
  if (drawn > width - 2 * kMargin) words.xScale(words.xScale() * (width - 2 * kMargin) / drawn);
  // A notice of two lines grows taller, so its words keep a margin inside the frame.
  const double height = std::max(options.height, words.contentBounds().height() + 16);
  makeGeneralWindow(kit, group, options.x, options.y, width, height, {.color = options.color});
  words.toFront();
  kit.shared->MNW_POINTA.group = group;
  kit.shared->MNW_POINTA.transObj = kit.tweens.after(kToastShownMs, [&kit, group] {
    kit.shared->MNW_POINTA.transObj =
        kit.tweens.to(group, {.alpha = 0}, {.time = kToastFadeMs, .onComplete = [group] { del(group); }});
  });
}

}  // namespace hm
