// The detail of one dragon soul: its picture, name, level, pieces gauge and the effects it gives at the level held.
// The party's soul picker and the dragon-soul list open the same popup.
#pragma once

#include <string>

#include "core/ui/popup.h"
#include "platform/lifetime.h"

namespace hm {

struct Game;

struct SoulDetailFacts {
  int no = 0;
  int lv = 0;  // 0 or less: held only as pieces
  int qty = 0;
  std::string name;
};

struct SoulDetailOptions {
  bool closeOnWindow = false;
  LifetimeId lifetime = kGameLifetime;
};

// Into `layer`, which it clears first.
Popup openSoulDetail(Game& game, Node layer, const SoulDetailFacts& soul, const SoulDetailOptions& options = {});

}  // namespace hm
