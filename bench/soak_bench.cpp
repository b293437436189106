// Memory over a long play: 500 scene changes among the screens, then 100 battles, on the veteran grown to the whole
// cast, each frame drawn on the software driver. Resident memory is sampled every 50 changes and every 10 battles;
// growth is judged between the sample after the first 100 changes and the last of each run, after the pictures
// every screen shows have been read once. Run with SDL_VIDEODRIVER=offscreen.
#include <fmt/core.h>

#include "game_frames.h"

namespace {

constexpr const char* kRound[] = {
    "mode_home",
    "mode_hero",
    "mode_inventory",
    "mode_map",
    "mode_daily",
    "mode_mailbox",
    "mode_ranking",
    "mode_arena",
    "mode_gacha",
    "mode_shop",
    "mode_dragonsoul",
    "mode_crusade",
    "mode_battle_prepare campaign 1",
    "mode_guild",
    "mode_trial",
    "mode_challenge",
    "mode_eqimp",
};

}  // namespace

int main() {
  hm::TemporaryFolder data;
  hm::Result<std::unique_ptr<bench::Game>> opened = bench::Game::open(data.path());
  if (!opened) return fmt::print(stderr, "{}\n", opened.error()), 1;
  bench::Game& game = **opened;
  game.change();

  fmt::print("resident memory (KiB) over 500 scene changes\n");
  long afterHundred = 0, last = 0;
  for (int change = 1; change <= 500; ++change) {
    const char* screen = kRound[change % std::size(kRound)];
    if (const std::string error = game.run(std::string("enter ") + screen); !error.empty())
      return fmt::print(stderr, "{}: {}\n", screen, error), 1;
    game.change();
    if (game.alertShown()) game.run("answer 1");
    if (change % 50 == 0) {
      last = bench::memoryKiB("VmRSS");
      if (change == 100) afterHundred = last;
      fmt::print("  change {:>3}: {}\n", change, last);
    }
  }
  fmt::print("  growth from change 100 to 500: {} KiB\n", last - afterHundred);

  std::string players, enemies;
  const int heroes[] = {10001, 10011, 10035, 10043, 10052};
  for (int i = 0; i < 5; ++i) {
    players += (i ? "," : "") + bench::fighter(heroes[i], i + 1, 40000, 900);
    enemies += (i ? "," : "") + bench::fighter(20001 + i * 7, i + 1, 3000, 0);
  }
  const std::string setupFile = data.path() + "/fight.json";
  const std::string setup = fmt::format(R"({{"seed": 5, "timeLimit": 60, "auto": true, "players": [{}],
                                           "waves": [[{}]]}})",
                                        players, enemies);
  if (!hm::writeFile(setupFile, setup)) return fmt::print(stderr, "cannot write {}\n", setupFile), 1;
  fmt::print("resident memory (KiB) over 100 battles of ten seconds each\n");
  long afterTen = 0;
  for (int battle = 1; battle <= 100; ++battle) {
    if (const std::string error = game.run("fight " + setupFile); !error.empty())
      return fmt::print(stderr, "fight: {}\n", error), 1;
    for (int i = 0; i < 600; ++i) game.frame();
    if (const std::string error = game.run("enter mode_home"); !error.empty())
      return fmt::print(stderr, "home after battle {}: {}\n", battle, error), 1;
    game.change();
    if (game.alertShown()) game.run("answer 1");
    if (battle % 10 == 0) {
      last = bench::memoryKiB("VmRSS");
      if (battle == 10) afterTen = last;
      fmt::print("  battle {:>3}: {}\n", battle, last);
    }
  }
  fmt::print("  growth from battle 10 to 100: {} KiB; peak {} KiB\n", last - afterTen, bench::memoryKiB("VmHWM"));
  return 0;
}
