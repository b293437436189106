// The fight as the skill scripts see it: a thin face over the battle's parts, one per battle.
#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The host keeps no fight state of its own, just a reference to the battle that owns it through
// battle.host. Most overrides share their name with a function of the namespace and forward to it.
// The fight:: prefix is needed there, because inside the class the plain name finds the member and
// hides the outer function.
class BattleScriptHost final : public ScriptHost {
 public:
  explicit BattleScriptHost(Battle& battle) : battle_(battle) {}

  BattleUnit& unit(int id) override { return battle_.unit(id); }
  double stat(const BattleUnit& unit, Stat which) const override { return getCharaParams(battle_, unit, which); }
  bool checkAbn(const BattleUnit& unit, StateKey key) const override { return unit.has(key); }

  std::vector<int> getInRangeTarget(const BattleUnit& unit, SideWord side, Area area) const override {
    return fight::getInRangeTarget(battle_, unit, side, area);
  }
  std::vector<int> getInRangeTarget(const BattleUnit& unit, SideRef side, Area area) const override {
    return fight::getInRangeTarget(battle_, unit, side, area);
  }
  // The area is a square centred on the point, and width is its full side: a width of 80 reaches
  // 40 each way, edges included. Height is measured at aimY, not at the unit's y.
  std::vector<int> aroundPoint(const BattleUnit& caster, SideRef side, double x, double aimY,
                               double width) const override {
    std::vector<int> found;
    int d = 0;
    // First the side is settled as a d value: the opponent of a caster with d 1 is -1, and a
    // target stands for the side it is on. A side word of another kind finds nobody.
    if (side.kind == SideRef::Kind::opponent)
      d = -caster.d;
    else if (side.kind == SideRef::Kind::units)
      d = side.d;
    else if (side.kind == SideRef::Kind::target)
      d = battle_.unit(side.target).d;
    else
      return found;
    for (const int id : sideList(battle_, d)) {
      const BattleUnit& c = battle_.unit(id);
      // The side lists change only when they are rebuilt, so a unit that has died since may still
      // be listed.
      if (!c.aliveFlag) continue;
      // For a single target the walk covers its whole side but keeps that one id, so the result is
      // empty when the target is dead or outside the square.
      if (side.kind == SideRef::Kind::target && id != side.target) continue;
      if (std::abs(c.x - x) <= width / 2 && std::abs(c.aimY() - aimY) <= width / 2) found.push_back(id);
    }
    return found;
  }
  std::optional<int> getNearTarget(BattleUnit& unit) override { return fight::getNearTarget(battle_, unit); }
  void specialRange(BattleUnit& unit, bool widen) override {
    // The reach before the first widening is kept for good: every restore returns to it.
    if (!unit.rangeBeforeWidening) unit.rangeBeforeWidening = unit.stat(Stat::range);
    // Widenings add up while a restore undoes them all at once: a reach of 100 goes to 140, then
    // 180, then straight back to 100. A restore also drops whatever else changed the range since
    // the first call.
    unit.stat(Stat::range) = widen ? unit.stat(Stat::range) + 40 : *unit.rangeBeforeWidening;
  }

  std::int64_t random(double a, double b) override { return battle_.draw.draw(a, b); }
  bool checkLvPar(double percent, double level, const BattleUnit& target, HitType type) override {
    return fight::checkLvPar(battle_, percent, level, target, type);
  }

  // The blow is only queued here, so no damage has been dealt when this returns. The attacker is
  // kept by id, while the targets and the callback are moved into the queue.
  void attackFunc(const BattleUnit& attacker, std::vector<int> targets, std::optional<double> damage, HitType type,
                  int attribute, OnHit onHit) override {
    battle_.attackQueue.push_back({attacker.id, std::move(targets), damage, type, attribute, std::move(onHit)});
  }
  bool hpUpdateFunc(const BattleUnit& unit, double delta) override { return fight::hpUpdateFunc(battle_, unit, delta); }
  bool hpUpdateResultFunc(BattleUnit& unit, double delta) override {
    return fight::hpUpdateResultFunc(battle_, unit, delta);
  }
  void addEN(const BattleUnit& unit, double amount) override { fight::addEN(battle_, unit, amount); }
  void numEffFunc(const BattleUnit& unit, double amount, bool energy) override {
    fight::numEffFunc(battle_, unit, amount, energy ? "EN" : "");
  }
  // This only reports and sounds the heal; it does not change hp.
  void healEffect(const BattleUnit& unit) override {
    emit(battle_, {.kind = BattleEvent::Kind::healEffect, .unit = unit.id});
    fight::sound(battle_, "common/heal");
  }

  // Like a blow, a copy is only queued, so the script gets no id back and must not expect the copy
  // to be on the field yet.
  void createClon(ClonRequest request) override { battle_.clonQueue.push_back(std::move(request)); }
  void dismissClon(BattleUnit& copy) override { fight::dismissClon(battle_, copy.id); }

  void setAbnormal(BattleUnit& unit, const StateRequest& request) override {
    fight::setAbnormal(battle_, unit, request);
  }
  void removeDebuffs(BattleUnit& unit) override { removeAbnormal(battle_, unit, Cleanse::debuffs); }
  void removeBuffs(BattleUnit& unit) override { removeAbnormal(battle_, unit, Cleanse::buffs); }

