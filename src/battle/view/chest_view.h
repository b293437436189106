// The chests that fallen enemies drop: they fly to the ground spread out, a tap opens one and shows its item on the
// way to the chest counter, and those still lying when the wave is left or the battle won fly there by themselves.
// Beside them, the chest and gold counts of the HUD. The fight only records the drops; picking changes nothing in it.
#pragma once

#include <cstddef>
#include <vector>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"

namespace hm {

class ChestView {
 public:
  ChestView(BattleContext& context, BattleTweens& tweens);

  // At each wave: the wave's chests start afresh and the counters show the battle's totals.
  void startWave();
  // After each battle step: new drops, and the gathering once the wave is left or the battle won.
  void afterStep();
  // Once a frame, after the field has drawn: chests in front of the units, the gold counter catching up.
  void draw(double frameMs);

 private:
  struct Lying {
    Node chest;
    int item;
    bool picked = false;
  };
  void dropChests(const Chest& chest);
  void pickChest(std::size_t index, bool reveal);
  void collectChests();
  void counted();
  void showChestCount(int n);
  void showGold(double value);

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  std::size_t seen_ = 0;
  std::vector<Lying> chestList_;
  bool chestsPending_ = true;
  bool victorySeen_ = false;
  int chestsDropped_ = 0, chestsCollected_ = 0;
  double goldShown_ = 0, goldCountLoop_ = 0;  // the counter loop: battle time gathered toward its next tick
  Node chestCount_, goldCount_;
};

}  // namespace hm
