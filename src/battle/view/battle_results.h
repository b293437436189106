// The end of a battle once the fight has decided it: the victory or the defeat screen with its report, the
// scripted loss of the tutorial rules, the demo's closing fade, and the way out to the next scene. The fight decides
// when; this reads its phase once a frame and stops stepping it while a result screen stands.
#pragma once

#include <memory>
#include <optional>

#include "battle/exchange/battle_payloads.h"
#include "battle/exchange/clear_rewards.h"
#include "battle/exchange/result_report.h"
#include "battle/view/battle_context.h"
#include "battle/view/results_rules.h"
#include "panels/hero_presentation.h"

namespace hm {

class VictoryScreen;
class DefeatScreen;

class BattleResults {
 public:
  explicit BattleResults(BattleContext& context);
  ~BattleResults();
  BattleResults(const BattleResults&) = delete;
  BattleResults& operator=(const BattleResults&) = delete;

  // After the frame's steps: starts what the phase asks for, once.
  void frame();
  // After each battle step: counts the steps of the demo's closing fade that the fight let run.
  void afterStep();
  // True once the fight should no longer be stepped: a result screen or the closing fade stands.
  bool holdsFight() const { return started_; }

  // Leaves the battle by its way out: the end scene, the repeat's stage screen or the grand arena's next team.
  void endSceneFunc(LeaveReason reason);
  // The close of a scripted loss: the loss report, the dark cover, the stage's end story, the way out.
  void loseEventResult();

  WayOutState& way() { return way_; }

 private:
  // What the rescue of the last tutorial battle shows, stage by stage, as the fight tells it.
  void rescueStage(std::string_view stage);
  void resultViewFunc();
  // The moment the fight is lost: the music fades, and a loss on time says so over the field.
  void loseInitFunc();
  void loseResultViewFunc();
  // The demo's black cover while the fight fades it in, and its end once the fade is over.
  void demoFrame();
  void coverDemo();
  // A demo decided by its fight: the cover goes on darkening by the clock instead of the fight.
  void closingFade();
  void demoOver();
  // The campaign's stage number (its stories and first-clear marks go by it); 0 for a cid that is none.
  int stageNo() const;
  ReportFacts facts() const;
  ClearContext clearContext() const;
  void showVictory(const ClearResult& result, bool reported);
  // After the victory screen's buttons: end story, soul announcement, presentation, rank-up, way out.
  void handOver(LeaveReason reason);

  BattleContext& c_;
  WayOutState way_;
  ResultReport report_;
  HeroPresentation presentation_;
  std::unique_ptr<VictoryScreen> victory_;
  std::unique_ptr<DefeatScreen> defeat_;
  // What the clear applied, kept by the reply (which may outlive the visit) and read by the screen.
  std::shared_ptr<ClearEffects> effects_ = std::make_shared<ClearEffects>();
  std::optional<ClearResult> result_;
  std::optional<int> jingle_;
  Node demoCover_;
  int demoFadeSteps_ = 0;
  bool demoOver_ = false;
  bool started_ = false;
  bool defeatBegun_ = false;
  bool leaving_ = false;
  Node rescueCover_;
};

}  // namespace hm
