// What an active skill shows: the hero's cut-in rising behind the field with the skill's name, the black cover, the
// music dropping under it, and while own skills freeze the fight the HUD hidden, the field dimmed and the caster's
// side faded so that the casters stand out. It follows the fight's own running skills and undoes all of it once the
// last of them ends.
#pragma once

#include <set>
#include <vector>

#include "battle/view/battle_context.h"
#include "battle/view/battle_tweens.h"

namespace hm {

// A character's cut-in picture.
std::string cutInPicture(int no);
// The cut-in in its group, replacing what the group held: it rises in, drifts and flies off with a white flash, on
// the clock of the visit and never held by the fight.
void riseCutIn(Toolkit& kit, Node group, const std::string& path, LifetimeId visit);

// Every picture the units of the fight may show: the heroes' cut-ins and what their skill scripts draw.
std::vector<std::string> fightPictures(const Battle& battle);

class CutIn {
 public:
  CutIn(BattleContext& context, BattleTweens& tweens);

  // At each wave: the black cover over the wave's background.
  void coverBackground();
  // After each battle step: the skills that started in it.
  void afterStep();
  // Once a frame, after the field has drawn: the freeze's looks.
  void draw();

 private:
  void started(const BattleUnit& caster);
  // The wave's pictures, drawn once beneath the background's cover and then kept hidden, so that no skill holds up
  // the fight while its pictures are read.
  void keepPictures();
  std::string picturePath(int no) const;
  void catinFunc(int no);
  void showName(const BattleUnit& caster);
  void beginFreeze(const BattleUnit& caster);
  void endFreeze();
  bool freezeRunning() const;
  bool anySkillRunning() const;

  BattleContext& c_;
  Battle& battle_;
  BattleTweens& tweens_;
  Node black_;
  bool frozen_ = false;
  bool musicLowered_ = false;
  int casterSide_ = 1;
  std::vector<Node> dimmed_;   // what lay on the field when the freeze began
  std::set<int> lit_;          // casters already shown undimmed
  std::vector<Node> keepers_;  // the cut-in pictures drawn unseen at the wave's start
  int keeperFrames_ = 0;       // frames until they are hidden
};

}  // namespace hm
