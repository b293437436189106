// The words every skill script is written in: one call of a script, with what it may ask of the fight and the idioms
// many scripts share, so that a script reads like the description of its move.
//
//   case 2: return c.damage(c.opponents(Area::range), c.atk(), [c](int hit) {
//     if (c.chance(c.power(2), hit)) c.stun(hit, 4000);
//   });
//
// A SkillCall is small and is copied into the callbacks it queues; the battle outlives all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sim/script_host.h"

namespace hm::skills {

// Where a script puts a sprite and how it shows it. `scale` multiplies the picture's base scale (0.8 / 0.7); `size`
// sets the scale exactly instead. `facing` turns it with the caster. It sorts just in front of `front` (the caster
// when not given).
struct Look {
  double x = 0, y = 0;
  double scale = 1;
  std::optional<double> size;
  bool facing = false;
  double alpha = 1;
  double rotation = 0;
  std::optional<int> front;
  // A flip-book's field loop: 0 for ever, 1 once (then it removes itself), n > 1 that many times.
  int loop = 0;
};

struct LineShot {
  double speed = 0;
  int hits = 1;
  double towardsX = 0, towardsY = 0;
  std::optional<double> rotation;
};

struct ArcShot {
  std::optional<double> speed, g;
  double angle = 0;
  int hits = 1;
  double towardsX = 0, towardsY = 0;
};

using Touch = std::function<void(int unit)>;

class SkillCall {
 public:
  SkillCall(ScriptHost& host, BattleUnit& caster, std::optional<int> target, int step, SkillKind kind)
      : step(step), kind(kind), host_(&host), caster_(&caster), target_(target) {}

  int step;
  SkillKind kind;  // Which of the caster's four scripts is running: its power, level and type are the own ones.

  ScriptHost& host() const { return *host_; }
  BattleUnit& caster() const { return *caster_; }
  int id() const { return caster_->id; }
  BattleUnit& unit(int id) const { return host_->unit(id); }
  // The third argument as it came, or as re-targeting left it.
  std::optional<int> target() const { return target_; }

  // --- Where things are.
  int dir() const { return host_->cd(*caster_); }
  int dir(int unit) const { return host_->cd(host_->unit(unit)); }
  double x() const { return caster_->x; }
  double y() const { return caster_->y; }
  double aimY() const { return host_->targetY(*caster_); }
  double aimY(int unit) const { return host_->targetY(host_->unit(unit)); }
  bool alive(int unit) const { return host_->unit(unit).aliveFlag; }

  // --- The caster's numbers. Powers count from 1; an entry the server did not send is 0.
  double atk() const { return stat(Stat::atk); }
  double matk() const { return stat(Stat::matk); }
  double stat(Stat which) const { return host_->stat(*caster_, which); }
  double stat(int unit, Stat which) const { return host_->stat(host_->unit(unit), which); }
  double power(int k) const { return power(ownSkill(), k); }
  double power(int skill, int k) const;
  double level() const { return level(ownSkill()); }
  double level(int skill) const;
  // The own skill's hit type; for the normal attack, the attack type.
  HitType type() const { return kind == SkillKind::attack ? attackType() : type(ownSkill()); }
  HitType type(int skill) const;
  HitType attackType() const;
  int atb() const { return caster_->entry.atb; }
  // The caster's number as sounds name it: sound(c.no() + "/skill1").
  std::string no() const;

  // --- Finding units. Lists keep side-list order.
  // Idiom: if the target is gone, the nearest living opponent becomes the caster's target.
  std::optional<int> retarget();
  std::vector<int> opponents(Area area = Area::all) const;
  std::vector<int> ownSide(Area area = Area::all) const;
  std::vector<int> otherSide(Area area = Area::all) const;
  std::vector<int> getInRangeTarget(SideRef side, Area area) const {
    return host_->getInRangeTarget(*caster_, side, area);
  }
  // The opponents in reach of a range widened by 40 for this one search.
  std::vector<int> widened(Area area = Area::range) const;
  // Up to 101 passes; each takes every member on a coin draw; the first pass that takes anyone is the subset.
  std::vector<int> subset(const std::vector<int>& members) const;
  // Element random(1, n) of all n opponents.
  std::optional<int> randomOpponent() const;
  // The living own-side unit with the lowest hp / maxhp, the caster included; the first on a tie.
  std::optional<int> weakestAlly() const;
  // The members sorted by x towards the other side's line (largest x first on the player side), and the first k.
  std::vector<int> frontMost(std::vector<int> members, std::size_t k) const;
  // Area burst: the units of `side` around a sprite moved onto them, within width / 2 of it.
  std::vector<int> around(int sprite, double width, SideRef side = SideRef::opponent()) const;

