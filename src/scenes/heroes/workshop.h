// How the two screens that feed materials into one target, improvement and compounding, open and close.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "base/ids.h"
#include "core/scene.h"
#include "platform/display.h"

namespace hm {

class RuleHelp;

// The menu's case, the back key to home and the music; then a root on the camera with the layers stacked in it,
// bottom first; last the rule help, which opens over everything.
std::unique_ptr<RuleHelp> openWorkshop(Scene& scene, std::string_view menuCase, std::string_view music, Node& root,
                                       std::initializer_list<Node*> layers);

// The menu forgets the case and the layers go.
void closeWorkshop(Game& game, Node root);

// What stands where the chosen target's facts will be, before one is chosen: a dark inset panel with a gold heading
// and a few centred lines on what the screen does, so the panel reads as waiting rather than empty.
struct WorkshopPrompt {
  Point centre;
  double width = 0;
  double height = 0;
  TextId title;
  TextId lines;
};
void drawWorkshopPrompt(Game& game, Node layer, const WorkshopPrompt& prompt);

}  // namespace hm
