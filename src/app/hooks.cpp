// What the top bar and the footer reach through the game's hooks: the rules and screens of later families.
#include "app/app.h"
#include "rules/hero_badge.h"

namespace hm {

void connectHooks(Game& game) {
  // The badge is remade with the footer, so the one shown last is all there is to take away.
  game.hooks.heroBadge = [&game, shown = Node()](Scene&, Node heroTab) mutable {
    refreshHeroTabBadge(game.db, game.masters,
                        [&](bool due) { shown = placeHeroTabBadge(game.kit, heroTab.parent(), shown, due); });
  };
}

}  // namespace hm
