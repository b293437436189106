// The face bar along the bottom: the shown side's heroes with their HP and skill gauges, the skill-ready flash with
// its sound and sparkles when a gauge fills, and the tap on a face that fires that hero's active skill.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

class FaceBar {
 public:
  FaceBar(BattleContext& context, BattleTweens& tweens);

  // At each wave: the bar of the wave's shown side.
  void build();
  // Once a frame: gauges, flashes and dimmed faces follow the fight.
  void updateFaceGauges();
  // Where the face of a unit stands, for the prompts that point at it.
  std::optional<Point> faceOf(int unit) const;

 private:
  struct Face {
    int unit;
    double x;
    Node icon, HPgaugeBottom, ENgaugeBottom, flash;
    double hpBaseX, enBaseX;
    bool armed = false;
  };
  void makeFaceIcon(const BattleUnit& unit, double x);
  void sparkle(const Face& face);

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  std::vector<Face> faces_;
};

}  // namespace hm
