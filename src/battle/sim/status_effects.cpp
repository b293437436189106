// Applying, ticking and ending states: the common frame of every request, the buff and flag branches with their
// refresh rules, resistances and interruptions, and the cleanses. Resistances and interruptions hold at every battle
// speed; only the pictures are the view's affair.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The state pictures that have frames; any other state shows none.
constexpr std::array<std::string_view, 64> kSprites = {
    "animSpeedminus",
    "animSpeedplus",
    "aroundFire",
    "atbKiller_1",
    "atbKiller_2",
    "atbKiller_3",
    "atbKiller_4",
    "atbKiller_5",
    "atbKiller_6",
    "atkCriticalplus",
    "atkminus",
    "atkplus",
    "confusion",
    "criticalPlusplus",
    "defAlone",
    "defminus",
    "defplus",
    "evaEnergy",
    "fallHit_f",
    "fallHit_m",
    "energyRecoverminus",
    "energyRecoverplus",
    "evaminus",
    "evaplus",
    "fire",
    "freeze",
    "hitminus",
    "hitplus",
    "hpAbsorptionminus",
    "hpAbsorptionplus",
    "hpRecoverminus",
    "hpRecoverplus",
    "invincible",
    "physicsAbsorption",
    "physicsDisabled",
    "physicsIntercept",
    "magicAbsorption",
    "magicDisabled",
    "magicIntercept",
    "matkminus",
    "matkplus",
    "mrminus",
    "mrplus",
    "noFlinch",
    "shield",
    "skillIntercept",
    "stun",
};

