// The stage list of a map node: one row per open stage with its bar, stars, name, difficulty, stamina, the heroes
// whose soul stones it drops and the wanted stamp. A row leads to the stage screen, first through the stage's unread
// selection story; a stage that is only a story is cleared by reading it, and the map is built anew.
#pragma once

#include "scenes/campaign/map_context.h"

namespace hm {

class StageList {
 public:
  explicit StageList(MapContext& context) : c_(context) {}

  // Asks for the node's list and shows it over the map whenever it comes.
  void open(int node);

 private:
  void show(int node, const NodeStages& stages);
  void drawRow(Node content, const NodeStage& stage, int index);
  void tapRow(const NodeStage& stage);
  void clearStoryStage(int stage, std::int64_t storyRow, int storyNo);
  void enterStage(int stage);

  MapContext& c_;
  int openNode_ = 0;
};

}  // namespace hm
