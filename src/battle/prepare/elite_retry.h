// An elite stage's chances, and buying them back with gems once they are spent: the server names the price and the
// retries left, the player confirms, the purchase is made and the stage is shown afresh.
#pragma once

#include "battle/prepare/prepare_context.h"
#include "battle/prepare/stage_requests.h"
#include "core/ui/popup.h"

namespace hm {

class EliteRetry {
 public:
  explicit EliteRetry(PrepareContext& context) : context_(context) {}

  // The chance line at height y; with the chances spent, the "+" button beside it.
  void drawChances(const StageInfo& stage, double y);

 private:
  void check();
  void refused(const StageInfo& stage);
  void openOffer(const EliteOffer& offer);
  void buy(const EliteOffer& offer);

  PrepareContext& context_;
  Popup offer_;
};

}  // namespace hm
