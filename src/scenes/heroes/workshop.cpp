#include "scenes/heroes/workshop.h"

#include <string>

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/toolkit_base.h"
#include "rules/rule_help.h"

namespace hm {

std::unique_ptr<RuleHelp> openWorkshop(Scene& scene, std::string_view menuCase, std::string_view music, Node& root,
                                       std::initializer_list<Node*> layers) {
  Game& g = scene.game();
  setButtonCase(g.navigation, std::string(menuCase));
  setupBackKey(g.menu, scene, BackButtonMode::set, Route::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), music);
  Toolkit& kit = g.kit;
  root = kit.display.group();
  g.scenes.layers().camera.insert(root);
  kit.display.addGroups(root, layers);
  return std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, scene.visit());
}

void closeWorkshop(Game& game, Node root) {
  setButtonCase(game.navigation, std::string());
  if (root) root.remove();
}

}  // namespace hm
