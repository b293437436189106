// The real window: the game's own window, loop and renderer, paced at 60 frames a second, on the veteran account at
// the title, at home and in a five-against-five fight at speed 3, each standing five seconds. Prints for each the
// whole process's processor time a frame, its resident memory (now, and its peak since the stand before, the road
// to it included), its heaps (and how much of it is in use), the large blocks mapped outside it, and the bytes of
// the textures it holds, beside the floor (frame_floor.cpp) in a window of its own at 60 frames a second. Run under
// Xvfb for a window on a display, or with SDL_VIDEODRIVER=offscreen for one with none.
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "core/app_events.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/route.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "game_frames.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace {

constexpr int kStandFrames = 300;

struct Stand {
  std::string name;
  double cpuMs = 0;  // a frame
  long residentKiB = 0;
  long peakKiB = 0;
  double heapMiB = 0;      // the heaps' blocks (every thread's) in use and free, as the allocator counts them
  double heapUsedMiB = 0;  // of which in use
  double mappedMiB = 0;    // large blocks the allocator mapped each alone, outside every heap
  double texturesMiB = 0;  // the textures the renderer holds, the idle ones it keeps included
};

}  // namespace

int main() {
  hm::TemporaryFolder data;
  hm::Result<std::unique_ptr<hm::App>> app =
      hm::App::create({.dataDir = data.path(), .veteran = true}, hm::Screen::window);
  if (!app) return fmt::print(stderr, "{}\n", app.error()), 1;
  std::unique_ptr<hm::drive::Driver> driver;
  std::vector<Stand> stands;
  std::string failure;
  int frame = 0, stage = 0;
  double cpu = 0;
  const auto run = [&](std::string_view line) {
    const auto command = hm::drive::parseCommand(line);
    if (!command || !*command) return false;
    return driver->run(**command)["ok"].flag();
  };
  // Each stage: what brings the screen, asked every frame until it says it is there (1) or cannot be (-1); then five
  // seconds of it standing. The road home is walked in real time, as a player's taps, for the local server answers
  // in real time here.
  int idleFrames = 0;
  const auto home = [&]() -> int {
    hm::Game& game = (*app)->game();
    const auto route = game.scenes.currentRoute();
    hm::Platform& platform = (*app)->platform();
    if (const auto alert = platform.alerts.topmost(); alert && route == hm::routes::mode_title) {
      platform.alerts.answer(2);
      idleFrames = 0;
      return 0;
    }
    const bool idle =
        !platform.http->anyOut() && !game.scenes.loading().shown() && !game.scenes.changing() && !game.scenes.pending();
    idleFrames = idle ? idleFrames + 1 : 0;
    if (idleFrames < 30) return 0;
    idleFrames = 0;
    if (route == hm::routes::mode_home) {
      // The greetings (the review prompt, the news, the login bonus) closed as the driver closes them.
      const hm::Result<> closed = driver->reachHome();
      if (!closed) fmt::print(stderr, "{}\n", closed.error());
      return closed ? 1 : -1;
    }
    if (route == hm::routes::mode_logo || route == hm::routes::mode_title_message || route == hm::routes::mode_title) {
      return run("tap 160 300") ? 0 : -1;
    }
    fmt::print(stderr, "the road home stopped on {}\n", route ? hm::routeName(*route) : "nothing");
    return -1;
  };
  const std::vector<std::pair<std::string, std::function<int()>>> stages{
      {"title", [] { return 1; }},
      {"the veteran's home", home},
      {"a battle at speed 3",
       [&] {
         std::string players, enemies;
         const int heroes[] = {10001, 10011, 10035, 10043, 10052};
         for (int i = 0; i < 5; ++i) {
           players += (i ? "," : "") + bench::fighter(heroes[i], i + 1, 120000, 900);
           enemies += (i ? "," : "") + bench::fighter(20001 + i * 7, i + 1, 180000, 0);
         }
         const std::string file = data.path() + "/fight.json";
         if (!hm::writeFile(file, fmt::format(R"({{"seed": 5, "timeLimit": 600, "auto": true, "players": [{}],
                                               "waves": [[{}]]}})",
                                              players, enemies)) ||
             !run("fight " + file) || !run("step 60")) {
           return -1;
         }
         for (int taps = 0; taps < 4; ++taps) {
           const auto state = hm::drive::parseCommand("state");
           if (driver->run(**state)["battle"]["speed"].number(0) == 3) return 1;
           run("tap 296 54");
           run("step 10");
         }
         return -1;
       }},
  };
  bool reached = false;
  hm::Result<> played = (*app)->runWindow([&] {
    if (!driver) driver = std::make_unique<hm::drive::Driver>(**app);
    if (!reached) {
      const int now = stages[static_cast<std::size_t>(stage)].second();
      if (now < 0) {
        failure = "could not reach " + stages[static_cast<std::size_t>(stage)].first;
        return false;
      }
      reached = now > 0;
      return true;
    }
    // A second to settle, then the frames counted.
    if (frame == 60) cpu = bench::processCpuMs();
    if (++frame < 60 + kStandFrames) return true;
    const struct mallinfo2 heap = mallinfo2();
    stands.push_back({.name = stages[static_cast<std::size_t>(stage)].first,
                      .cpuMs = (bench::processCpuMs() - cpu) / kStandFrames,
                      .residentKiB = bench::memoryKiB("VmRSS"),
                      .peakKiB = bench::memoryKiB("VmHWM"),
                      .heapMiB = static_cast<double>(heap.arena) / (1 << 20),
                      .heapUsedMiB = static_cast<double>(heap.uordblks) / (1 << 20),
                      .mappedMiB = static_cast<double>(heap.hblkhd) / (1 << 20),
                      .texturesMiB = static_cast<double>((*app)->game().events.textureBytes()) / (1 << 20)});
    frame = 0;
    reached = false;
    // Each stand's peak is its own, the road to it included: the kernel's mark of the highest resident size starts
    // again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return ++stage < static_cast<int>(stages.size());
  });
  if (!played) return fmt::print(stderr, "{}\n", played.error()), 1;
  if (!failure.empty()) return fmt::print(stderr, "{}\n", failure), 1;
  const hm::Result<bench::FloorRound> floor = bench::floorRound(kStandFrames, true);
  if (!floor) return fmt::print(stderr, "{}\n", floor.error()), 1;
  const char* driverName = std::getenv("SDL_VIDEODRIVER");
  fmt::print("the real window ({}), 60 frames a second, {} frames each; load {:.1f}\n",
             driverName ? driverName : "a display", kStandFrames, bench::loadAverage());
  fmt::print("{:<22} {:>12} {:>8} {:>13} {:>10} {:>14} {:>8} {:>11} {:>13}\n", "", "CPU a frame", "ratio",
             "resident MiB", "peak MiB", "heaps MiB", "in use", "mapped MiB", "textures MiB");
  for (const Stand& s : stands) {
    fmt::print("{:<22} {:>9.2f} ms {:>8.2f} {:>13.1f} {:>10.1f} {:>14.1f} {:>8.1f} {:>11.1f} {:>13.1f}\n", s.name,
               s.cpuMs, s.cpuMs / floor->cpuMs, s.residentKiB / 1024.0, s.peakKiB / 1024.0, s.heapMiB, s.heapUsedMiB,
               s.mappedMiB, s.texturesMiB);
  }
  fmt::print("{:<22} {:>9.2f} ms {:>8} {:>13} {:>10.1f}   (unpaced: its CPU a frame drawn back to back)\n", "the floor",
             floor->cpuMs, "", "", floor->peakKiB / 1024.0);
  return 0;
}
