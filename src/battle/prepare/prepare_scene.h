// `mode_battle_prepare`: a stage before its fight. It asks the server for the stage's record and shows its name,
// stars, description, level, elite chances, enemies and drops, with a start button that tests stamina, chances and
// level before the party screen. Cleared campaign stages add the raid panel; spent elite stages the retry.
#pragma once

#include <memory>
#include <optional>

#include "battle/prepare/elite_retry.h"
#include "battle/prepare/prepare_context.h"
#include "battle/prepare/raid_flow.h"
#include "core/scene.h"

namespace hm {

class PrepareScene : public Scene {
 public:
  PrepareScene(Game& game, PrepareHooks hooks);
  ~PrepareScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const PrepareContext& context() const { return context_; }
  void showStageInfo(StageInfo stage);

 private:
  void askStage();
  void drawStartButton(const StageInfo& stage);
  void pressStart();

  PrepareContext context_;
  RaidFlow raids_;
  EliteRetry elite_;
};

}  // namespace hm
