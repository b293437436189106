// A five-against-five fight with skills on screen at 640 x 960: the real game, headless, reaches the battle as a
// new player does (so its pictures are downloaded), then fights a line-up whose heroes fire their active skills.
// Each frame is timed in two parts: the game's own work (the frame's battle steps, the field, tweens, sounds) and
// the driver's drawing of the frame (the renderer's draw and the GL finish). Run with SDL_VIDEODRIVER=offscreen to
// measure the software driver.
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
    players += (i ? "," : "") + bench::fighter(heroes[i], i + 1, 40000, 900);
    enemies += (i ? "," : "") + bench::fighter(20001 + i * 7, i + 1, 60000, 0);
  }
  const std::string setup = fmt::format(R"({{"seed": 5, "timeLimit": 180, "auto": true, "players": [{}],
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

  // The walk-in first, then a minute of fighting.
  constexpr int kWarmFrames = 240, kFrames = 3600;
  // HM_BENCH_SLOW=MS lists every frame longer than MS (16 when no number is given).
  const char* slow = std::getenv("HM_BENCH_SLOW");
  const double slowMs = slow ? (std::atof(slow) > 0 ? std::atof(slow) : 16) : 0;
  std::vector<double> game, drawing;
  for (int frame = 0; frame < kWarmFrames + kFrames; ++frame) {
    const auto begin = Clock::now();
    (*app)->step();
    const auto stepped = Clock::now();
    (*renderer)->draw(platform.display.model(), viewport);
    glFinish();
    const auto drawn = Clock::now();
    if (frame == kWarmFrames + 600 && std::getenv("HM_BENCH_SHOT"))
      run(std::string("shot ") + std::getenv("HM_BENCH_SHOT"));
    if (frame < kWarmFrames) continue;
    if (slowMs > 0 && std::chrono::duration<double, std::milli>(drawn - begin).count() > slowMs) {
      const hm::TextureStats& s = (*renderer)->lastFrame().textures;
      fmt::print(stderr, "frame {}: game {:.1f} ms, drawing {:.1f} ms, {} pictures, {} bytes\n", frame,
                 std::chrono::duration<double, std::milli>(stepped - begin).count(),
                 std::chrono::duration<double, std::milli>(drawn - stepped).count(), s.pictures, s.bytes);
    }
    game.push_back(std::chrono::duration<double, std::milli>(stepped - begin).count());
    drawing.push_back(std::chrono::duration<double, std::milli>(drawn - stepped).count());
  }
  std::vector<double> total(game.size());
  for (std::size_t i = 0; i < game.size(); ++i) total[i] = game[i] + drawing[i];
  const auto over = std::count_if(total.begin(), total.end(), [](double ms) { return ms > 1000.0 / 60; });
  const double mean = std::accumulate(total.begin(), total.end(), 0.0) / static_cast<double>(total.size());
  fmt::print("five against five with skills, 640 x 960, {} frames\n", kFrames);
  fmt::print("  game's work per frame: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms\n",
             bench::percentile(game, 0.5), bench::percentile(game, 0.99), bench::percentile(game, 1));
  fmt::print("  drawing per frame:     median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms\n",
             bench::percentile(drawing, 0.5), bench::percentile(drawing, 0.99), bench::percentile(drawing, 1));
  fmt::print("  frames over 16.7 ms: {} of {}; {:.0f} frames a second at the mean\n", over, kFrames, 1000 / mean);
  return 0;
}
