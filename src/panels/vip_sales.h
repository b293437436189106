// The VIP offer: why something is closed to the player's VIP level, with a way to the pages that tell what each
// level brings, and a close button.
#pragma once

#include <functional>
#include <string_view>

#include "core/ui/popup.h"
#include "platform/lifetime.h"

namespace hm {

struct VipSalesOptions {
  // The merit pages; without it the window has only its close button.
  std::function<void()> onMerits;
  LifetimeId lifetime = kGameLifetime;
};

// Into layer (the scene's message layer), over a dim cover that takes every touch.
Popup makeVipSales(Toolkit& kit, Node layer, std::string_view text, int vipLevel, VipSalesOptions options = {});

}  // namespace hm
