// What the top bar and the footer reach through the game's hooks: the rules and screens of later families.
#include "core/hooks.h"
#include "app/app.h"
#include "panels/charge_windows.h"
#include "panels/vip_merits.h"
#include "rules/hero_badge.h"

namespace hm {

void connectHooks(Game& game) {
  // The badge is remade with the footer, so the one shown last is all there is to take away.
  game.hooks.heroBadge = [&game, shown = Node()](Scene&, Node heroTab) mutable {
    equipCheckFunc(game.db, game.masters,
                   [&](bool due) { shown = placeHeroTabBadge(game.kit, heroTab.parent(), shown, due); });
  };
  game.hooks.goldCharge = [](Scene& scene) { makeGoldChargeView(scene); };
  game.hooks.gemCharge = [](Scene& scene) { makeGemChargeView(scene); };
  game.hooks.staminaCharge = [](Scene& scene) { makeStaminaChargeView(scene); };
  game.hooks.resendPurchases = [&game] { resendPendingPurchases(game); };
  game.hooks.vipMerits = [](Scene& scene, int vipLevel) { makeVipMeritsView(scene, vipLevel); };
}

}  // namespace hm