  int addSprite(const BattleUnit& owner, FieldSprite sprite) override {
    // The caster's id replaces any owner the script filled in. The depth sort looks the owner up
    // by this id and effectsOf matches on it, so it has to be a real unit.
    sprite.owner = owner.id;
    return fight::addSprite(battle_, std::move(sprite));
  }
  // A sprite's id is its position in battle.sprites. Removal sets a flag and leaves the entry in
  // place, so the other ids stay valid.
  FieldSprite& sprite(int id) override { return battle_.sprites[static_cast<std::size_t>(id)]; }
  void removeSprite(int id) override {
    FieldSprite& s = sprite(id);
    // Removing a sprite twice is harmless: the second call returns before the rebuild, which is
    // what takes the sprite out of the field order.
    if (s.removed) return;
    s.removed = true;
    rebuildSideLists(battle_);
  }
  void runFlipBook(int id, bool battleTag, std::function<void()> done) override {
    FieldSprite& s = sprite(id);
    // Nothing is started for a removed sprite or one without a flip book, and done is not called.
    if (s.removed || !s.flipBook) return;
    // The first tick comes at once.
    if (!tickFlipBook(*s.flipBook)) {
      // A book that ends on its first tick never enters the run list: its sprite is removed and
      // done runs before this call returns.
      removeSprite(id);
      if (done) done();
      return;
    }
    // The last value is the number of steps until the next tick: a run with the battle tag ticks
    // on every step, the others on every second one.
    battle_.flipBookRuns.push_back({id, battleTag, std::move(done), battleTag ? 1 : 2});
  }
  void launch(const BattleUnit& unit, SideRef side, int spriteId, ShotKind kind, ShotParams params,
              std::function<void(ObjectRef)> onHit) override {
    fight::launch(battle_, unit, side, spriteId, kind, params, std::move(onHit));
  }

  void tween(ObjectRef object, TweenRequest request) override {
    battle_.tweens.ownTransSet(object, request.ms, std::move(request.moves), request.tag, std::move(request.done));
  }
  bool checkSpecialMoving() const override { return !skillFreezeActive(battle_); }

  void changeMotion(BattleUnit& unit, std::string_view motion, std::function<void(BattleUnit&)> end) override {
    UnitEnd onEnd;
    // The script's callback takes only the unit, so it is wrapped to fit the battle's two-argument
    // form. An empty callback must stay unwrapped: the wrapper would count as set and throw when
    // called.
    if (end) onEnd = [end = std::move(end)](Battle&, BattleUnit& u) { end(u); };
    fight::changeMotion(battle_, unit, motion, std::move(onEnd));
  }
  void specialEndFunc(BattleUnit& unit) override { fight::specialEndFunc(battle_, unit); }
  void skillEditView(BattleUnit& unit, std::string_view motion) override {
    fight::skillEditView(battle_, unit, motion);
  }
  // Ids come back in ascending order. Removed sprites are skipped here because their entries stay
  // in the list.
  std::vector<int> effectsOf(const BattleUnit& unit) const override {
    std::vector<int> found;
    for (std::size_t id = 0; id < battle_.sprites.size(); ++id) {
      const FieldSprite& s = battle_.sprites[id];
      if (s.effect && !s.removed && s.owner == unit.id) found.push_back(static_cast<int>(id));
    }
    return found;
  }

  void sound(std::string_view name) override { fight::sound(battle_, name); }
  void voice(const BattleUnit& unit, std::string_view occasion) override { fight::voice(battle_, unit, occasion); }

 private:
  Battle& battle_;
};

}  // namespace

ScriptHost& scriptHost(Battle& battle) {
  // One host for each battle, made when first asked for, so that callbacks the scripts keep reach their own battle.
  if (!battle.host) battle.host = std::make_unique<BattleScriptHost>(battle);
  return *battle.host;
}

void stepFlipBooks(Battle& battle) {
  // Runs started during this pass wait for the next step.
  const std::size_t count = battle.flipBookRuns.size();
  // Callbacks are set aside until the loop is over, since a script may start a new run from one
  // and so add to the list being walked.
  std::vector<std::function<void()>> finished;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    FlipBookRun& run = battle.flipBookRuns[i];
    FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(run.sprite)];
    // A run whose sprite was removed by other means is dropped without calling its done.
    bool ends = sprite.removed || !sprite.flipBook;
    // The countdown stands last in the condition, so a held run keeps its count and resumes where
    // it stopped. From 2, the first step leaves 1 and does nothing; the second reaches 0, ticks
    // and sets it back to 2.
    if (!ends && !run.held && --run.stepsToTick <= 0) {
      run.stepsToTick = run.battleTag ? 1 : 2;
      if (!tickFlipBook(*sprite.flipBook)) {
        sprite.removed = true;
        ends = true;
        if (run.done) finished.push_back(std::move(run.done));
      }
    }
    if (!ends) battle.flipBookRuns[kept++] = std::move(run);
  }
  // Only the gap between the kept runs and the old count is erased: with 5 runs of which 2 ended,
  // that is positions 3 and 4. Anything added behind the old count survives.
  battle.flipBookRuns.erase(battle.flipBookRuns.begin() + static_cast<std::ptrdiff_t>(kept),
                            battle.flipBookRuns.begin() + static_cast<std::ptrdiff_t>(count));
  if (!finished.empty()) rebuildSideLists(battle);
  // By now the run list is settled, so a callback may call runFlipBook again.
  for (auto& done : finished) done();
}

}  // namespace hm::fight
