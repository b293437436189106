// `mode_battle`: every fight of the game. It wires small pieces together around one BattleContext: the battle
// kind's row, the start (the server's reply, or the demo's own file), the fight itself, which it steps and which
// decides everything, the field that draws it, and what lies around it. Each entry starts a fight from nothing.
#pragma once

#include <memory>
#include <optional>

#include "battle/exchange/start_exchange.h"
#include "battle/view/battle_context.h"
#include "battle/view/battle_hud.h"
#include "battle/view/battle_results.h"
#include "battle/view/step_pacer.h"
#include "battle/view/wave_stories.h"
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
  const Battle* battle() const { return context_ ? context_->battle.get() : nullptr; }
  const BattleRequest& request() const { return context_->request; }

 private:
  void startDemo();
  void startFight(const std::string& setup);
  // The fight is set up: the field is made and the first wave runs.
  void begin(BattleSetup setup);
  void mainLoopFunc();
  void finish();

  std::optional<BattleContext> context_;
  std::optional<StartExchange> start_;
  std::unique_ptr<BattleHud> hud_;
  StepPacer pacer_;
  std::unique_ptr<BattleResults> results_;
  std::unique_ptr<WaveStories> stories_;
  bool finished_ = false;
};

}  // namespace hm
