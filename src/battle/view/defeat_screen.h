// The defeat screen: the bobbing banner, two different hints on what to try next, and the next and repeat buttons.
#pragma once

#include <functional>

#include "battle/view/battle_context.h"
#include "battle/view/results_rules.h"

namespace hm {

class DefeatScreen {
 public:
  DefeatScreen(BattleContext& c, std::function<void(LeaveReason)> onLeave);

 private:
  void hint(int number, double x);

  BattleContext& c_;
  Node root_;
};

// Each hint's title and text, numbered 1 to 3.
struct Hint {
  TextId title, text;
};
Hint hintTexts(int number);

}  // namespace hm
