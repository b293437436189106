/*
 * Builds a battle, turns player commands into changes of its state and advances the fight one step
 * at a time. Between steps a command often just sets a flag or a phase, and the next step acts on
 * it. A step moves units and tweens first, then resolves the queues in the order clones, attacks,
 * HP, energy, and checks for a win only after that. The phase decides which of these parts run,
 * and the end of the step may move it on. Changing the order of the parts or of the random draws
 * changes how a recorded fight replays.
 */
#include "battle/sim/battle.h"

#include <algorithm>

#include "battle/sim/battle_parts.h"

namespace hm {
namespace {

// Each queue is resolved over the records present when its pass began, sorted by unit index with the own side first at
// an equal index; what a resolver adds to the same queue is dropped with it.
template <class Record, class Resolve>
void flush(Battle& battle, std::vector<Record>& queue, Resolve resolve) {
  if (queue.empty()) return;
  // Taking the records out lets resolvers write to the queue while the pass is walked; otherwise
  // an added record could reallocate the vector under the loop. A moved-from vector has no
  // promised content, hence the clear.
  std::vector<Record> pass = std::move(queue);
  queue.clear();
  const auto unitOf = [](const Record& record) {
    // AttackRecord calls its unit attacker, HpRecord and EnergyRecord call it unit. The branch is
    // picked at compile time, so a new record type needs one of these three fields.
    if constexpr (requires { record.attacker; })
      return record.attacker;
    else if constexpr (requires { record.owner; })
      return record.owner;
    else
      return record.unit;
  };
  // Stability matters: two records of one unit compare equal and keep the order in which they were
  // queued. If own 2, enemy 1 and own 1 are queued in that order, the pass runs own 1, enemy 1,
  // own 2.
  std::stable_sort(pass.begin(), pass.end(), [&](const Record& a, const Record& b) {
    const BattleUnit &ua = battle.unit(unitOf(a)), &ub = battle.unit(unitOf(b));
    if (ua.index != ub.index) return ua.index < ub.index;
    return ua.d > ub.d;
  });
  for (const Record& record : pass) resolve(record);
  queue.clear();
}

// Units are also stepped during a wave change and through phases 102 to 106, after the fight has
// stopped running. Loading (0), paused (30) and the values from 1000 up are left out.
bool runsField(Phase phase) {
  const int p = static_cast<int>(phase);
  return p == 1 || p == 90 || p == 91 || (p >= 102 && p <= 106);
}

}  // namespace

// The choice of draw reads setup, since given has been moved from by then; this relies on setup
// being declared before draw in the class. A demo gets seed 1 whatever its setup says, even when a
// record is present.
Battle::Battle(BattleSetup given, const TableLookup& lookup)
    : setup(std::move(given)),
      draw(setup.demo    ? BattleDraw(1, BattleDraw::Form::demo)
           : setup.draws ? BattleDraw::replaying(BattleDraw::parseRecord(*setup.draws), setup.seed)
                         : BattleDraw(setup.seed)),
      tables(&lookup) {}

// Defined here because battle.h only forward-declares ScriptHost, and destroying the unique_ptr to
// it needs the full type.
Battle::~Battle() = default;

// Looks up the tables for the units of both sides and all waves before a Battle exists, so a
// failure leaves nothing half built.
Result<std::unique_ptr<Battle>> Battle::start(BattleSetup setup, const TableLookup& tables) {
  const auto check = [&](const UnitEntry& entry) -> Result<void> {
    const HeroId rig = entry.artId();
    if (!tables(rig)) return Failure{"no character tables for " + std::to_string(rig.value)};
    return {};
  };
  for (const UnitEntry& entry : setup.playerList) {
    if (Result<void> ok = check(entry); !ok) return ok.failure();
  }
  for (const auto& wave : setup.enemyList) {
    for (const UnitEntry& entry : wave) {
      if (Result<void> ok = check(entry); !ok) return ok.failure();
    }
  }
  // The last tutorial battle ends in the dragon's rescue.
  if (setup.rule == 100 && !tables(kRescueDragon)) {
    return Failure{"no character tables for the rescuing dragon " + std::to_string(kRescueDragon.value)};
  }
  // The constructor is private, so make_unique cannot reach it. The local setup is moved away
  // here; later lines must read battle->setup.
  std::unique_ptr<Battle> battle(new Battle(std::move(setup), tables));
  fight::startWave(*battle);
  if (battle->setup.demo) fight::scheduleDemo(*battle);
  return battle;
}

void Battle::command(const BattleCommand& command) {
  using Kind = BattleCommand::Kind;
  switch (command.kind) {
    case Kind::activeSkill: {
      if (setup.autoForced) return;
      // This list holds living units, so a tap for a fallen hero finds no match and does nothing.
      for (const int id : sideLists[0]) {
        BattleUnit& u = unit(id);
        if (u.index == command.unit && u.specialFlag) fight::startActiveSkill(*this, u);
      }
      return;
    }
    // The auto button answers while the fight runs or a wave is cleared, and during its own prompt.
    case Kind::autoOn:
      if (fight::autoTurnedOnByPrompt(*this)) return;
      if (phase == Phase::running || phase == Phase::nextWaveDue) setup.autoOn = true;
      return;
    case Kind::autoOff:
      if (!setup.autoForced && (phase == Phase::running || phase == Phase::nextWaveDue)) setup.autoOn = false;
      return;
    // A speed asked for after the result is replaced by 1: a command of 3 sets 3 while the fight
    // is undecided and 1 afterwards.
    case Kind::speed: masterSpeed = decided() ? 1 : command.value; return;
    case Kind::pause:
      // The tutorial of rule 98 keeps the pause button dead.
      if (setup.rule == 98) return;
      if (phase == Phase::running && !fight::skillFreezeActive(*this)) {
        phase = Phase::paused;
        fight::setBattlePause(*this, true);
      }
      return;
    case Kind::resume:
      // Only the player's own pause: a prompt or a story holds the battle until it closes.
      if (phase == Phase::paused && !prompt && !storyPending) {
        phase = Phase::running;
        fight::setBattlePause(*this, false);
      }
      return;
    case Kind::storyEnded: fight::storyEnded(*this); return;
    case Kind::promptTap: fight::promptTapped(*this); return;
    case Kind::advance:
      // A tap before the arrow shows is lost, not stored for later.
      if (nextArrowShown) advanceRequested = true;
      return;
  }
}

// The returned reference is to the battle's own list, which the next call clears, so a caller must
// read or copy it before then.
const BattleEvents& Battle::step() {
  events.clear();
  for (const auto& u : units) u->played.clear();
  ++stepCount_;
  if (rescue && phase == Phase::scriptedDefeat) fight::stepRescue(*this);
  if (runsField(phase)) fight::stepUnits(*this);
  // The bound of 90 also lets in 1000, 2000 and 9999, so tweens run on in phases where runsField
  // has stopped the units.
  if (phase == Phase::running || static_cast<int>(phase) >= 90) {
    // Turns an object and a field into the address of the number to animate. The address must not
    // be kept, because adding a sprite can reallocate the vector and leave it dangling.
    tweens.ownTransPlay([this](ObjectRef object, TweenField field) -> double* {
      if (object.kind == ObjectRef::Kind::unit) {
        BattleUnit& u = unit(object.id);
        if (field == TweenField::x) return &u.x;
        if (field == TweenField::y) return &u.y;
        if (field == TweenField::alpha) return &u.alpha;
        if (field == TweenField::imageY) return &u.imageY;
        return nullptr;
      }
      if (object.kind != ObjectRef::Kind::sprite) return nullptr;
      FieldSprite& s = sprites[static_cast<std::size_t>(object.id)];
      if (s.removed) return nullptr;
      switch (field) {
        case TweenField::x: return &s.x;
        case TweenField::y: return &s.y;
        case TweenField::alpha: return &s.alpha;
        case TweenField::xScale: return &s.xScale;
        case TweenField::yScale: return &s.yScale;
        case TweenField::rotation: return &s.rotation;
        case TweenField::imageY: return nullptr;
      }
      return nullptr;
    });
  }
  if (phase == Phase::running || static_cast<int>(phase) >= 90) fight::stepFlipBooks(*this);
  if (phase == Phase::running) {
    // The order carries results forward within one step: HP changes queued by an attack are
    // resolved two lines below. With the HP pass first, they would wait for the next step. The
    // phase is tested once, so all the passes run even if one of them changes it.
    flush(*this, clonQueue, [this](const ClonRequest& r) { fight::createClon(*this, r); });
    flush(*this, attackQueue, [this](const AttackRecord& r) { fight::attackResultFunc(*this, r); });
    flush(*this, hpQueue, [this](const HpRecord& r) { fight::hpUpdateResultFunc(*this, unit(r.unit), r.delta); });
    flush(*this, enQueue, [this](const EnergyRecord& r) { fight::addENResultFunc(*this, unit(r.unit), r.amount); });
    fight::winCheckFunc(*this);
  }
  if (phase != Phase::loading) {
    // Only loading is shut out, so these two are called during a pause as well.
    fight::stepMotions(*this);
    fight::paceNumbers(*this);
  }
  // The waits of the screen's clock, at their length at speed 1.
  timers.tick();
  // What the frame does with the phase.
  if (phase == Phase::nextWaveDue)
    fight::nextWaveFunc(*this);
  else if (phase == Phase::victory)
    phase = Phase::winInitFunc;
  else if (phase == Phase::defeat) {
    phase = Phase::defeatShown;
    fight::defeatShown(*this);
  } else if (phase == Phase::defeatShown) {
    // Leaving defeatShown at once keeps this branch from adding another timer on every step. The
    // timer later sets defeatOver, which playedOut looks for.
    phase = Phase::defeatPause;
    timers.add(5000, true, [this] { phase = Phase::defeatOver; });
  }
  return events;
}

bool Battle::playedOut() const {
  return demoEnded || (rescue && rescue->lossEventDue) || phase == Phase::victoryOver || phase == Phase::defeatOver;
}

namespace fight {

void emit(Battle& battle, BattleEvent event) { battle.events.push_back(std::move(event)); }

void sound(Battle& battle, std::string_view name) {
  if (!battle.skip()) emit(battle, {.kind = BattleEvent::Kind::sound, .name = std::string(name)});
}

void voice(Battle& battle, const BattleUnit& unit, std::string_view occasion) {
  // The tables of the entry's voice file win when the lookup finds them; otherwise those behind
  // the unit's motion clock serve.
  const auto& stems = (*battle.tables)(unit.entry.voiceFile)
                          ? (*battle.tables)(unit.entry.voiceFile)->voices.stems(occasion)
                          : unit.clock.tables().voices.stems(occasion);
  // This exit comes before the draw, so a clone or a unit without stems takes no position in the
  // record. Moving it below would shift all later draws.
  if (stems.empty() || unit.clon) return;
  // The draw is taken even when nothing plays, so the fight is the same at every speed.
  const std::int64_t pick = battle.draw.draw(1, static_cast<double>(stems.size()));
  if (!battle.skip()) {
    emit(battle, {.kind = BattleEvent::Kind::voice,
                  .unit = unit.id,
                  .amount = static_cast<double>(pick),
                  .name = std::string(occasion)});
  }
}

}  // namespace fight
}  // namespace hm
