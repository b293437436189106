// harrowmere-drive [the game's options] [--seed N] [SCRIPT]: plays the game headless, one command a line. With
// --veteran it begins on the prepared late-game account's home screen.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>

#include "app/app.h"
#include "base/file_io.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/player.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays Harrowmere headless on the stepped clock, one command a line, one JSON answer each.",
               "harrowmere-drive"};
  hm::GameOptions options;
  hm::addGameOptions(cli, options);
  std::uint64_t seed = 1;
  std::string script;
  std::optional<double> playMinutes;
  hm::drive::PlayOptions play;
  cli.add_option("--play", playMinutes,
                 "Plays from a new device as a player does, by what the screen shows, for MINUTES of game time; one "
                 "JSON line per milestone, the last the outcome");
  cli.add_option("--play-until", play.until, "Stops the play early: first-win, or chapter:N");
  cli.add_option("--seed", seed, "Seeds the game's random source, so a run can be repeated");
  cli.add_option("SCRIPT", script, "The commands (default: standard input)")->check(CLI::ExistingFile);
  const hm::Result<hm::Parsed> parsed = hm::parseCommandLine(cli, argc, argv);
  if (!parsed) {
    fmt::print(stderr, "harrowmere-drive: {}\n", parsed.error());
    return 2;
  }
  if (*parsed == hm::Parsed::helpShown) return 0;
  options.seed = seed;

  // A run leaves nothing behind unless it was given a folder to keep.
  hm::TemporaryFolder scratch;
  if (options.dataDir.empty()) {
    if (!scratch) {
      fmt::print(stderr, "harrowmere-drive: no room for a temporary data folder\n");
      return 1;
    }
    options.dataDir = scratch.path();
  }
  hm::Result<std::unique_ptr<hm::App>> made = hm::App::create(options, hm::Screen::headless);
  if (!made) {
    fmt::print(stderr, "harrowmere-drive: {}\n", made.error());
    return 1;
  }
  std::unique_ptr<hm::App> app = std::move(*made);
  // A restart takes the game down before it starts the next on the same folder, as a phone does; a failed start
  // ends the run with the driver's failure.
  hm::drive::Driver driver(*app, [&]() -> hm::Result<hm::App*> {
    app.reset();
    hm::Result<std::unique_ptr<hm::App>> again = hm::App::create(options, hm::Screen::headless);
    if (!again) return again.failure();
    app = std::move(*again);
    return app.get();
  });
  // The veteran's run begins on that account's home screen, as its scripts expect.
  if (options.veteran) {
    if (hm::Result<> home = driver.reachHome(); !home) {
      fmt::print(stderr, "harrowmere-drive: {}\n", home.error());
      return 1;
    }
  }

  if (playMinutes) {
    play.minutes = *playMinutes;
    hm::drive::Player player(driver, play, std::cout);
    const hm::drive::PlayOutcome outcome = player.play();
    std::cout << outcome.json().dump() << std::endl;
    // A run fails when the player met an error, got stuck or fell short of the goal it was given.
    return outcome.alerts == 0 && outcome.stuck.empty() && (play.until.empty() || outcome.goal) ? 0 : 1;
  }

  std::ifstream file;
  if (!script.empty()) file.open(script);
  std::istream& input = script.empty() ? std::cin : file;
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    const auto command = hm::drive::parseCommand(line);
    hm::Json answer = command ? (*command ? driver.run(**command) : hm::Json())
                              : hm::Json::object({{"ok", false}, {"error", command.error()}});
    if (answer.isNull()) continue;
    if (!answer["ok"].flag() && !script.empty()) {
      answer.set("line", number);
    }
    std::cout << answer.dump() << std::endl;
    if (!answer["ok"].flag()) return 1;
  }
  return 0;
}
