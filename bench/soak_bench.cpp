// Memory over a long play: 500 scene changes among the screens, then 100 battles, on the veteran grown to the whole
// cast, each frame drawn on the software driver. Resident memory is sampled every 50 changes and every 10 battles;
// growth is judged between the sample after the first 100 changes and the last of each run, after the pictures
// every screen shows have been read once. Beside each sample, the heap's blocks in use and the freed memory it keeps:
// a resident size that grows while the blocks in use do not is the allocator's keeping, not the game's holding. Run
// with SDL_VIDEODRIVER=offscreen.
#include <fmt/core.h>
#include <malloc.h>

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

// The heap's blocks in use, mapped ones included, and the freed memory it keeps, in KiB.
struct Heap {
  long inUse;
  long keptFree;
};
Heap heap() {
  const struct mallinfo2 info = mallinfo2();
  return {static_cast<long>((info.uordblks + info.hblkhd) / 1024), static_cast<long>(info.fordblks / 1024)};
}

}  // namespace

int main() {
  hm::TemporaryFolder data;
  hm::Result<std::unique_ptr<bench::Game>> opened = bench::Game::open(data.path());
  if (!opened) return fmt::print(stderr, "{}\n", opened.error()), 1;
  bench::Game& game = **opened;
  game.change();

  fmt::print("resident memory (KiB) over 500 scene changes, with the heap's blocks in use and its freed memory kept\n");
  long afterHundred = 0, last = 0, inUseAfterHundred = 0, inUse = 0;
  for (int change = 1; change <= 500; ++change) {
    const char* screen = kRound[change % std::size(kRound)];
    if (const std::string error = game.run(std::string("enter ") + screen); !error.empty())
      return fmt::print(stderr, "{}: {}\n", screen, error), 1;
    game.change();
    if (game.alertShown()) game.run("answer 1");
    // The driver records every request for its scripts; a player's game keeps no such record.
    (void)game.app().http().takeRecord();
    if (change % 50 == 0) {
      last = bench::memoryKiB("VmRSS");
      const Heap now = heap();
      inUse = now.inUse;
      if (change == 100) afterHundred = last, inUseAfterHundred = inUse;
      fmt::print("  change {:>3}: {} (in use {}, kept free {})\n", change, last, now.inUse, now.keptFree);
    }
  }
  fmt::print("  growth from change 100 to 500: {} KiB resident, {} KiB in use\n", last - afterHundred,
             inUse - inUseAfterHundred);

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
  long afterTen = 0, inUseAfterTen = 0;
  for (int battle = 1; battle <= 100; ++battle) {
    if (const std::string error = game.run("fight " + setupFile); !error.empty())
      return fmt::print(stderr, "fight: {}\n", error), 1;
    for (int i = 0; i < 600; ++i) game.frame();
    if (const std::string error = game.run("enter mode_home"); !error.empty())
      return fmt::print(stderr, "home after battle {}: {}\n", battle, error), 1;
    game.change();
    if (game.alertShown()) game.run("answer 1");
    (void)game.app().http().takeRecord();
    if (battle % 10 == 0) {
      last = bench::memoryKiB("VmRSS");
      const Heap now = heap();
      inUse = now.inUse;
      if (battle == 10) afterTen = last, inUseAfterTen = inUse;
      fmt::print("  battle {:>3}: {} (in use {}, kept free {})\n", battle, last, now.inUse, now.keptFree);
    }
  }
  fmt::print("  growth from battle 10 to 100: {} KiB resident, {} KiB in use; peak {} KiB\n", last - afterTen,
             inUse - inUseAfterTen, bench::memoryKiB("VmHWM"));
  return 0;
}
