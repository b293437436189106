// What the top bar, the footer and the screens of one family reach in another (the charge pages, the VIP page, the
// hero tab's badge, the store's resend): src/app/ fills them, since families do not include each other.
#pragma once

#include <functional>

#include "platform/display.h"

namespace hm {

class Scene;

// What later screens hang on the bar; src/app/ fills them. Each gets the scene current when it is pressed.
struct Hooks {
  std::function<void(Scene&)> goldCharge;
  std::function<void(Scene&)> gemCharge;
  std::function<void(Scene&)> staminaCharge;
  // The page that tells the player's VIP status and what a level brings, from a VIP offer's button.
  std::function<void(Scene&, int vipLevel)> vipMerits;
  // Places or clears the badge on the hero tab, by the hero rules.
  std::function<void(Scene&, Node heroTab)> heroBadge;
  // Sends the server the store's purchases that it has not recorded yet, once the player is logged in.
  std::function<void()> resendPurchases;
};

}  // namespace hm
