// What a text costs the first time it is laid out, and each time after: screens measure the same labels every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text_engine.h"

namespace {

const hm::TextStyle kLabel{.size = 12, .boxWidth = 200};

void BM_MeasureNewText(benchmark::State& state) {
  hm::TextEngine engine;
  int serial = 0;
  for (auto _ : state) benchmark::DoNotOptimize(engine.measure("勇者の剣 +" + std::to_string(++serial), kLabel));
}
BENCHMARK(BM_MeasureNewText);

void BM_MeasureKeptText(benchmark::State& state) {
  hm::TextEngine engine;
  engine.measure("勇者の剣 +5", kLabel);
  for (auto _ : state) benchmark::DoNotOptimize(engine.measure("勇者の剣 +5", kLabel));
}
BENCHMARK(BM_MeasureKeptText);

void BM_RasterizeAtTwice(benchmark::State& state) {
  hm::TextEngine engine;
  for (auto _ : state) benchmark::DoNotOptimize(engine.rasterize("湖畔の灯火が夕暮れの空を照らしている", kLabel, 2));
}
BENCHMARK(BM_RasterizeAtTwice);

}  // namespace
