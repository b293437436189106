// Five against five on one core: battle steps per second, the figure the fight must keep above 60,000.
#include <benchmark/benchmark.h>

#include "base/file_io.h"
#include "battle/sim/sweep.h"
#include "motion/model/cast.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_tables.h"
#include "skills/script_art.h"

namespace {

using namespace hm;

Motion motion(std::string name, bool loop, int length, std::vector<JudgeFrame> actions = {}) {
  Motion m{.name = std::move(name), .loop = loop};
  m.keys.push_back(Key{.frame = 1});
  m.keys.push_back(Key{.frame = length});
  m.actions = std::move(actions);
  return m;
}

void fiveAgainstFive(benchmark::State& state) {
  CharaTables tables;
  tables.motions = {motion("a.skill", false, 20, {{.frame = 8, .values = {1}}}),
                    motion("attack", false, 10, {{.frame = 5, .values = {1}}}), motion("damage", false, 6),
                    motion("die", false, 10), motion("idle", true, 12), motion("victory", false, 8),
                    motion("walk", true, 8)};
  tables.voices.occasions = {{"attack", {"a1", "a2"}}, {"die", {"d1"}}};
  const TableLookup lookup = [&tables](HeroId) { return &tables; };
  const std::vector<HeroId> cast = {HeroId(10001)};
  std::int64_t steps = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    BattleSetup setup = randomSetup(cast, seed++);
    setup.players.resize(1);
    while (setup.players.size() < 5) setup.players.push_back(setup.players.front());
    setup.waves.resize(1);
    while (setup.waves[0].size() < 5) setup.waves[0].push_back(setup.waves[0].front());
    auto battle = *Battle::start(setup, lookup);
    steps += fightOut(*battle, 60 * 600);
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(fiveAgainstFive)->Unit(benchmark::kMillisecond);

std::string shippedData() {
  for (std::string up : {".", "..", "../..", "../../.."}) {
    if (fileExists(up + "/data/chara/plans/figure.json")) return up + "/data";
  }
  return "data";
}

// The same with the shipped characters and their own skill scripts: shots, walls, clones and states included.
void fiveAgainstFiveWithSkills(benchmark::State& state) {
  CharaLibrary library(shippedData());
  const TableLookup lookup = [&library](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library.load(id);
    return loaded ? *loaded : nullptr;
  };
  std::vector<HeroId> cast;
  for (const HeroId id : wholeCast()) {
    if (id.value >= 10000 && lookup(id)) cast.push_back(id);
  }
  if (cast.empty()) return state.SkipWithError("no shipped characters found");
  std::int64_t steps = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    BattleSetup setup;
    // Five on each side: drawn line-ups until one has them.
    do setup = randomSetup(cast, seed++);
    while (setup.players.size() < 5 || setup.waves.empty() || setup.waves[0].size() < 5);
    setup.waves.resize(1);
    setup.scripts = skills::scriptLookup();
    auto battle = *Battle::start(setup, lookup);
    steps += fightOut(*battle, 60 * 600);
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(fiveAgainstFiveWithSkills)->Unit(benchmark::kMillisecond);

}  // namespace
