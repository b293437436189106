// The scroll that unrolls over the daily missions and the quests when a reward has been received: the mission's
// name, a caption, the rewards one under another and a button that closes it. The top bar and the footer stay usable
// above and below its dim band.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reward.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct ReceiveScrollContent {
  std::string name;
  std::string caption;
  std::string button;
  std::vector<RewardEntry> rewards;
};

inline constexpr double kReceiveUnrollMs = 550;

// Into `layer`; the content is drawn once it has unrolled, unless `lifetime` has ended. `onClose` runs from the
// button, after which the scroll is removed.
Node makeReceiveScroll(Toolkit& kit, Node layer, ReceiveScrollContent content, std::function<void()> onClose,
                       LifetimeId lifetime);

}  // namespace hm
