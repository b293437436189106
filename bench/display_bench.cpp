// The display tree's per-frame costs: placing every object, finding what lies under a touch, and running tweens.
#include <benchmark/benchmark.h>

#include <optional>

#include "platform/display.h"
#include "platform/display_transform.h"
#include "platform/tween.h"

namespace hm {
namespace {

class FixedResources : public DisplayResources {
 public:
  std::optional<Size> pictureSize(const PicturePath&) override { return Size{32, 32}; }
  Size measureText(std::string_view text, const TextStyle& style) override {
    return {static_cast<double>(text.size()) * style.size / 2, style.size};
  }
  double maskOpacity(const PicturePath&, Point) override { return 1; }
};

// A screen's worth: 40 rows of a group with a backing, an icon, a label and a badge, in a scrolled list.
Node buildScreen(Display& display) {
  Node list = display.group().at(0, 40);
  for (int row = 0; row < 40; ++row) {
    Node group = display.group().at(160, 30.0 * row);
    group.insert(display.roundedRect(-150, -14, 300, 28, 6).color({60, 40, 30, 255}));
    group.insert(display.image({.path = "icon.png"}).at(-130, 0).scale(0.5));
    group.insert(display.text("Lantern Keeper", {.size = 12}).at(-40, 0));
    group.insert(display.circle(130, 0, 8).rotation(15));
    group.onTap([](const TapEvent&) { return true; });
    list.insert(group);
  }
  return list;
}

// What a renderer does each frame: every object's transform to the canvas, from the top down.
void walk(const DisplayModel& model, std::uint32_t slot, const Affine& parent, double& sink) {
  const Affine toCanvas = parent * localTransform(model, slot);
  sink += toCanvas.tx;
  for (std::uint32_t child : model.nodes[slot].children) walk(model, child, toCanvas, sink);
}

void placeEveryObject(benchmark::State& state) {
  FixedResources resources;
  Display display(resources);
  buildScreen(display);
  for (auto _ : state) {
    double sink = 0;
    walk(display.model(), DisplayModel::kStage, {}, sink);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["nodes"] = static_cast<double>(display.model().nodes.size());
}
BENCHMARK(placeEveryObject);

void hitTestATouch(benchmark::State& state) {
  FixedResources resources;
  Display display(resources);
  buildScreen(display);
  for (auto _ : state) benchmark::DoNotOptimize(display.hitTest({170, 400}));
}
BENCHMARK(hitTestATouch);

void scrollTheList(benchmark::State& state) {
  FixedResources resources;
  Display display(resources);
  Node list = buildScreen(display);
  double y = 0;
  for (auto _ : state) list.y(y += 0.5);
  benchmark::DoNotOptimize(list.y());
}
BENCHMARK(scrollTheList);

// A tween on every object (some 200) under way: one frame of them.
void runTweensForAFrame(benchmark::State& state) {
  FixedResources resources;
  Display display(resources);
  Lifetimes lifetimes;
  FrameClock clock;
  Tweens tweens(display, lifetimes, clock);
  buildScreen(display);
  for (std::uint32_t slot = 1; slot < display.model().nodes.size(); ++slot) {
    tweens.to(display.handle(slot), {.x = 10, .alpha = 0.5}, {.time = 1e12, .easing = Easing::inOutQuad});
  }
  for (auto _ : state) {
    clock.advance();
    tweens.advance();
  }
}
BENCHMARK(runTweensForAFrame);

}  // namespace
}  // namespace hm
