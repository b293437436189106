// Five against five on one core: battle steps per second, the figure the fight must keep above 60,000.
#include <benchmark/benchmark.h>

#include "battle/sim/sweep.h"
#include "motion/model/chara_tables.h"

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

}  // namespace
