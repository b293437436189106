// `mode_daily` and `mode_quest`: the footer's two boards of tasks. Each lists what the server keeps for the player,
// ready ones first with a pulsing clear mark, each row with its count and rewards. A tap on a ready row claims it:
// the device's tables follow the grant, new heroes, opened stages and a level-up are presented, and a scroll unrolls
// with what was received. A daily mission not yet met leads to the screen where it is played; a quest to its stage.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/scene.h"
#include "panels/hero_presentation.h"
#include "platform/display.h"
#include "scenes/home/mission_list.h"
#include "text/ids.h"

namespace hm {

enum class Board { daily, quest };

class MissionScene : public Scene {
 public:
  MissionScene(Game& game, Board board);
  ~MissionScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const std::vector<DailyMission>& missions() const { return missions_; }

 private:
  void askList();
  void makeList(std::vector<DailyMission> missions);
  void drawRow(Node row, const DailyMission& mission);
  void tapRow(const DailyMission& mission);
  void claim(const DailyMission& mission);
  void makeReceiveView(const MissionClaim& claim);
  void announceStages(std::vector<int> stages, std::size_t next);
  void jumpToStage(int stage);

  Board board_;
  Node root_;
  Node list_;
  Node receiveGroup_;
  std::vector<DailyMission> missions_;
  // Set by a claim tap, cleared only by the receive scroll's button, so one claim runs at a time.
  bool claiming_ = false;
  std::unique_ptr<HeroPresentation> presentation_;
  std::unique_ptr<class RuleHelp> help_;
};

}  // namespace hm
