// The whole fight as plain data and one step(). It owns all that can change an outcome: the units in depth order, their
// motion clocks, the frame tweens, the waits counted in steps, the queues, the recorded draw and the flags of pause and
// freeze. It takes commands between steps and leaves events for the view; it draws nothing and plays nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sim/battle_draw.h"
#include "battle/sim/battle_io.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/battle_unit.h"
#include "battle/sim/field_object.h"
#include "battle/sim/field_sprite.h"
#include "battle/sim/floating_numbers.h"
#include "battle/sim/frame_tweens.h"
#include "battle/sim/step_timers.h"

namespace hm {

class ScriptHost;

enum class Phase : int {
  loading = 0,
  running = 1,
  paused = 30,
  nextWaveDue = 90,
  changingWave = 91,
  victory = 102,
  winInitFunc = 103,
  defeat = 104,
  defeatShown = 105,
  defeatPause = 106,
  victoryOver = 1000,
  defeatOver = 2000,
  scriptedDefeat = 9999,
};

enum class Outcome : std::uint8_t { undecided, won, lost };

struct AttackRecord {
  int attacker;
  std::vector<int> targets;
  std::optional<double> damageMaster;
  HitType type;
  int attribute;
  std::function<void(int target)> hitFunc;  // Called for each target damaged or killed, after its HP change is queued.
};
struct HpRecord {
  int unit;
  double delta;
};
struct EnergyRecord {
  int unit;
  double amount;
};

// A chest that fell where an enemy died; picking it up changes nothing in the fight.
struct Chest {
  ItemId item;
  double x, y;
};
// HP damage dealt in the current wave by one unit, by its side and data index, in the order first written.
struct DamageStat {
  Side side;
  std::string dataIndex;
  double damage = 0;
};

// A flip-book run until it ends or its sprite goes: a battle one ticks every step (its 17 ms wait at speed 1) and
// is held by a pause or freeze that begins while it runs, as a battle wait is; any other ticks every second step, as
// its 1.02-step frame tween completes on its second pass.
struct FlipBookRun {
  int sprite;
  bool battleTag;
  std::function<void()> done;
  int stepsToTick = 1;
  bool held = false;
};

// A story the view is playing: at a wave's start, holding the battle, or at its end, with the phase the battle takes
// when it ends.
struct PendingStory {
  int wave;
  Phase then;
  bool atStart = false;
};

// The rescue of the scripted defeat while it plays: the dragon, its walk in, and whether the loss event is due.
struct Rescue {
  int dragon = -1;    // The dragon's unit id, once it has come.
  int walkStep = -1;  // Steps into its walk in; -1 while it does not walk.
  bool lossEventDue = false;
};
inline constexpr HeroId kRescueDragon{13};
inline constexpr std::string_view kRescueBurstPicture = "image/document/99_ZediD/firing";
inline constexpr int kRescueBurstImages = 9;  // the burst's flip-book: firing, firing1 ... firing8
inline constexpr int kRescueRule = 100;       // the rule whose third wave ends in the rescue

// A tutorial prompt holding the battle; some close only when one unit's skill starts, or when auto is turned on.
struct Prompt {
  int text;
  int wave;
  std::optional<int> closesBySkillOf;
  bool closesByAuto = false;
};

class Battle {
 public:
  // The tables must outlive the battle. Fails when a unit's character cannot be loaded.
  static Result<std::unique_ptr<Battle>> start(BattleSetup setup, const TableLookup& tables);
  ~Battle();
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  void command(const BattleCommand& command);
  // One battle step, then what the phase asks of the frame. Returns the events of this step.
  const BattleEvents& step();

  Outcome outcome() const { return outcome_; }
  bool decided() const { return outcome_ != Outcome::undecided; }
  // Decided, or a demo that has played out.
  bool ended() const { return decided() || demoEnded; }
  // Nothing more happens that the fight decides: the victory or the defeat has reached its screen, the rescue has
  // made the loss event due, or the demo has faded out.
  bool playedOut() const;
  std::int64_t steps() const { return stepCount_; }
  // A fingerprint of every number that decides what happens next.
  std::uint64_t hash() const;

  // The state, for the view, the tests and the parts of the step. Changed only by step() and command().
  BattleSetup setup;
  BattleDraw draw;
  const TableLookup* tables = nullptr;
  std::vector<std::unique_ptr<BattleUnit>> units;  // Every unit of the battle, by id; old waves stay addressable.
  std::vector<FieldSprite> sprites;                // By id; removed ones stay so that their ids hold.
  int bulletCounter = 0;
  std::vector<FlipBookRun> flipBookRuns;
  std::vector<ObjectRef> field;               // Depth order, back to front.
  std::array<std::vector<int>, 2> sideLists;  // Living units of the own side and of the enemies, front first.
  FrameTweens tweens;
  StepTimers timers;
  std::vector<ClonRequest> clonQueue;
  std::vector<AttackRecord> attackQueue;
  std::vector<HpRecord> hpQueue;
  std::vector<EnergyRecord> enQueue;
  BattleEvents events;
  Phase phase = Phase::loading;
  int wave = 0;
  int playerIndex = 1, enemyIndex = 1;
  std::vector<std::pair<double, double>> carried;  // hp and energy of own units by index, between waves.
  bool carriedSet = false;
  bool advanceRequested = false;
  bool nextArrowShown = false;
  std::optional<PendingStory> storyPending;
  std::optional<Prompt> prompt;
  bool demoFading = false;  // The demo's closing fade has begun; the view draws its cover.
  bool demoEnded = false;   // The demo's closing fade is over; nothing runs any more.
  std::optional<Rescue> rescue;
  bool paused = false;                              // The battle pause: units, effects and battle tweens stand.
  std::vector<std::pair<int, bool>> runningSkills;  // Unit id and whether its skill runs, in starting order.
  double masterSpeed = 1;
  int timeLeft = 0;
  int clockSteps = 0;
  int starCount = 3;
  double goldWon = 0;
  std::vector<std::pair<int, int>> killCounts;  // Enemy master number and kills, in the order of first kill.
  std::vector<Chest> chests;
  std::vector<DamageStat> damageStats;
  std::vector<NumberLane> numberLanes;  // For the whole battle.
  std::int64_t stepCount_ = 0;
  Outcome outcome_ = Outcome::undecided;

  std::unique_ptr<ScriptHost> host;  // What the skill scripts see of this battle.

  BattleUnit& unit(int id) { return *units[static_cast<std::size_t>(id)]; }
  const BattleUnit& unit(int id) const { return *units[static_cast<std::size_t>(id)]; }
  bool skip() const { return masterSpeed > 5; }

 private:
  Battle(BattleSetup setup, const TableLookup& tables);
};

}  // namespace hm
