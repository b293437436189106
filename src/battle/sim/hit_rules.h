// The numbers by which a hit lands, in the order a hit meets them. The fight's other fixed numbers (the field, the
// clock, sizes and speeds) stand in sim_constants.h; a number changed here changes every replay record's meaning.
#pragma once

namespace hm::hitRule {

// Critical hits. The chance in percent: the attacker's critical rate less the target's guard, held within bounds.
inline constexpr double kCriticalFactor = 2;  // the attacker's criticalPlus adds to it
inline constexpr double kCriticalChanceMin = 1, kCriticalChanceMax = 75;
inline constexpr double kCriticalGuardPerAgi = 0.4;  // a physical hit's chance falls with the target's AGI
inline constexpr double kMagicCriticalPerInt = 0.2;  // a spell's rises with the attacker's INT, falls with the target's
inline constexpr int kGrazeMin = 1, kGrazeMax = 20;  // what a hit below the defence still takes, drawn

// Dodging: evasion and AGI against hit and AGI, then a coin, fair for a blow and one in three for the rest.
inline constexpr double kDodgePerAgi = 0.2;

// The target's and attacker's states that scale a hit.
inline constexpr double kGenderReduction = 0.5;
inline constexpr double kSteadfastReduction = 0.75;  // a unit that does not flinch takes less
inline constexpr double kAttributeKiller = 2;
inline constexpr double kAttributeReduction = 0.5;
inline constexpr double kLineReduction = 0.5;

// Attribute against attribute.
inline constexpr double kStrongAttribute = 1.5, kWeakAttribute = 0.5;

// Battle rules that change every hit on one side.
inline constexpr int kRuleEnemiesTakeOne = 200;     // each hit on an enemy takes at most 1
inline constexpr int kRuleEnemiesEvade = 208;       // an enemy dodges whatever it is not stopped for
inline constexpr int kRuleStrikingBackBurns = 209;  // an attacker who hits the player's side is set burning
inline constexpr double kStrikingBackBurnMs = 100, kStrikingBackBurnPower = 10;  // percent of the maximum HP

// A flinch: a hit past this share of the target's HP may stagger it fully (a coin); the stagger's length and the
// attack wait it costs grow with the hit against this share.
inline constexpr double kHeavyHitShare = 0.1, kStaggerShare = 0.2;
inline constexpr double kStaggerMinFactor = 0.15, kStaggerMs = 500;

// Energy a hit gives. The felling attacker: a share of its gauge and of its energyRecoverPlus, capped, and of its
// energyRecover.
inline constexpr double kFellGaugeShare = 0.1, kFellPlusShare = 0.5, kFellCap = 300, kFellRecoverShare = 0.3;
// The hit target: its gauge's share of the HP lost, and of energyRecoverPlus, capped, and of energyRecover.
inline constexpr double kHurtGaugeShare = 0.65, kHurtPlusShare = 0.25, kHurtCap = 200, kHurtRecoverShare = 0.2;
// A dodge with evaEnergy: less the more units stand on the attacker's side.
inline constexpr double kDodgePlusShare = 0.25, kDodgeCap = 200, kDodgeRecoverShare = 0.4;
inline constexpr double kDodgeCrowdBase = 1.2, kDodgeCrowdPerUnit = 0.2;

// HP absorption heals a share of what the attack took (with hpRecover), at most a share of it.
inline constexpr double kAbsorbPerPoint = 0.004, kAbsorbMostShare = 0.4;
inline constexpr double kAbsorbDelayMs = 100;

}  // namespace hm::hitRule
