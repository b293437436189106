// The victory screen: the stars (or the banner), the player's level, experience and gold counting up, each hero's
// experience gauge with its level-ups, the items won, then the next and repeat buttons. A fight against another side
// shows both line-ups with what each dealt in place of the rewards.
#pragma once

#include <functional>
#include <vector>

#include "battle/exchange/clear_result.h"
#include "battle/view/battle_context.h"
#include "battle/view/results_rules.h"

namespace hm {

class VictoryScreen {
 public:
  // `onLeave` runs once, with the button's reason.
  // `reported`: the server took the clear (every kind but a replay and a mock fight).
  VictoryScreen(BattleContext& c, const ClearResult& result, bool reported, std::function<void(LeaveReason)> onLeave);

 private:
  void header();
  void stars();
  void counts();
  void lineUps();
  void heroRow();
  void hero(std::size_t at);
  void itemRow();
  void rowDone();
  void buttons();
  void countTo(Node holder, double target, const std::string& prefix);

  BattleContext& c_;
  const ClearResult& result_;
  bool reported_ = false;
  std::function<void(LeaveReason)> onLeave_;
  Node root_;
  std::vector<double> heroX_;
  std::vector<UnitEntry> heroes_;
  int rowsDone_ = 0;
  bool left_ = false;
};

}  // namespace hm
