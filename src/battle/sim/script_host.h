// What the skill scripts may ask of the fight. Scripts see this and the units' fields, nothing else of the battle:
// they queue attacks, HP and gauge changes, put states on units, launch shots and sprites, draw chances from the
// recorded source and time their steps with frame tweens.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/sim/battle_unit.h"
#include "battle/sim/field_sprite.h"
#include "battle/sim/frame_tweens.h"
#include "battle/sim/state_request.h"

namespace hm {

enum class SideWord : std::uint8_t { opponent, own };
enum class Area : std::uint8_t { all, range, vlong, around, male, female, flying, grounded };

// The judge value a dead skill's script is called with.
inline constexpr int kDeadSkillValue = 99;

// A frame tween as a script asks for it: milliseconds of battle time, target values, a tag and an end.
struct TweenRequest {
  double ms = 0;
  std::vector<FrameTweens::Move> moves;
  TweenTag tag = TweenTag::none;
  std::function<void()> done;
};

class ScriptHost {
 public:
  using OnHit = std::function<void(int target)>;

  // Units and their numbers.
  virtual BattleUnit& unit(int id) = 0;
  virtual double stat(const BattleUnit& unit, Stat stat) const = 0;
  virtual bool checkAbn(const BattleUnit& unit, StateKey key) const = 0;
  double targetY(const BattleUnit& unit) const { return unit.aimY(); }
  int cd(const BattleUnit& unit) const { return unit.d * unit.direction; }
  static constexpr double motionSizeMaster() { return hm::motionSizeMaster; }

  // Finding units. The units of a side inside an area around the unit, in side-list order ("all" keeps the dead).
  virtual std::vector<int> getInRangeTarget(const BattleUnit& unit, SideWord side, Area area) const = 0;
  // The same for a side as the scripts name it: the opponents, a side sign, or one pointed unit.
  virtual std::vector<int> getInRangeTarget(const BattleUnit& unit, SideRef side, Area area) const = 0;
  // The living units of a side whose x lies within half `width` of `x` and whose aim point within half `width` of
  // `aimY`: an area burst around a sprite. The side is taken as the caster's, without its confusion.
  virtual std::vector<int> aroundPoint(const BattleUnit& caster, SideRef side, double x, double aimY,
                                       double width) const = 0;
  // Sets the unit's target to the nearest living opponent and returns it.
  virtual std::optional<int> getNearTarget(BattleUnit& unit) = 0;
  // Widens the unit's reach by 40 for the area tests that follow, or gives it back.
  virtual void specialRange(BattleUnit& unit, bool widen) = 0;

  // Chance, from the recorded source only.
  virtual std::int64_t random(double a, double b) = 0;
  // Whether a side effect takes hold: one draw within `percent`, or the target's level at most `level`; never
  // through invincibility, a matching disabling state or a barrier of that type.
  virtual bool checkLvPar(double percent, double level, const BattleUnit& target, HitType type) = 0;

  // Damage and life. Attacks, HP and gauge changes wait for the next flush; `hpUpdateResultFunc` acts at once.
  virtual void attackFunc(const BattleUnit& attacker, std::vector<int> targets, std::optional<double> damage,
                          HitType type, int attribute, OnHit onHit = {}) = 0;
  virtual bool hpUpdateFunc(const BattleUnit& unit, double delta) = 0;
  virtual bool hpUpdateResultFunc(BattleUnit& unit, double delta) = 0;
  virtual void addEN(const BattleUnit& unit, double amount) = 0;
  // A floating number at the unit: HP, or the gauge when `energy`.
  virtual void numEffFunc(const BattleUnit& unit, double amount, bool energy) = 0;
  virtual void healEffect(const BattleUnit& unit) = 0;

  // States.
  virtual void setAbnormal(BattleUnit& unit, const StateRequest& request) = 0;
  virtual void removeDebuffs(BattleUnit& unit) = 0;
  virtual void removeBuffs(BattleUnit& unit) = 0;

  // Sprites and shots. A sprite's size comes from the caller's data; it joins the depth order.
  virtual int addSprite(const BattleUnit& owner, FieldSprite sprite) = 0;
  virtual FieldSprite& sprite(int id) = 0;
  virtual void removeSprite(int id) = 0;
  // Runs a sprite's flip-book once per battle step until it ends (then `done`) or the sprite goes.
  virtual void runFlipBook(int id, bool battleTag, std::function<void()> done = {}) = 0;
  virtual void launch(const BattleUnit& unit, SideRef side, int spriteId, ShotKind kind, ShotParams params,
                      std::function<void(ObjectRef)> onHit = {}) = 0;

  // Time.
  virtual void tween(ObjectRef object, TweenRequest request) = 0;
  // False while a skill freeze holds the battle.
  virtual bool checkSpecialMoving() const = 0;

  // Copies: queued for the next flush, made before its attacks.
  virtual void createClon(ClonRequest request) = 0;
  virtual void dismissClon(BattleUnit& copy) = 0;

  // Motions and skills.
  virtual void changeMotion(BattleUnit& unit, std::string_view motion, std::function<void(BattleUnit&)> end = {}) = 0;
  virtual void specialEndFunc(BattleUnit& unit) = 0;
  // Spawns the unit's skill effects of a motion.
  virtual void skillEditView(BattleUnit& unit, std::string_view motion) = 0;
  virtual std::vector<int> effectsOf(const BattleUnit& unit) const = 0;

  // Sound: at most what the view plays; a voice draws whenever the unit has voices for the occasion.
  virtual void sound(std::string_view name) = 0;
  virtual void voice(const BattleUnit& unit, std::string_view occasion) = 0;

 public:
  virtual ~ScriptHost() = default;
};

// One plain melee blow at the first judge value of the attack motion, so that fights happen before the characters'
// own scripts exist.
void plainAttack(ScriptHost& host, BattleUnit& unit, std::optional<int> target, int value);

}  // namespace hm
