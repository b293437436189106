// harrowmere [--lang ja|zh-Hans|zh-Hant] [--data-dir DIR] [--settings FILE] [--veteran] [--simulator]
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/app.h"

// Exit codes: 2 for a bad command line, 1 when the game cannot be made or its run fails, 0 after
// help or a normal end.
int main(int argc, char** argv) {
  CLI::App cli{"Harrowmere: heroes, a lake at dusk, and battles that play themselves.", "harrowmere"};
  hm::GameOptions options;
  hm::addGameOptions(cli, options);
  const hm::Result<hm::Parsed> parsed = hm::parseCommandLine(cli, argc, argv);
  if (!parsed) {
    fmt::print(stderr, "harrowmere: {}\n", parsed.error());
    return 2;
  }
  // parseCommandLine has printed the usage by now, so help ends here, before App::create sets up
  // any data folder.
  if (*parsed == hm::Parsed::helpShown) return 0;

  hm::Result<std::unique_ptr<hm::App>> app = hm::App::create(options, hm::Screen::window);
  if (!app) {
    fmt::print(stderr, "harrowmere: {}\n", app.error());
    return 1;
  }
  if (hm::Result<> played = (*app)->runWindow(); !played) {
    fmt::print(stderr, "harrowmere: {}\n", played.error());
    return 1;
  }
  return 0;
}
