// The stage record on screen: the title strip, stars, description and level line, and the lower panel with the
// enemies and the drops, each thumbnail with a balloon that names it while a finger is on it.
#pragma once

#include "battle/prepare/prepare_context.h"

namespace hm {

// Where the rows stand; a mini stage has no stars or description, so its rows move up into their room.
struct StageLayout {
  double titleY = 55;
  double levelY = 188;
  double panelY = 283;
  double enemiesY = 230;  // the enemies' heading; their row, the drops' heading and row follow
};
StageLayout stageLayout(const StageInfo& stage);

void drawStageHeader(PrepareContext& context, const StageInfo& stage, const StageLayout& layout);
void drawStageLists(PrepareContext& context, const StageInfo& stage, const StageLayout& layout);

}  // namespace hm
