#include "core/ui/toast.h"

#include "core/ui/motion_loops.h"
#include "core/ui/text.h"
#include "core/ui/windows.h"

namespace hm {

void makeNoticeWindow(Toolkit& kit, std::string_view text, const ToastOptions& options) {
  // The new toast replaces the old one at once, without its fade.
  kit.tweens.cancel(kit.toast.pending);
  kit.toast.group = del(kit.toast.group);

  Node group = kit.display.group();
  kit.top().insert(group);
  makeGeneralWindow(kit, group, options.x, options.y, options.width, options.height, {.color = options.color});
  // A toast 220 wide holds 66 bytes before it is squeezed.
  const auto budget = static_cast<std::size_t>(options.width * 0.3);
  flexibleLengthText(kit, group, text, budget, {.size = 13, .outline = Outline::none}).at(options.x, options.y);
  kit.toast.group = group;
  kit.toast.pending = kit.tweens.after(kToastShownMs, [&kit, group] {
    kit.toast.pending =
        kit.tweens.to(group, {.alpha = 0}, {.time = kToastFadeMs, .onComplete = [group] { del(group); }});
  });
}

}  // namespace hm