// A name without frames gives an empty sprite name; the state itself still applies.
std::string stateSprite(std::string name) {
  return std::find(kSprites.begin(), kSprites.end(), name) != kSprites.end() ? name : std::string();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Scales a duration by how far INT lies above or below five times the level, from half to one and
// a half times. At level 40 with INT 450, r is (450 - 200) / 500 = 0.5, so 3000 ms become 2250.
// INT is read without the unit's buffs and debuffs.
double intResisted(const BattleUnit& unit, double ms) {
  const double r = std::clamp((unit.stat(Stat::INT) - 5 * unitLevel(unit)) / 500, -1.0, 1.0);
  return std::ceil(ms * (1 - 0.5 * r));
}

// Whole families share one picture and some flags have none on purpose; what is left is looked up
// by its own name.
std::string flagSprite(StateKey key) {
  const std::string name = stateName(key);
  if (key.kind == StateKind::lineReduction || key.kind == StateKind::lineDisabled) return "shield";
  if (key.kind == StateKind::atbReduction || key.kind == StateKind::atbDisabled) return "magicDisabled";
  if (key.kind == StateKind::atbOnly || key == StateKey::NoRecovery || key == StateKey::continueDisabled ||
      key == StateKey::maleDisabled || key == StateKey::femaleDisabled || key == StateKey::maleReduction ||
      key == StateKey::femaleReduction) {
    return {};
  }
  return stateSprite(name);
}

// Tells whether a new seal breaks the motion now playing. The skill seal hits every motion with
// "skill" in its name, while the two typed seals compare hit types and reach only the second
// skill, the third skill and the attack.
bool interruptedBy(const BattleUnit& unit, StateKey key) {
  const Motion* motion = unit.clock.motion();
  if (!motion) return false;
  const std::string_view name = motion->name;
  if (key == StateKey::skillIntercept) return contains(name, "skill");
  std::optional<HitType> sealedType;
  if (key == StateKey::magicIntercept) sealedType = HitType::magical;
  if (key == StateKey::physicsIntercept) sealedType = HitType::physical;
  if (!sealedType) return false;
  for (const SkillKind kind : {SkillKind::second, SkillKind::third}) {
    if (name == motionOfKind(kind)) return unit.entry.skill(kind).type == *sealedType;
  }
  // An attack without a type counts as physical.
  if (name == motionOfKind(SkillKind::attack)) return unit.entry.attackType.value_or(HitType::physical) == *sealedType;
  return false;
}

// A sealed unit drops what it does after 10 ms and flinches.
void interruptLater(Battle& battle, BattleUnit& unit) {
  // The callback keeps the id and fetches the unit again when it runs, as the unit may have died
  // during the delay.
  battle.tweens.ownTransSet(ObjectRef::unit(unit.id), 10, {}, TweenTag::none, [&battle, id = unit.id] {
    BattleUnit& u = battle.unit(id);
    if (!u.aliveFlag) return;
    if (u.actionMotion) {
      removeSkillEffect(battle, u);
      if (skillRunning(battle, u)) specialEndFunc(battle, u);
    }
    // Stays set while the flinch plays, and the end callback clears it before going back to idle.
    // The skill in progress is closed above, before the motion changes.
    u.actionMotion = true;
    changeMotion(battle, u, "damage", [](Battle& b, BattleUnit& v) {
      v.actionMotion = false;
      if (skillRunning(b, v)) specialEndFunc(b, v);
      changeMotion(b, v, "idle");
    });
  });
}

// Needs stat, power and time all present; `setAbnormal` sends anything less to `flagBranch`.
std::optional<Applied> buffBranch(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  const Stat stat = *request.stat;
  double power = *request.power;
  double ms = *request.time;
  // The sign is part of the key, so a raise and a cut of one stat stand side by side as two
  // states. Zero counts as a raise.
  const StateKey key = StateKey::buff(stat, power >= 0);
  // Scaled before the comparison below, because the stored power it is compared with was scaled as
  // well.
  if (battle.setup.rule == 210) power = power * 10;
  if (const AbnormalState* old = unit.abn.find(key)) {
    // A weaker effect of the same sign is refused: +30 against a standing +50, or -20 against -30.
    // An equal or stronger one replaces both power and time, even if the new time is shorter.
    if ((old->power > power && power > 0) || (old->power < power && power < 0)) return std::nullopt;
  }
  // INT works on every cut and on any change of the attack interval, where a raise is what hurts.
  if (power < 0 || stat == Stat::maxatkInterval) ms = intResisted(unit, ms);
  return Applied{{.key = key, .power = power, .sprite = stateSprite(stateName(key))}, ms};
}

std::optional<Applied> flagBranch(Battle& battle, BattleUnit& unit, StateKey key, double ms) {
  // A flag already present is neither renewed nor prolonged, so a repeated seal does not interrupt
  // again.
  if (unit.abn.has(key)) return std::nullopt;
  if (interruptedBy(unit, key)) interruptLater(battle, unit);
  if (key == StateKey::magicIntercept || key == StateKey::physicsIntercept || key == StateKey::skillIntercept ||
      key == StateKey::confusion) {
    ms = intResisted(unit, ms);
  }
  return Applied{{.key = key, .sprite = flagSprite(key)}, ms};
}

// Callers take the state out of the list first, so its end handler runs on a list that no longer
// holds it.
void endState(Battle& battle, BattleUnit& unit, AbnormalState ended, bool callEnd) {
  if (callEnd) runStateEnd(battle, unit, ended);
}

}  // namespace

double unitLevel(const BattleUnit& unit) { return static_cast<double>(unit.entry.lv.value_or(1)); }

