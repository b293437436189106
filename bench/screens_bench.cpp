// Every screen drawn into 640 x 960 on the software driver, on the veteran account grown to the whole cast (56 heroes)
// and every item: each screen is entered from home, its change timed frame by frame until it has stood idle, then a
// round of the floor (frame_floor.cpp) and five seconds of the screen standing; then home again. Prints a row per
// screen, with the whole process's processor time a frame against the floor's, and the process's peak memory. Run
// with SDL_VIDEODRIVER=offscreen. HM_BENCH_RUNS=N enters every screen N times over; HM_BENCH_ONLY=WORD enters only
// the screens whose line holds WORD; HM_BENCH_FRAMES=1 lists every frame of the changes and of the standing, with what
// it drew anew.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "game_frames.h"

namespace {

// Each screen as the driver enters it, with its post.
constexpr const char* kScreens[] = {
    "mode_home",
    "mode_map",
    "mode_battle_prepare campaign 1",
    "mode_set_party campaign 1",
    "mode_hero",
    "mode_inventory",
    "mode_dragonsoul",
    "mode_dscomp",
    "mode_eqimp",
    "mode_daily",
    "mode_quest",
    "mode_mailbox",
    "mode_ranking",
    "mode_arena",
    "mode_grandArena",
    "mode_set_grandparty",
    "mode_trial",
    "mode_exgate",
    "mode_crusade",
    "mode_cave",
    "mode_challenge",
    "mode_gacha",
    "mode_exgacha",
    "mode_shop",
    "mode_shop bazaar",
    "mode_shop rare",
    "mode_guild",
    "mode_gvg",
};

constexpr int kStandingFrames = 300;
constexpr double kFrameBudget = 1000.0 / 60;

std::string firstWord(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

bench::Frame longest(const std::vector<bench::Frame>& frames) {
  bench::Frame most;
  for (const bench::Frame& f : frames) {
    if (f.total() > most.total()) most = f;
  }
  return most;
}

// A change's longest frame: its whole, then the game's work and the drawing in it.
std::string told(const bench::Frame& f) { return fmt::format("{:.1f} ({:.0f}+{:.0f})", f.total(), f.game, f.drawing); }

}  // namespace

int main() {
  hm::TemporaryFolder data;
  const long before = bench::memoryKiB("VmHWM");
  hm::Result<std::unique_ptr<bench::Game>> opened = bench::Game::open(data.path());
  if (!opened) return fmt::print(stderr, "{}\n", opened.error()), 1;
  bench::Game& game = **opened;
  game.change();

  const char* runsAsked = std::getenv("HM_BENCH_RUNS");
  const bool listFrames = std::getenv("HM_BENCH_FRAMES") != nullptr;
  const int runs = std::max(1, runsAsked ? std::atoi(runsAsked) : 1);
  fmt::print(
      "every screen drawn into 640 x 960, veteran with 56 heroes and every item; ms, {} standing frames each; "
      "load {:.1f}\n",
      kStandingFrames, bench::loadAverage());
  fmt::print("{:<32} {:>8} {:>8} {:>8} {:>8} {:>7} {:>7} {:>6} {:>8} {:>5} {:>15} {:>15} {:>9}\n", "screen", "game p50",
             "game p99", "draw p50", "draw p99", "cpu", "floor", "ratio", "longest", "slow", "change in", "back home",
             "pictures");
  double worstChange = 0, worstGameP99 = 0, worstRatio = 0, cpuSum = 0, floorSum = 0, longestStanding = 0;
  std::string longestStandingScreen;
  int slowFrames = 0, frames = 0, changesOver = 0, changes = 0;
  std::string worstRatioScreen, worstChangeScreen;
  // Each screen's changes over every run, in the order first entered: how many, how many over 50 ms, the longest.
  struct Changes {
    std::string screen;
    int count = 0, over = 0;
    double longestIn = 0, longestBack = 0;
    int slowStanding = 0;  // standing frames over 16.7 ms
    double longestStanding = 0;
  };
  std::vector<Changes> perScreen;
  for (int run = 0; run < runs; ++run) {
    for (const char* screen : kScreens) {
      if (const char* only = std::getenv("HM_BENCH_ONLY");
          only && std::string_view(screen).find(only) == std::string_view::npos)
        continue;
      if (const std::string error = game.run(std::string("enter ") + screen); !error.empty()) {
        fmt::print("{:<32} refused: {}\n", screen, error);
        continue;
      }
      // With the standing frames, HM_BENCH_FRAMES lists the change's, numbered from its first.
      const auto listed = [&](std::string_view way) -> std::function<void(const bench::Frame&)> {
        if (!listFrames) return {};
        return [&game, screen, way, n = 0](const bench::Frame& f) mutable {
          fmt::print(stderr, "{} {} {}: {}\n", screen, way, n++, bench::told(f, game.drawn()));
        };
      };
      const bench::Frame changeIn = longest(game.change(listed("entering")));
      const hm::Result<bench::FloorRound> floor = bench::floorRound(kStandingFrames);
      if (!floor) return fmt::print(stderr, "{}\n", floor.error()), 1;
      std::vector<double> work, drawing;
      int slow = 0;
      double most = 0, cpu = 0;
      for (int i = 0; i < kStandingFrames; ++i) {
        const bench::Frame f = game.frame();
        if (listFrames) fmt::print(stderr, "{} {}: {}\n", screen, i, bench::told(f, game.drawn()));
        work.push_back(f.game);
        drawing.push_back(f.drawing);
        cpu += f.cpu;
        most = std::max(most, f.total());
        slow += f.total() > kFrameBudget;
      }
      cpu /= kStandingFrames;
      const hm::TextureStats shown = game.textures();
      const std::string landed = game.scene();
      const bool alert = game.alertShown();
      if (alert) game.run("answer 1");
      bench::Frame backHome;
      if (std::string_view(screen) != "mode_home") {
        if (const std::string error = game.run("enter mode_home"); error.empty())
          backHome = longest(game.change(listed("home")));
      }
      std::string name = screen;
      if (landed != firstWord(screen)) name += " -> " + landed;
      if (alert) name += " (alert)";
      const double ratio = cpu / floor->cpuMs;
      fmt::print(
          "{:<32} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>7.2f} {:>7.2f} {:>6.2f} {:>8.2f} {:>5} {:>15} {:>15} {:>4} "
          "{:>3}M\n",
          name, bench::percentile(work, 0.5), bench::percentile(work, 0.99), bench::percentile(drawing, 0.5),
          bench::percentile(drawing, 0.99), cpu, floor->cpuMs, ratio, most, slow, told(changeIn), told(backHome),
          shown.pictures, shown.bytes >> 20);
      for (const double change : {changeIn.total(), backHome.total()}) {
        if (change == 0) continue;  // home is not entered again from home
        if (change > worstChange) worstChangeScreen = name;
        worstChange = std::max(worstChange, change);
        changesOver += change > 50;
      }
      const bool home = std::string_view(screen) == "mode_home";
      changes += home ? 1 : 2;
      auto kept =
          std::find_if(perScreen.begin(), perScreen.end(), [&](const Changes& c) { return c.screen == screen; });
      if (kept == perScreen.end()) kept = perScreen.insert(perScreen.end(), {.screen = screen});
      kept->count += home ? 1 : 2;
      kept->over += (changeIn.total() > 50) + (!home && backHome.total() > 50);
      kept->longestIn = std::max(kept->longestIn, changeIn.total());
      kept->longestBack = std::max(kept->longestBack, backHome.total());
      kept->slowStanding += slow;
      kept->longestStanding = std::max(kept->longestStanding, most);
      if (most > longestStanding) longestStandingScreen = name;
      longestStanding = std::max(longestStanding, most);
      if (ratio > worstRatio) worstRatioScreen = name;
      worstRatio = std::max(worstRatio, ratio);
      cpuSum += cpu;
      floorSum += floor->cpuMs;
      worstGameP99 = std::max(worstGameP99, bench::percentile(work, 0.99));
      slowFrames += slow;
      frames += kStandingFrames;
    }
  }
  fmt::print("worst game p99 {:.2f} ms; standing frames over 16.7 ms: {} of {}, the longest {:.1f} ms ({})\n",
             worstGameP99, slowFrames, frames, longestStanding, longestStandingScreen);
  fmt::print("process CPU a frame to the floor's: {:.2f} times over all, {:.2f} at the worst ({}); load {:.1f}\n",
             cpuSum / floorSum, worstRatio, worstRatioScreen, bench::loadAverage());
  fmt::print("scene-change frames over 50 ms: {} of {} changes; the longest {:.1f} ms ({})\n", changesOver, changes,
             worstChange, worstChangeScreen);
  fmt::print(
      "by screen over {} run(s): scene changes, their frames over 50 ms, the longest frame entering and coming back "
      "home (ms); standing frames over 16.7 ms and the longest (ms)\n",
      runs);
  for (const Changes& c : perScreen) {
    fmt::print("  {:<32} {:>3} {:>3} {:>8.1f} {:>8.1f} {:>5} {:>8.1f}\n", c.screen, c.count, c.over, c.longestIn,
               c.longestBack, c.slowStanding, c.longestStanding);
  }
  if (const std::string checked = game.checked(); !checked.empty()) fmt::print("{}\n", checked);
  fmt::print("peak memory: {} KiB before the game, {} KiB at the end\n", before, bench::memoryKiB("VmHWM"));
  return 0;
}
