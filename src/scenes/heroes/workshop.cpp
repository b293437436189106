/*
 * Sets up and takes down the frame shared by the workshop screens, and draws the panel shown
 * before a target is chosen. Opening fills the caller's root and hands over the rule help; the
 * caller keeps both and passes the root back on closing.
 */
#include "scenes/heroes/workshop.h"

#include <string>

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/rule_help.h"

namespace hm {

std::unique_ptr<RuleHelp> openWorkshop(Scene& scene, std::string_view menuCase, std::string_view music, Node& root,
                                       std::initializer_list<Node*> layers) {
  Game& g = scene.game();
  setButtonCase(g.navigation, std::string(menuCase));
  setupBackKey(g.menu, scene, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), music);
  Toolkit& kit = g.kit;
  // Written through the reference, so the caller's own node is the one to close later.
  root = kit.display.group();
  g.scenes.layers().camera.insert(root);
  kit.display.addGroups(root, layers);
  return std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, scene.visit());
}

void closeWorkshop(Game& game, Node root) {
  setButtonCase(game.navigation, std::string());
  // The root may be unset if the screen closes before it was opened.
  if (root) root.remove();
}

void drawWorkshopPrompt(Game& game, Node layer, const WorkshopPrompt& prompt) {
  Toolkit& kit = game.kit;
  const auto [x, y] = prompt.centre;
  makeGeneralWindow(kit, layer, x, y, prompt.width, prompt.height, {.color = {0, 0, 0, 150}});
  // Everything below is measured from the top edge: a panel 100 high centred at 200 has its top at
  // 150, heading at 164, rule at 176 and lines from 183.
  const double top = y - prompt.height / 2;
  drawText(kit, layer, game.text(prompt.title), {.size = 11, .color = color::yellow, .outline = Outline::full})
      .at(x, top + 14);
  Node rule = kit.display.rect(0, 0, prompt.width - 28, 1);
  rule.color({200, 155, 60, 200});
  rule.at(x, top + 26);
  layer.insert(rule);
  // Anchored at the top, so further lines extend downwards and leave the heading alone.
  drawText(kit, layer, game.text(prompt.lines),
           {.size = 9, .color = {235, 225, 200, 255}, .boxWidth = prompt.width - 14, .align = TextAlign::center})
      .anchor(0.5, 0)
      .at(x, top + 33);
}

}  // namespace hm
