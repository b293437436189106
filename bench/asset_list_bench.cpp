// The download's record of the files it holds, written every tenth file it fetches: the text of a record of the
// whole set of files a first start downloads.
#include <benchmark/benchmark.h>

#include "core/store/asset_list.h"

namespace {

void checkMapOfAFirstStart(benchmark::State& state) {
  hm::CheckMap map;
  for (int id = 1; id <= 6200; ++id) map[id] = 1767000000 + id;
  for (auto _ : state) benchmark::DoNotOptimize(hm::checkMapText(map));
}
BENCHMARK(checkMapOfAFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
