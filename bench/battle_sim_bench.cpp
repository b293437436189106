// Five against five on one core: battle steps per second, the figure the fight must keep above 60,000. Once with one
// made-up character striking plain blows, once from the game's own cast with its skill scripts.
#include <benchmark/benchmark.h>

#include "base/file_io.h"
#include "battle/sim/sweep.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_tables.h"
#include "motion/model/roster.h"
#include "skills/script_art.h"

namespace {

using namespace hm;

// The two keys carry only their frame numbers, 1 and `length`, so motion("idle", true, 12) has
// keys at 1 and 12.
Motion motion(std::string name, bool loop, int length, std::vector<JudgeFrame> actions = {}) {
  Motion m{.name = std::move(name), .loop = loop};
  m.keys.push_back(Key{.frame = 1});
  m.keys.push_back(Key{.frame = length});
  m.actions = std::move(actions);
  return m;
}

void fiveAgainstFive(benchmark::State& state) {
  CharaTables tables;
  tables.MotionData = {motion("a.skill", false, 20, {{.frame = 8, .values = {1}}}),
                       motion("attack", false, 10, {{.frame = 5, .values = {1}}}),
                       motion("damage", false, 6),
                       motion("die", false, 10),
                       motion("idle", true, 12),
                       motion("victory", false, 8),
                       motion("walk", true, 8)};
  tables.voices.occasions = {{"attack", {"a1", "a2"}}, {"die", {"d1"}}};
  // Every id gets the same tables, so whatever ids the enemies of a random setup carry are found
  // too. The tables are captured by reference and must outlive the battles.
  const TableLookup lookup = [&tables](HeroId) { return &tables; };
  const std::vector<HeroId> cast = {HeroId(10001)};
  std::int64_t steps = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    // A new seed each time varies the setups, while starting from 1 repeats the same series in
    // every run.
    BattleSetup setup = randomSetup(cast, seed++);
    // Cut to the first entry, then filled with copies of it, so that the size of the random setup
    // does not sway the figure.
    setup.playerList.resize(1);
    while (setup.playerList.size() < 5) setup.playerList.push_back(setup.playerList.front());
    // One wave is kept, and within it the first enemy is copied in the same way.
    setup.enemyList.resize(1);
    while (setup.enemyList[0].size() < 5) setup.enemyList[0].push_back(setup.enemyList[0].front());
    auto battle = *Battle::start(setup, lookup);
    steps += fightOut(*battle, 60 * 600);
  }
  // The library divides the total by the time measured, so making the setup and starting the
  // battle count against the rate: 36,000 steps in half a second give 72,000.
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(fiveAgainstFive)->Unit(benchmark::kMillisecond);

// Five heroes and monsters a side drawn from the whole cast, with their numbers, cycles and souls from the sweep's
// line-ups, in one wave and without a rule.
BattleSetup fiveAgainstFiveOf(const std::vector<HeroId>& cast, std::uint64_t& seed) {
  BattleSetup setup = randomSetup(cast, seed++);
  setup.rule = 0;
  setup.enemyList.resize(1);
  // One draw may bring fewer than five a side, so more are drawn until both are full. With 3
  // players and 2 enemies at first, a draw of 4 and 3 adds 2 and 3, and the surplus player is
  // passed over.
  while (setup.playerList.size() < 5 || setup.enemyList[0].size() < 5) {
    const BattleSetup more = randomSetup(cast, seed++);
    for (const UnitEntry& entry : more.playerList) {
      if (setup.playerList.size() < 5) setup.playerList.push_back(entry);
    }
    for (const UnitEntry& entry : more.enemyList[0]) {
      if (setup.enemyList[0].size() < 5) setup.enemyList[0].push_back(entry);
    }
  }
  // The loop only adds, so a first draw that already held more than five is cut here.
  setup.playerList.resize(5);
  setup.enemyList[0].resize(5);
  for (std::size_t i = 0; i < 5; ++i) {
    // Entries from different draws can carry the same index, so they are numbered afresh: "1" to
    // "5" for the players, "1_1" to "1_5" for the enemies.
    setup.playerList[i].dataIndex = std::to_string(i + 1);
    setup.enemyList[0][i].dataIndex = "1_" + std::to_string(i + 1);
  }
  setup.waveStartStories.clear();
  setup.waveEndStories.clear();
  setup.autoTutorial = false;
  return setup;
}

void fiveAgainstFiveFromTheCast(benchmark::State& state) {
  CharaLibrary library(HM_DATA_DIR);
  // A failed load becomes a null pointer, which the loop below uses to leave that id out of the
  // cast.
  const TableLookup lookup = [&library](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library.load(id);
    return loaded ? *loaded : nullptr;
  };
  std::vector<HeroId> cast;
  for (const HeroId id : wholeCast()) {
    if (id.value >= 10000 && lookup(id)) cast.push_back(id);
  }
  std::int64_t steps = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    // The seed goes in by reference and moves on by one for each draw, so the next battle starts
    // from seeds not yet used.
    BattleSetup setup = fiveAgainstFiveOf(cast, seed);
    setup.scripts = skills::scriptLookup();
    auto battle = *Battle::start(setup, lookup);
    steps += fightOut(*battle, 60 * 600);
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(fiveAgainstFiveFromTheCast)->Unit(benchmark::kMillisecond);

}  // namespace
