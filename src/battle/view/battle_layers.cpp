/*
 * Builds the battle's groups under one parent, gameGroup, so that removing this single node takes
 * the whole battle off the display.
 */
#include "battle/view/battle_layers.h"

namespace hm {

BattleLayers BattleLayers::make(Display& display, Node parent) {
  BattleLayers layers;
  layers.gameGroup = display.group();
  parent.insert(layers.gameGroup);
  // This order is the stacking order: moving an entry changes which layer covers which.
  for (Node* layer : {&layers.bgGroup, &layers.catinGroup, &layers.mainGroup, &layers.gaugeGroup,
                      &layers.frontEffectGroup, &layers.soulGroup, &layers.faceGroup, &layers.uiGroup,
                      &layers.soulEffGroup, &layers.pauseGroup, &layers.pauseButtonGroup, &layers.resultGroup,
                      &layers.hukiGroup, &layers.statisticsGroup, &layers.popupGroup, &layers.tutoGroup}) {
    *layer = display.group();
    layers.gameGroup.insert(*layer);
  }
  layers.faceGroup.y(-60);
  layers.soulGroup.y(60);
  return layers;
}

}  // namespace hm
