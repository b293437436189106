// The scripts of the bosses 20500 to 20514, one file each. A boss whose move is another boss's with a number or a
// picture changed runs that boss's function, which looks its differences up by the caster's character; the shared
// functions and helpers are declared here beside the rows.
#pragma once

#include "skills/bind.h"

namespace hm::skills {

CharaScripts boss20500();
CharaScripts boss20501();
CharaScripts boss20502();
CharaScripts boss20503();
CharaScripts boss20504();
CharaScripts boss20505();
CharaScripts boss20506();
CharaScripts boss20507();
CharaScripts boss20508();
CharaScripts boss20509();
CharaScripts boss20510();
CharaScripts boss20511();
CharaScripts boss20512();
CharaScripts boss20513();
CharaScripts boss20514();

// --- Helpers of several bosses (bosses.cpp).

// The row of a table of differences (each row starting with its `id`) that belongs to the caster's character; the
// first row for any other.
template <class Row, std::size_t n>
const Row& rowOf(const SkillCall& c, const Row (&rows)[n]) {
  for (const Row& row : rows) {
    if (row.id == c.caster().entry.motionFile) return row;
  }
  return rows[0];
}

// A plain blow at the first step: every opponent in range takes ATK of the attack type; a cut rings "common/slash",
// a club or a butt "common/blow".
void bossCut(SkillCall c);
void bossBlow(SkillCall c);
// Stretches a sprite from one point to another, turned along the line and sorted just in front of `front`; its
// height keeps the scale it was made with.
void stretchBetween(const SkillCall& c, int sprite, double fromX, double fromY, double toX, double toY, int front);
// A barrier on the caster of 100 x the own skill's level against hits of the own skill's type, for `ms`; what it
// soaks fills the caster's gauge. `kind`: magicAbsorption or physicsAbsorption.
void absorbingWard(const SkillCall& c, StateKey kind, double ms);
// Whether the unit is still on the field: alive, or its body not yet faded.
bool onField(const BattleUnit& unit);

// --- Moves that other bosses run with their own numbers.

// The vampire's blood drain (boss_20500.cpp).
void drainBlood(SkillCall c);
std::vector<ScriptPicture> drainPictures();
// The black knight's wide cuts (boss_20501.cpp).
void knightFlurry(SkillCall c);
void knightSweep(SkillCall c);
// The fox's breath and smoke cloud (boss_20504.cpp).
void foxRoarAndBite(SkillCall c);
void foxBreath(SkillCall c);
void foxCloud(SkillCall c);
// Arachne's web beam and double cut (boss_20505.cpp).
void webBeam(SkillCall c);
void doubleCut(SkillCall c);
// The behemoth's butt, roar and stamp (boss_20506.cpp).
void behemothButt(SkillCall c);
void behemothRoar(SkillCall c);
void behemothStamp(SkillCall c);
// The star sage's curse, meteors and staff blow (boss_20507.cpp).
void sageCurse(SkillCall c);
void meteorShower(SkillCall c);
void staffBlow(SkillCall c);
ScriptPicture meteorPicture();
// The colossus's war cry (boss_20512.cpp).
void warCry(SkillCall c);
// The sorceress's bursting bolt and her ward (boss_20513.cpp).
void burstingBolt(SkillCall c);
void wardOfAllies(SkillCall c);
std::vector<ScriptPicture> boltPictures();

}  // namespace hm::skills