// The chosen branch returns the state with its duration, or nothing to refuse it, and the common
// tail stores it. Dead units, units with `noDamage` and phases above 1 take no state at all.
void setAbnormal(Battle& battle, BattleUnit& unit, const StateRequest& request) {
  if (!unit.aliveFlag || unit.noDamage || static_cast<int>(battle.phase) > 1) return;
  using Kind = StateRequest::Kind;
  std::optional<Applied> applied;
  switch (request.kind) {
    case Kind::buff:
      if (!request.stat) return;  // Nothing names the state: there is nothing to apply.
      if (!request.power || !request.time) {
        applied = flagBranch(battle, unit, StateKey::buff(*request.stat, true), request.time.value_or(0));
      } else {
        applied = buffBranch(battle, unit, request);
      }
      break;
    case Kind::flag: applied = flagBranch(battle, unit, request.flag, request.time.value_or(0)); break;
    case Kind::knockBack:
      // A knock-back leaves through this return and stores no entry here.
      if (request.power) knockBack(battle, unit, request);
      return;
    case Kind::launch:
      if (!request.power) return;
      applied = launchBranch(battle, unit, request);
      break;
    case Kind::stop: applied = stopBranch(battle, unit, request); break;
    case Kind::continuedDamage: applied = dotBranch(battle, unit, request); break;
    case Kind::barrier: applied = barrierBranch(battle, unit, request); break;
  }
  if (!applied) return;
  // One entry per key: an existing one is overwritten in its place, and only a new key lengthens
  // the list.
  AbnormalState* entry = unit.abn.find(applied->state.key);
  if (!entry) entry = &unit.abn.list.emplace_back();
  *entry = std::move(applied->state);
  // Durations are kept in battle steps: 500 ms become 30.
  entry->time = 0.06 * applied->ms;
}

void removeAbnormal(Battle& battle, BattleUnit& unit, Cleanse kind) {
  // Noted before the loop, which may empty the list. The rule barrier below depends on having
  // carried any state, not on one having been cleansed.
  const bool carried = !unit.abn.empty();
  const auto cleansed = [kind](StateKey key) {
    // The attack interval is the reverse of other stats: longer is a debuff and shorter a buff.
    const bool interval =
        (key.kind == StateKind::plus || key.kind == StateKind::minus) && key.arg == slot(Stat::maxatkInterval);
    const bool plus = key.kind == StateKind::plus, minus = key.kind == StateKind::minus;
    if (kind == Cleanse::debuffs) {
      return key == StateKey::stop || key == StateKey::confusion || key == StateKey::NoRecovery ||
             key.kind == StateKind::continuedDamage || key == StateKey::skillIntercept ||
             key == StateKey::magicIntercept || key == StateKey::physicsIntercept || key.kind == StateKind::fallHit ||
             (plus && interval) || (minus && !interval);
    }
    return (minus && interval) || (plus && !interval);
  };
  for (std::size_t i = 0; i < unit.abn.list.size();) {
    if (!cleansed(unit.abn.list[i].key)) {
      ++i;
      continue;
    }
    AbnormalState ended = std::move(unit.abn.list[i]);
    // The index stays put, since the next state slides into the freed place.
    unit.abn.list.erase(unit.abn.list.begin() + static_cast<std::ptrdiff_t>(i));
    endState(battle, unit, std::move(ended), true);
  }
  if (carried && (unit.side == Side::enemy || ruleStatesForOwnSide(battle))) setRuleBarrier(battle, unit);
}

void endAllStates(Battle& battle, BattleUnit& unit, bool onlyWhileAlive) {
  // Takes the front until nothing is left, so a state added by an end handler would be ended too.
  while (!unit.abn.list.empty()) {
    AbnormalState ended = std::move(unit.abn.list.front());
    unit.abn.list.erase(unit.abn.list.begin());
    endState(battle, unit, std::move(ended), !onlyWhileAlive || unit.aliveFlag);
  }
}

void tickStates(Battle& battle, BattleUnit& unit) {
  for (std::size_t i = 0; i < unit.abn.list.size();) {
    if (unit.abn.list[i].key.kind == StateKind::continuedDamage) dotTick(battle, unit, unit.abn.list[i]);
    // Bound only after `dotTick`, so that the reference cannot be left over from before a change
    // to the list.
    AbnormalState& state = unit.abn.list[i];
    state.time -= 1;
    if (state.time > 0) {
      ++i;
      continue;
    }
    AbnormalState ended = std::move(state);
    unit.abn.list.erase(unit.abn.list.begin() + static_cast<std::ptrdiff_t>(i));
    // If the damage tick above killed the unit, the state goes without its end handler.
    endState(battle, unit, std::move(ended), unit.aliveFlag);
  }
}

}  // namespace hm::fight
