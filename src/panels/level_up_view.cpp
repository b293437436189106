/*
 * Applies a level-up to the player's record first and then shows it, so the record is right even
 * while the panel is still up. The panel is a group in the message layer with a shade behind it
 * that takes the taps. A timer and the shade's tap handler share one flag, which decides whether a
 * tap may close the panel yet.
 */
#include "panels/level_up_view.h"

#include <fmt/core.h>

#include <memory>

#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/player.h"
#include "core/scene_calls.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr Color kLabel{255, 236, 190, 255};
constexpr Color kAfter{150, 255, 140, 255};

struct Line {
  TextId label;
  int before, after;
};

}  // namespace

Node makeLevelUpView(Game& game, const LevelUp& up, LevelUpOptions options) {
  Toolkit& kit = game.kit;
  Player& player = game.player;
  player.level = up.aLv;
  player.unitLv = up.aUnitLv;
  player.wallet.stamina = up.aStamina;
  player.wallet.staminaMax = up.aStaminaMax;
  markHomeStale(game.navigation);
  if (!options.keepTopBar) setTopValue(game.menu, true, false);

  Node group = kit.display.group();
  game.scenes.layers().front_message.insert(group);
  // Reaches 50 past each edge of the 320 by 480 screen, so no strip at the border stays unshaded.
  Node shade = blocker(kit, group, -50, -50, 420, 580, {0, 0, 0, 150});
  Node panel = kit.display.group();
  group.insert(panel);
  panel.at(160, 240);
  makeGeneralWindow(kit, panel, 0, 0, 270, 230, {.color = {30, 18, 40, 230}});
  Node banner = setImage(kit, "image/ui/levelup/title.png", Localised::game());
  panel.insert(banner);
  banner.at(0, -112).scale(0.5);
  breathing(kit, banner, 900, 1.04);
  const Line lines[] = {{text::levelUpLevel, up.bLv, up.aLv},
                        {text::levelUpStamina, up.bStamina, up.aStamina},
                        {text::levelUpStaminaMax, up.bStaminaMax, up.aStaminaMax},
                        {text::levelUpUnitLevel, up.bUnitLv, up.aUnitLv}};
  // Four rows 34 apart, at -58, -24, 10 and 44 from the panel's middle, which leaves the hint at
  // 88 clear below them.
  double y = -58;
  for (const Line& line : lines) {
    Node row = kit.display.group();
    panel.insert(row);
    row.at(0, y);
    drawText(kit, row, game.text(line.label), {.size = 12, .color = kLabel}).at(-60, 0);
    drawText(kit, row, fmt::format("{}", line.before), {.size = 14}).at(35, 0);
    drawText(kit, row, "▶", {.size = 10, .color = kLabel}).at(65, 0);
    drawText(kit, row, fmt::format("{}", line.after), {.size = 14, .color = kAfter}).at(95, 0);
    y += 34;
  }
  Node hint = drawText(kit, panel, game.text(text::levelUpClose), {.size = 10, .color = kLabel});
  hint.at(0, 88).alpha(0);
  // It springs up from the middle.
  panel.scale(0.2);
  kit.tweens.to(panel, {.xScale = 1, .yScale = 1},
                {.time = 300, .easing = Easing::outBack, .lifetime = options.lifetime});
  kit.play("sound/levelup.wav");
  auto closable = std::make_shared<bool>(false);
  kit.tweens.after(
      kLevelUpClosableMs,
      [closable, hint, &kit] {
        *closable = true;
        // The captured handle is const inside this lambda, so a copy is passed on.
        Node h = hint;
        kit.tweens.to(h, {.alpha = 1}, {.time = 300});
      },
      options.lifetime);
  shade.onTap([closable, group, onClose = options.onClose](const TapEvent&) mutable {
    // A tap before 1400 ms is taken and ignored, so tapping on from the previous screen does not
    // dismiss the panel unread.
    if (!*closable) return true;
    group.remove();
    // Called after the group is gone, so whatever it opens does not lie with this panel.
    if (onClose) onClose();
    return true;
  });
  return group;
}

}  // namespace hm
