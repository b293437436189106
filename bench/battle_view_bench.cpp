// A five-against-five fight with skills on screen at speed 3, drawn into a 640 x 960 framebuffer: the real game,
// headless, reaches the battle as a new player does (so its pictures are downloaded), then fights a line-up whose
// heroes fire their active skills. Each frame is timed in the game's own work (the frame's battle steps, the field,
// tweens, sounds), the driver's drawing of it (the renderer's draw and the GL finish), and the whole process's
// processor time, in rounds, each after a round of the floor (frame_floor.cpp). Run with SDL_VIDEODRIVER=offscreen
// to measure the software driver.
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "game_frames.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/new_player.h"

namespace {

using Clock = std::chrono::steady_clock;

// The road of a new player to the demo battle, which downloads every picture the fight needs.
const std::vector<std::string> kRoad = hm::drive::newPlayerOpening({"tap 290 20", "until scene mode_battle"});

}  // namespace

int main() {
  hm::TemporaryFolder data;
  hm::Result<std::unique_ptr<hm::App>> app = hm::App::create({.dataDir = data.path()}, hm::Screen::headless);
  if (!app) return fmt::print(stderr, "{}\n", app.error()), 1;
  hm::drive::Driver driver(**app);
  auto run = [&](std::string_view line) {
    const auto command = hm::drive::parseCommand(line);
    if (!command || !*command) return false;
    return driver.run(**command)["ok"].flag();
  };
  for (const std::string& line : kRoad) {
    if (!run(line)) return fmt::print(stderr, "the road stopped at \"{}\"\n", line), 1;
  }

  std::string players, enemies;
  const int heroes[] = {10001, 10011, 10035, 10043, 10052};
  for (int i = 0; i < 5; ++i) {
    players += (i ? "," : "") + bench::fighter(heroes[i], i + 1, 120000, 900);
    enemies += (i ? "," : "") + bench::fighter(20001 + i * 7, i + 1, 180000, 0);
  }
  const std::string setup = fmt::format(R"({{"seed": 5, "timeLimit": 600, "auto": true, "players": [{}],
                                           "waves": [[{}]]}})",
                                        players, enemies);
  const std::string setupFile = data.path() + "/fight.json";
  if (!hm::writeFile(setupFile, setup) || !run("fight " + setupFile)) return fmt::print(stderr, "no fight\n"), 1;

  hm::Result<std::unique_ptr<hm::OffscreenGl>> gl = hm::OffscreenGl::create();
  if (!gl) return fmt::print(stderr, "{}\n", gl.error()), 1;
  (*gl)->makeCurrent();
  hm::Platform& platform = (*app)->platform();
  hm::Result<std::unique_ptr<hm::Renderer>> renderer = hm::Renderer::create(platform.resources);
  if (!renderer) return fmt::print(stderr, "{}\n", renderer.error()), 1;
  const hm::Viewport viewport{};
  // As many pixels as the window shows: the hidden window's own framebuffer is a token 16 x 16.
  const hm::GlFramebuffer target(viewport.framebufferWidth, viewport.framebufferHeight);
  if (!target.complete()) return fmt::print(stderr, "no 640 x 960 framebuffer\n"), 1;

  const std::unique_ptr<bench::WholeCheck> check = bench::WholeCheck::fromEnvironment();
  auto frame = [&] {
    const double cpu = bench::processCpuMs();
    const auto begin = Clock::now();
    (*app)->step();
    const auto stepped = Clock::now();
    (*renderer)->draw(platform.display.model(), viewport);
    glFinish();
    const auto drawn = Clock::now();
    const bench::Frame timed{std::chrono::duration<double, std::milli>(stepped - begin).count(),
                             std::chrono::duration<double, std::milli>(drawn - stepped).count(),
                             bench::processCpuMs() - cpu};
    if (check) check->check(**renderer, viewport);
    return timed;
  };
  // The speed button (top right, below the pause) until the fight runs at 3.
  auto speed = [&] {
    const auto command = hm::drive::parseCommand("state");
    return driver.run(**command)["battle"]["speed"].number(0);
  };
  for (int i = 0; i < 60; ++i) frame();
  for (int taps = 0; taps < 4 && speed() != 3; ++taps) {
    run("tap 296 54");
    for (int i = 0; i < 10; ++i) frame();
  }
  if (speed() != 3) return fmt::print(stderr, "the fight did not reach speed 3\n"), 1;

  // The walk-in first, then a minute of fighting in rounds, each after a round of the floor.
  constexpr int kWarmFrames = 180, kRounds = 12, kRoundFrames = 300, kFrames = kRounds * kRoundFrames;
  // HM_BENCH_SLOW=MS lists every frame longer than MS (16 when no number is given), with what it drew.
  const char* slow = std::getenv("HM_BENCH_SLOW");
  const double slowMs = slow ? (std::atof(slow) > 0 ? std::atof(slow) : 16) : 0;
  for (int i = 0; i < kWarmFrames; ++i) frame();
  std::vector<double> game, drawing, cpu, floorCpu, ratios;
  for (int round = 0; round < kRounds; ++round) {
    const hm::Result<bench::FloorRound> floor = bench::floorRound(kRoundFrames);
    if (!floor) return fmt::print(stderr, "{}\n", floor.error()), 1;
    double roundCpu = 0;
    for (int i = 0; i < kRoundFrames; ++i) {
      const bench::Frame f = frame();
      if (round == kRounds / 2 && i == 0 && std::getenv("HM_BENCH_SHOT")) {
        run(std::string("shot ") + std::getenv("HM_BENCH_SHOT"));
        // The driver shoots on a GL context of its own; the frames go on on this one.
        (*gl)->makeCurrent();
      }
      if (slowMs > 0 && f.total() > slowMs) {
        fmt::print(stderr, "round {} frame {}: {}\n", round, i, bench::told(f, (*renderer)->lastFrame()));
      }
      game.push_back(f.game);
      drawing.push_back(f.drawing);
      cpu.push_back(f.cpu);
      roundCpu += f.cpu;
    }
    floorCpu.push_back(floor->cpuMs);
    ratios.push_back(roundCpu / kRoundFrames / floor->cpuMs);
  }
  std::vector<double> total(game.size());
  for (std::size_t i = 0; i < game.size(); ++i) total[i] = game[i] + drawing[i];
  const auto over = std::count_if(total.begin(), total.end(), [](double ms) { return ms > 1000.0 / 60; });
  const bool fighting = driver.run(**hm::drive::parseCommand("state"))["battle"]["outcome"].text() == "undecided";
  fmt::print(
      "five against five with skills at speed 3, drawn into 640 x 960, {} frames in {} rounds beside the "
      "floor; load {:.1f}; {}\n",
      kFrames, kRounds, bench::loadAverage(), fighting ? "still fighting at the end" : "the fight ended early");
  fmt::print("  game's work per frame:   median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms\n",
             bench::percentile(game, 0.5), bench::percentile(game, 0.99), bench::percentile(game, 1));
  fmt::print("  drawing per frame:       median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms\n",
             bench::percentile(drawing, 0.5), bench::percentile(drawing, 0.99), bench::percentile(drawing, 1));
  fmt::print("  process CPU per frame:   mean {:.2f} ms, median {:.2f} ms; the floor's {:.2f} ms\n", bench::mean(cpu),
             bench::percentile(cpu, 0.5), bench::mean(floorCpu));
  fmt::print("  process CPU to the floor's: {:.2f} times (rounds {:.2f} to {:.2f})\n",
             bench::mean(cpu) / bench::mean(floorCpu), bench::percentile(ratios, 0), bench::percentile(ratios, 1));
  fmt::print("  frames over 16.7 ms: {} of {}, the longest {:.2f} ms (the game's work and the drawing)\n", over,
             kFrames, bench::percentile(total, 1));
  if (check) fmt::print("  {}\n", check->told());
  return 0;
}