  // --- Chance: exactly one draw each.
  std::int64_t random(double a, double b) const { return host_->random(a, b); }
  bool chance(double percent, int victim) const { return chance(percent, level(), victim, type()); }
  bool chance(double percent, double level, int victim, HitType type) const;

  // --- Damage and life, all queued.
  using OnHit = ScriptHost::OnHit;
  void damage(std::vector<int> victims, double amount, OnHit each = {}) const {
    damage(std::move(victims), amount, type(), std::move(each));
  }
  void damage(std::vector<int> victims, double amount, HitType type, OnHit each = {}) const;
  void damage(int victim, double amount, OnHit each = {}) const { damage(std::vector<int>{victim}, amount, each); }
  // The plain blow: when any opponent stands in reach, the sound plays and each of them takes `amount`.
  void strikeInReach(std::string_view sound, double amount, OnHit each = {}) const;
  // Queued HP change, green number and sparkle.
  void heal(int unit, double amount) const;
  // Queued gauge change and its number.
  void gauge(int unit, double amount) const;
  bool hpUpdateFunc(int unit, double delta) const { return host_->hpUpdateFunc(host_->unit(unit), delta); }
  void number(int unit, double amount) const { host_->numEffFunc(host_->unit(unit), amount, false); }

  // --- States, refused by the battle where its rules say so.
  void stun(int unit, double ms) const { stop(unit, StopType::stun, ms); }
  void freeze(int unit, double ms) const { stop(unit, StopType::freeze, ms); }
  void stop(int unit, StopType type, double ms) const;
  // Pushed `distance` away from the caster.
  void knockBack(int unit, double distance, double ms = 200) const;
  void launch(int unit, double power, double ms = 200) const;
  void buff(int unit, Stat stat, double power, double ms) const;
  void debuff(int unit, Stat stat, double power, double ms) const { buff(unit, stat, -power, ms); }
  void dot(int unit, DotType type, double par, double ms) const;
  void state(int unit, StateKey key, double ms) const;
  void state(int unit, const StateRequest& request) const { host_->setAbnormal(host_->unit(unit), request); }
  bool has(int unit, StateKey key) const { return host_->checkAbn(host_->unit(unit), key); }

  // --- Sprites and shots. The picture is found in the caster's image folder, or a "../Folder/name" beside it.
  int flipBook(std::string_view name, int from, int to, double ticks, const Look& look) const;
  int image(std::string_view name, const Look& look) const;
  FieldSprite& sprite(int id) const { return host_->sprite(id); }
  bool exists(int sprite) const { return !host_->sprite(sprite).removed; }
  void remove(int sprite) const { host_->removeSprite(sprite); }
  // The caster's skill effects on the field (its effect objects), to move with it or clear.
  std::vector<int> effects() const { return host_->effectsOf(*caster_); }
  // Sorts the sprite just in front of the unit.
  void inFrontOf(int sprite, int unit) const;
  void standing(int sprite) const;
  void lineShot(int sprite, SideRef side, const LineShot& shot, Touch touched = {}) const;
  void arcShot(int sprite, SideRef side, const ArcShot& shot, Touch touched = {}) const;
  // A shot against the other side's projectiles: ends each one it touches that passes `breaks`.
  void wallShot(int sprite, const LineShot& shot, std::function<bool(int shot)> breaks) const;
  // The flip-book run on display time (every 17 ms); it carries no logic.
  void animate(int sprite, bool held = true) const { host_->runFlipBook(sprite, held); }

  // --- Time. `held` tweens stand still through a skill freeze.
  void after(double ms, bool held, std::function<void()> then) const;
  void tween(int sprite, double ms, std::vector<FrameTweens::Move> moves, bool held = true,
             std::function<void()> then = {}) const;
  void tweenUnit(int unit, double ms, std::vector<FrameTweens::Move> moves, bool held = true,
                 std::function<void()> then = {}) const;
  bool checkSpecialMoving() const { return host_->checkSpecialMoving(); }

  // --- Sound.
  void voice(std::string_view key) const { host_->voice(*caster_, key); }
  void sound(std::string_view name) const { host_->sound(name); }

  // The active skill's end: the freeze may lift and the caster is busy until idle.
  void end() const;

 private:
  int ownSkill() const;

  ScriptHost* host_;
  BattleUnit* caster_;
  std::optional<int> target_;
};

// The moves of a frame tween, written as the rows name them.
inline FrameTweens::Move to(TweenField field, double value) { return {field, value, std::nullopt}; }

}  // namespace hm::skills
