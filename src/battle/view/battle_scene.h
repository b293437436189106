// `mode_battle`: every fight of the game. It wires small pieces together: the battle kind's row, the exchange with
// the server, the fight itself (which it steps, and which decides everything), the field that draws it, and the
// controls, results and prompts around it. Each entry starts a fight from nothing.
#pragma once

#include <memory>
#include <optional>

#include "battle/exchange/battle_kinds.h"
#include "battle/sim/battle.h"
#include "battle/view/battle_layers.h"
#include "battle/view/field_view.h"
#include "battle/view/step_pacer.h"
#include "core/scene.h"

namespace hm {

class BattleScene : public Scene {
 public:
  using Scene::Scene;
  ~BattleScene() override;

  void init(const Post& post) override;
  void play() override;
  void final() override;
  void onSystem(SystemEvent event) override;

  // For tests and the driver.
  const Battle* battle() const { return battle_.get(); }
  const BattlePost& request() const { return request_; }

 private:
  void startDemo();
  // The fight is set up: the field is made and the first wave runs.
  void begin(BattleSetup setup);
  void finish();

  BattlePost request_;
  const BattleKind* kind_ = nullptr;
  BattleLayers layers_;
  TableLookup tables_;
  std::unique_ptr<Battle> battle_;
  std::unique_ptr<FieldView> field_;
  StepPacer pacer_;
  bool finished_ = false;
};

}  // namespace hm
