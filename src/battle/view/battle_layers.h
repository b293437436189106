// The battle's display groups inside the camera layer, bottom to top. Each piece of the battle draws into its own.
#pragma once

#include "platform/display.h"

namespace hm {

struct BattleLayers {
  Node gameGroup;  // holds all of them
  Node bgGroup, catinGroup, mainGroup, gaugeGroup, frontEffectGroup, soulGroup, faceGroup, uiGroup, soulEffGroup,
      pauseGroup, pauseButtonGroup, resultGroup, hukiGroup, statisticsGroup, popupGroup, tutoGroup;

  // Makes the groups in `parent`; the face bar starts 60 above its rest and the soul slots 60 below.
  static BattleLayers make(Display& display, Node parent);
};

}  // namespace hm
