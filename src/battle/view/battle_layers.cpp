#include "battle/view/battle_layers.h"

namespace hm {

BattleLayers BattleLayers::make(Display& display, Node parent) {
  BattleLayers layers;
  layers.game = display.group();
  parent.insert(layers.game);
  for (Node* layer : {&layers.bg, &layers.catin, &layers.main, &layers.gauge, &layers.frontEffect, &layers.soul,
                      &layers.face, &layers.ui, &layers.soulEff, &layers.pause, &layers.pauseButton, &layers.result,
                      &layers.huki, &layers.statistics, &layers.popup, &layers.tuto}) {
    *layer = display.group();
    layers.game.insert(*layer);
  }
  layers.face.y(-60);
  layers.soul.y(60);
  return layers;
}

}  // namespace hm
