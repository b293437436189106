// The parts of one battle step, each in a file of its own, working on the plain state of Battle. Only the battle's
// own files include this; the view and the scripts see battle.h and script_host.h.
#pragma once

#include <optional>
#include <string_view>

#include "battle/sim/battle.h"
#include "battle/sim/script_host.h"
#include "battle/sim/sim_constants.h"

namespace hm::fight {

// stat_lookup.cpp: a stat with the unit's buffs and debuffs.
double getCharaParams(const Battle& battle, const BattleUnit& unit, Stat stat);

// depth_order.cpp
void stepUnits(Battle& battle);
void rebuildSideLists(Battle& battle);
std::vector<int>& sideList(Battle& battle, int d);
const std::vector<int>& sideList(const Battle& battle, int d);

// unit_build.cpp
int buildBattleUnit(Battle& battle, Side side, const UnitEntry& entry);
bool noMove(HeroId no);

// wave_setup.cpp
void startWave(Battle& battle);
void formation(Battle& battle, int d);

// motion_judge.cpp
using UnitEnd = std::function<void(Battle&, BattleUnit&)>;
void changeMotion(Battle& battle, BattleUnit& unit, std::string_view motion, UnitEnd end = {});
bool motionIs(const BattleUnit& unit, std::string_view motion);
void stepMotions(Battle& battle);
// Ends the effect stubs that the unit's motions spawned.
void removeSkillEffect(Battle& battle, BattleUnit& unit);
ScriptHost& scriptHost(Battle& battle);
// skill_effects.cpp
void skillEditView(Battle& battle, BattleUnit& unit, std::string_view motion);
void stepEffect(Battle& battle, FieldSprite& sprite);

// battle_script_host.cpp: the flip-books that scripts run, one tick a step.
void stepFlipBooks(Battle& battle);

// unit_ai.cpp
void runUnitAi(Battle& battle, BattleUnit& unit, bool frozen);

// status_effects.cpp: applying, ticking and ending states.
struct Applied {
  AbnormalState state;
  double ms;  // The duration after the branch's changes.
};
enum class Cleanse : std::uint8_t { debuffs, buffs };
double unitLevel(const BattleUnit& unit);  // An absent level is 1.
void setAbnormal(Battle& battle, BattleUnit& unit, const StateRequest& request);
void removeAbnormal(Battle& battle, BattleUnit& unit, Cleanse kind);
// Ends every state; `onlyWhileAlive`: a dead unit's states end without their end operations.
void endAllStates(Battle& battle, BattleUnit& unit, bool onlyWhileAlive);
void tickStates(Battle& battle, BattleUnit& unit);

// field_states.cpp: knock-back, launch, stops, damage over time, barriers.
void interruptUnit(Battle& battle, BattleUnit& unit, bool alwaysEndSkill);
void knockBack(Battle& battle, BattleUnit& unit, const StateRequest& request);
std::optional<Applied> launchBranch(Battle& battle, BattleUnit& unit, const StateRequest& request);
std::optional<Applied> stopBranch(Battle& battle, BattleUnit& unit, const StateRequest& request);
std::optional<Applied> dotBranch(Battle& battle, BattleUnit& unit, const StateRequest& request);
std::optional<Applied> barrierBranch(Battle& battle, BattleUnit& unit, const StateRequest& request);
void dotTick(Battle& battle, BattleUnit& unit, AbnormalState& state);
void runStateEnd(Battle& battle, BattleUnit& unit, const AbnormalState& state);

// battle_rules.cpp
bool ruleStatesForOwnSide(const Battle& battle);
void setRuleBarrier(Battle& battle, BattleUnit& unit);

// targeting.cpp
std::vector<int> getInRangeTarget(const Battle& battle, const BattleUnit& unit, SideWord side, Area area);
// `resolve`: the side as a script names it, turned round by confusion; a target side looks at that one unit.
std::vector<int> getInRangeTarget(const Battle& battle, const BattleUnit& unit, SideRef side, Area area,
                                  bool resolve = true);
std::optional<int> getNearTarget(Battle& battle, BattleUnit& unit);

// clones.cpp
void createClon(Battle& battle, const ClonRequest& request);
void dismissClon(Battle& battle, int id);  // A quiet death, when the copy still lives.
void followOwner(Battle& battle, BattleUnit& shadow);

// projectiles.cpp
std::vector<int> bulletList(const Battle& battle, int d);  // Living shots of a side, front first.
SideRef resolveSide(const BattleUnit& unit, SideRef side);
int addSprite(Battle& battle, FieldSprite sprite);
void launch(Battle& battle, const BattleUnit& unit, SideRef side, int spriteId, ShotKind kind, ShotParams params,
            std::function<void(ObjectRef)> onHit);
void stepShot(Battle& battle, int id);
bool checkLvPar(Battle& battle, double percent, double level, const BattleUnit& target, HitType type);

// attack_resolution.cpp
void attackResultFunc(Battle& battle, const AttackRecord& attack);

// hp_change.cpp
bool hpUpdateFunc(Battle& battle, const BattleUnit& unit, double delta);
bool hpUpdateResultFunc(Battle& battle, BattleUnit& unit, double delta);
void unitDeath(Battle& battle, BattleUnit& unit, bool quiet);

// skill_gauge.cpp
void addEN(Battle& battle, const BattleUnit& unit, double amount);
void addENResultFunc(Battle& battle, BattleUnit& unit, double amount);
void iconFlashCheck(Battle& battle, BattleUnit& unit);

// active_skill.cpp
bool startActiveSkill(Battle& battle, BattleUnit& unit);
void specialEndFunc(Battle& battle, BattleUnit& unit);
bool skillFreezeActive(const Battle& battle);
bool skillRunning(const Battle& battle, const BattleUnit& unit);
void setBattlePause(Battle& battle, bool pause);

// win_check.cpp
void winCheckFunc(Battle& battle);
void nextWaveFunc(Battle& battle);
void victoryStart(Battle& battle);
void storyEnded(Battle& battle);
void winInitFunc(Battle& battle);
// The defeat shown: the field's sprites go, and a time-up freezes what still moves.
void defeatShown(Battle& battle);
// Every sprite on the field fades out and goes 500 ms later; units and chests stay.
void fieldCleanUp(Battle& battle);

// rescue.cpp: the scripted defeat of the last tutorial battle.
void scriptedDefeat(Battle& battle);
void stepRescue(Battle& battle);

// floating_numbers.cpp: a number over the unit, shown at the pace of one per unit every 12 steps.
void numEffFunc(Battle& battle, const BattleUnit& unit, double value, std::string_view label = {},
                bool critical = false);
void paceNumbers(Battle& battle);

// tutorial.cpp: scripted battles.
void scheduleTutorial(Battle& battle);  // At each wave build.
void weakenForRule97(Battle& battle, BattleUnit& unit);
void promptTapped(Battle& battle);
// The auto button pressed while its prompt shows: auto on and the prompt closed. False when no such prompt shows.
bool autoTurnedOnByPrompt(Battle& battle);
bool promptBlocksSkill(const Battle& battle, const BattleUnit& unit);
void skillCallUnderRule98(Battle& battle);
void scheduleDemo(Battle& battle);

// Events for the view.
void emit(Battle& battle, BattleEvent event);
void sound(Battle& battle, std::string_view name);
void voice(Battle& battle, const BattleUnit& unit, std::string_view occasion);

}  // namespace hm::fight
