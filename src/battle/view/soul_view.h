// The dragon souls on screen at each wave's start: a line for every distinct thing a side's souls change, sliding in
// at that side's edge; the two soul slots of the side shown at the ends of the face bar; and, for the own side, a
// light flying from a slot to the face of every hero its soul changed.
#pragma once

#include <string>
#include <vector>

#include "battle/sim/dragon_souls.h"
#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"
#include "battle/view/face_bar.h"

namespace hm {

class TextTable;

// The lines of one side's souls over the entries they apply to, in slot and key order, each distinct usetype, key
// and value once. A number reads as the attribute it is meant for, the joining word and the stat's name, then a
// factor or an amount; a soul for every unit or for one hero begins with the stat's name.
std::vector<std::string> soulLines(const std::vector<DragonSoulSlot>& slots, const std::vector<UnitEntry>& entries,
                                   const TextTable& texts);

// The soul picture a slot shows for the soul's level: three tiers.
std::string soulPicture(const DragonSoulSlot& slot);

class SoulView {
 public:
  SoulView(BattleContext& context, BattleTweens& tweens, const FaceBar& faces);

  // At each wave, once the face bar stands.
  void startWave();

 private:
  void showSoulLines(const std::vector<std::string>& lines, bool ownSide);
  // The slot's soul picture, placed on the canvas.
  Node drawSoulSlot(Node group, const DragonSoulSlot& slot);
  void flySoulsToIcons(const std::vector<DragonSoulSlot>& slots, const std::vector<Node>& pictures);

  BattleContext& c_;
  const Battle& battle_;
  BattleTweens& tweens_;
  const FaceBar& faces_;
};

}  // namespace hm
