// One queued attack, resolved target by target: critical hit, defence, the floor for small damage, immunities, dodge,
// modifiers, attribute, rules, barrier, the HP change, flinch and gauge gains. The draws come in a fixed order, which
// is part of the replay record: critical, small damage, dodge roll, dodge coin, then the heavy-hit coin.
#include <algorithm>
#include <cmath>

#include "battle/sim/battle_parts.h"
#include "battle/sim/hit_rules.h"

namespace hm::fight {
namespace {

using namespace hitRule;

struct Multiplier {
  double factor;
  const char* label;
};

// Attack attribute against target attribute: 1 beats 4, 4 beats 3, 3 beats 2, 2 beats 1; 5 and 6 beat each other.
std::optional<Multiplier> attributeRule(int attack, int target) {
  constexpr std::pair<int, int> kStrong[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}, {5, 6}, {6, 5}};
  // The strong pairs among 1 to 4 turned round: 1 against 4 is strong, 4 against 1 weak. The pair
  // 5 and 6 is not here, so it is strong both ways.
  constexpr std::pair<int, int> kWeak[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  for (const auto& [a, t] : kStrong) {
    if (a == attack && t == target) return Multiplier{kStrongAttribute, "strong"};
  }
  for (const auto& [a, t] : kWeak) {
    if (a == attack && t == target) return Multiplier{kWeakAttribute, "weak"};
  }
  return std::nullopt;
}

// Counts hits down in ac and lets the target flinch when the count falls below 0 or the hit is
// critical. After a refill to 3, plain hits leave 2, 1 and 0, and the fourth breaks through.
void flinch(Battle& battle, const BattleUnit& attacker, BattleUnit& t, double dmg, bool critical) {
  if (t.has(StateKey::stop) || t.has(StateKey::noFlinch) || attacker.shadow()) return;
  t.ac = t.ac - 1;
  if (!(t.ac < 0 || critical)) return;
  t.ac = std::floor(getCharaParams(battle, t, Stat::maxac));
  bool full = critical;
  if (dmg > kHeavyHitShare * t.maxhp) {
    // Drawn even when a critical has already settled the matter, so whether a draw is spent
    // depends on the damage and not on the critical.
    const std::int64_t coin = battle.draw.draw(0, 1);
    full = full || coin == 1;
  }
  if (!full) {
    const double r = std::clamp((dmg + getCharaParams(battle, attacker, Stat::STR)) / (kStaggerShare * t.maxhp),
                                kStaggerMinFactor, 1.0);
    // A flinch that is not full frees the unit early, after kStaggerMs times a factor that grows
    // with the damage up to 1. The motion is checked again then, so a unit that has moved on to
    // something else keeps its flag.
    battle.tweens.ownTransSet(ObjectRef::unit(t.id), std::ceil(kStaggerMs * r), {}, TweenTag::none,
                              [&battle, id = t.id] {
                                BattleUnit& u = battle.unit(id);
                                if (motionIs(u, "damage")) u.actionMotion = false;
                              });
  }
  if (!motionIs(t, "idle") && !motionIs(t, "walk")) {
    // A hit worth kStaggerShare of the target's maxhp takes one whole maxatkInterval off; a hit
    // half as big takes half.
    t.atkInterval = t.atkInterval - getCharaParams(battle, t, Stat::maxatkInterval) * dmg / (kStaggerShare * t.maxhp);
  }
  // Whatever it was doing is cut short, its skill effects with it.
  if (t.actionMotion) {
    removeSkillEffect(battle, t);
    if (skillRunning(battle, t)) specialEndFunc(battle, t);
  }
  // Set after specialEndFunc, which clears this flag; in the other order an interrupted skill
  // would leave it off during the damage motion.
  t.actionMotion = true;
  changeMotion(battle, t, "damage", [](Battle& b, BattleUnit& u) {
    u.actionMotion = false;
    if (skillRunning(b, u)) specialEndFunc(b, u);
    changeMotion(b, u, "idle");
  });
}

// What a hit takes from the target's HP; the number and the statistics follow it.
bool hit(Battle& battle, const BattleUnit& a, BattleUnit& t, double amount, const char* label, bool critical) {
  const bool killed = hpUpdateFunc(battle, t, -amount);
  BattleEvent event{.kind = BattleEvent::Kind::damage, .unit = t.id, .amount = amount, .critical = critical};
  if (label) event.name = label;
  emit(battle, std::move(event));
  numEffFunc(battle, t, -amount, label ? label : "", critical);
  auto stat = std::find_if(battle.damageStats.begin(), battle.damageStats.end(),
                           [&](const DamageStat& s) { return s.side == a.side && s.dataIndex == a.entry.dataIndex; });
  // The first hit of a side and dataIndex adds its entry. The iterator is taken anew from insert,
  // since growing the list makes the old one invalid.
  if (stat == battle.damageStats.end()) stat = battle.damageStats.insert(stat, {a.side, a.entry.dataIndex, 0});
  // Counts the full amount passed in, even when the target had less HP left.
  stat->damage = stat->damage + amount;
  return killed;
}

bool soaks(BarrierType barrier, HitType type) {
  switch (barrier) {
    case BarrierType::all: return true;
    case BarrierType::physical: return type == HitType::physical;
    case BarrierType::magical: return type == HitType::magical;
    case BarrierType::other: return type == HitType::other;
  }
  return false;
}

bool disabled(Battle& battle, BattleUnit& t) {
  emit(battle, {.kind = BattleEvent::Kind::disabled, .unit = t.id});
  return true;
}

// The target's and attacker's states that scale a hit, in their fixed order; each step rounds up.
double modified(Battle& battle, const BattleUnit& a, BattleUnit& t, double dmg, int attribute) {
  const auto line = static_cast<std::uint8_t>(a.entry.line);
  // Clamped before narrowing, because a number such as 257 would otherwise wrap round to 1 and
  // match another attribute's state.
  const auto atb = static_cast<std::uint8_t>(std::clamp(attribute, 0, 255));
  if (t.has(StateKey::femaleReduction) && a.entry.gender == "f") dmg = std::ceil(dmg * kGenderReduction);
  if (t.has(StateKey::maleReduction) && a.entry.gender == "m") dmg = std::ceil(dmg * kGenderReduction);
  if (t.has(StateKey::noFlinch)) dmg = std::ceil(dmg * kSteadfastReduction);
  if (t.entry.atb >= 1 && t.entry.atb <= 6 &&
      a.has(StateKey{StateKind::atbKiller, static_cast<std::uint8_t>(t.entry.atb)})) {
    dmg = std::ceil(dmg * kAttributeKiller);
  }
  if (t.has(StateKey{StateKind::atbReduction, atb})) dmg = std::ceil(dmg * kAttributeReduction);
  if (t.has(StateKey{StateKind::lineReduction, line})) dmg = std::ceil(dmg * kLineReduction);
  if (const auto only = t.abn.onlyAttribute(); only && *only != attribute) {
    disabled(battle, t);
    return 0;
  }
  if (t.has(StateKey{StateKind::atbDisabled, atb})) {
    disabled(battle, t);
    return 0;
  }
  // Unlike the two cases above, this one sends no disabled event; the caller still reports a miss.
  if (t.has(StateKey{StateKind::lineDisabled, line})) return 0;
  return dmg;
}

// A dodge with evaEnergy fills the gauge, less the more units stand on the attacker's side.
void dodgeEnergy(Battle& battle, const BattleUnit& a, BattleUnit& t) {
  // The cap covers only this first part. The crowd factor scales only the energyRecover part added
  // next, falling by kDodgeCrowdPerUnit for each unit counted.
  double g = std::min(std::ceil(kDodgePlusShare * getCharaParams(battle, t, Stat::energyRecoverPlus)), kDodgeCap);
  const auto n = static_cast<double>(getInRangeTarget(battle, a, SideWord::own, Area::all).size());
  g = g + std::ceil(std::ceil(kDodgeRecoverShare * getCharaParams(battle, t, Stat::energyRecover)) *
                    (kDodgeCrowdBase - kDodgeCrowdPerUnit * n));
  addEN(battle, t, g);
  numEffFunc(battle, t, g, "EN");
}

}  // namespace

// Takes the targets in order and carries each through to its events and gauge gains before the
// next, so an earlier target's outcome can affect a later one. The damage that got through is
// summed for one delayed heal of the attacker.
void attackResultFunc(Battle& battle, const AttackRecord& attack) {
  if (battle.phase != Phase::running) return;
  BattleUnit& a = battle.unit(attack.attacker);
  const HitType type = attack.type;
  const bool magic = type == HitType::magical;
  // An attack that brings its own damageMaster ignores the attacker's attack stat. The value is
  // read once, so each target starts from the same base.
  const double raw =
      attack.damageMaster ? *attack.damageMaster : getCharaParams(battle, a, magic ? Stat::matk : Stat::atk);
  const double base = std::floor(raw);
  double total = 0;
  for (const int targetId : attack.targets) {
    BattleUnit& t = battle.unit(targetId);
    // A confused attacker may be listed among its own targets; it is passed over before any draw
    // is spent.
    if (a.has(StateKey::confusion) && t.side == a.side && t.index == a.index) continue;
    if (!t.aliveFlag) continue;
    // Only the hit count grows here: no draw, event, hitFunc call or gauge gain follows.
    if (t.noDamage) {
      t.damageCount += 1;
      continue;
    }
    double dmg = base;
    bool killed = false, critical = false, dodged = false;
    // For magic the two INT values offset each other, so equal INT leaves just magicCritical. For
    // other hits the target's AGI lowers the chance and the attacker's adds nothing.
    double c = magic ? getCharaParams(battle, a, Stat::magicCritical) +
                           kMagicCriticalPerInt * getCharaParams(battle, a, Stat::INT) -
                           kMagicCriticalPerInt * getCharaParams(battle, t, Stat::INT)
                     : getCharaParams(battle, a, Stat::atkCritical) -
                           kCriticalGuardPerAgi * getCharaParams(battle, t, Stat::AGI);
    if (c < kCriticalChanceMin)
      c = kCriticalChanceMin;
    else if (c >= kCriticalChanceMax)
      c = kCriticalChanceMax;
    const std::int64_t r = battle.draw.draw(1, 100);
    // After the clamp c is a percentage: 25 succeeds on the rolls 1 to 25, and 25.5 does no better
    // because the roll is whole.
    if (r <= c) {
      // Multiplied before defence is taken off, which favours the attacker: at a factor of 2, a
      // base of 100 against a defence of 60 gives 140, not 80.
      dmg = std::ceil(dmg * (kCriticalFactor + getCharaParams(battle, a, Stat::criticalPlus)));
      critical = true;
    }
    dmg = magic ? dmg - getCharaParams(battle, t, Stat::mr) + getCharaParams(battle, a, Stat::passMatk)
                : dmg - getCharaParams(battle, t, Stat::def) + getCharaParams(battle, a, Stat::passAtk);
    // This draw is spent only when defence has eaten the hit, so changing the formulas above also
    // shifts the later draws of a replay.
    if (dmg < 1) dmg = static_cast<double>(battle.draw.draw(kGrazeMin, kGrazeMax));
    // Invincible and immune targets skip the dodge draws altogether.
    if (t.has(StateKey::invincible)) {
      dmg = 0;
    } else if ((type == HitType::physical && t.has(StateKey::physicsDisabled)) ||
               (magic && t.has(StateKey::magicDisabled)) || (a.entry.gender == "m" && t.has(StateKey::maleDisabled)) ||
               (a.entry.gender == "f" && t.has(StateKey::femaleDisabled))) {
      dmg = 0;
      disabled(battle, t);
    } else {
      const std::int64_t roll = battle.draw.draw(1, 100);
      // With eva 20, hit 5 and equal AGI the evasion is 15, so rolls 1 to 15 pass. The coin then
      // lets half of those dodge a physical hit and a third any other, 7.5 and 5 percent in all.
      const double evasion =
          getCharaParams(battle, t, Stat::eva) + kDodgePerAgi * getCharaParams(battle, t, Stat::AGI) -
          (getCharaParams(battle, a, Stat::hit) + kDodgePerAgi * getCharaParams(battle, a, Stat::AGI));
      // State index 0 works on male targets and 1 on female ones. It replaces a passing roll, but
      // the coin must still come up 0.
      const bool fallHit = (t.entry.gender == "m" && a.has(StateKey{StateKind::fallHit, 0})) ||
                           (t.entry.gender == "f" && a.has(StateKey{StateKind::fallHit, 1}));
      if ((evasion >= static_cast<double>(roll) || fallHit) && !t.has(StateKey::stop)) {
        const std::int64_t coin = battle.draw.draw(0, type == HitType::physical ? 1 : 2);
        if (coin == 0) {
          dmg = 0;
          dodged = true;
        }
      }
    }
    // Skipped at 0, so a dodged or already immune target does not send a disabled event from here.
    if (dmg > 0) dmg = modified(battle, a, t, dmg, attack.attribute);
    const char* label = nullptr;
    if (const auto rule = attributeRule(attack.attribute, t.entry.atb)) {
      dmg = std::ceil(dmg * rule->factor);
      label = rule->label;
    }
    // Placed after the attribute factor, which could otherwise lift the 1 again.
    if (battle.setup.rule == kRuleEnemiesTakeOne && t.side == Side::enemy && dmg > 1) dmg = 1;
    if (battle.setup.rule == kRuleEnemiesEvade && t.side == Side::enemy && !t.has(StateKey::stop)) {
      dmg = 0;
      dodged = true;
    }
    // Does not look at the damage, so the attacker burns even when the target dodged or was
    // missed.
    if (battle.setup.rule == kRuleStrikingBackBurns && t.side != Side::enemy) {
      setAbnormal(battle, a,
                  {.kind = StateRequest::Kind::continuedDamage,
                   .time = kStrikingBackBurnMs,
                   .dot = DotType::hpDecrease209,
                   .par = kStrikingBackBurnPower});
    }
    // Tested before the zero check, because a dodge also has a damage of 0 and would be reported
    // as a miss.
    if (dodged) {
      emit(battle, {.kind = BattleEvent::Kind::dodge, .unit = t.id});
      if (t.has(StateKey::evaEnergy)) dodgeEnergy(battle, a, t);
    } else if (dmg == 0) {
      emit(battle, {.kind = BattleEvent::Kind::miss, .unit = t.id});
    } else if (t.barrier > 0 && t.barrierType && soaks(*t.barrierType, type)) {
      double absorbed = dmg;
      // A barrier of 30 hit for 50 goes to -20: 20 reach the HP and 30 count as absorbed. A hit of
      // exactly 30 leaves 0 and is soaked whole.
      t.barrier = t.barrier - dmg;
      if (t.barrier < 0) {
        dmg = -t.barrier;
        absorbed = absorbed - dmg;
        // The broken barrier's picture goes; its state runs on to its end.
        if (*t.barrierType == BarrierType::magical || *t.barrierType == BarrierType::physical) {
          const StateKey shown =
              *t.barrierType == BarrierType::magical ? StateKey::magicAbsorption : StateKey::physicsAbsorption;
          if (AbnormalState* state = t.abn.find(shown)) state->sprite.clear();
        }
        killed = hit(battle, a, t, dmg, label, critical);
      } else {
        // At 0 the code below gives no flinch, no hurt gauge and no hitFunc call, and adds nothing
        // to the total.
        dmg = 0;
        critical = false;
      }
      if (t.barrierAbsorption) {
        // Absorbing a tenth of maxhp fills a tenth of maxenergy, rounded up; only the soaked part
        // counts.
        const double e = std::ceil(absorbed / t.maxhp * t.maxenergy);
        addEN(battle, t, e);
        numEffFunc(battle, t, e, "EN", critical);
      }
    } else {
      killed = hit(battle, a, t, dmg, label, critical);
    }
    if (killed) {
      if (attack.hitFunc) attack.hitFunc(t.id);
      // The gain for a kill goes to the attacker, and the fallen target gets none. The cap binds
      // the first sum only, with the energyRecover part added on top.
      const double k = std::min(std::ceil(kFellGaugeShare * a.maxenergy +
                                          kFellPlusShare * getCharaParams(battle, a, Stat::energyRecoverPlus)),
                                kFellCap) +
                       std::ceil(kFellRecoverShare * getCharaParams(battle, a, Stat::energyRecover));
      addEN(battle, a, k);
      numEffFunc(battle, a, k, "EN");
    } else if (dmg != 0) {
      t.damageCount += 1;
      if (attack.hitFunc) attack.hitFunc(t.id);
      flinch(battle, a, t, dmg, critical);
      // The share of maxhp lost becomes the same share of maxenergy, scaled by kHurtGaugeShare. As
      // with a kill, the energyRecover part lies outside the cap.
      const double h = std::min(std::ceil(dmg / t.maxhp * t.maxenergy * kHurtGaugeShare +
                                          kHurtPlusShare * getCharaParams(battle, t, Stat::energyRecoverPlus)),
                                kHurtCap) +
                       std::ceil(kHurtRecoverShare * getCharaParams(battle, t, Stat::energyRecover));
      addEN(battle, t, h);
    }
    total = total + dmg;
  }
  // One heal for the whole attack, even with several targets. The attacker is looked up again by
  // id when the delay ends, as it may have fallen or been healed to full meanwhile.
  battle.tweens.ownTransSet(ObjectRef::unit(a.id), kAbsorbDelayMs, {}, TweenTag::none, [&battle, id = a.id, total] {
    BattleUnit& u = battle.unit(id);
    if (total <= 0 || !u.aliveFlag || getCharaParams(battle, u, Stat::hpAbsorption) <= 0 ||
        u.hp >= getCharaParams(battle, u, Stat::maxhp)) {
      return;
    }
    double heal = std::ceil(getCharaParams(battle, u, Stat::hpAbsorption) * kAbsorbPerPoint *
                            (total + getCharaParams(battle, u, Stat::hpRecover)));
    // hpRecover raises the heal but not its limit: with a total of 100 and hpRecover 20 the heal
    // is worked out on 120, the limit on 100.
    if (kAbsorbMostShare * total < heal) heal = std::ceil(kAbsorbMostShare * total);
    hpUpdateFunc(battle, u, heal);
    numEffFunc(battle, u, heal);
  });
}

}  // namespace hm::fight
