// The game's command line, which the game and the driver share:
// [--lang ja|zh-Hans|zh-Hant] [--data-dir DIR] [--settings FILE] [--veteran] [--simulator].
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/language.h"
#include "base/result.h"

namespace CLI {
class App;
}

namespace hm {

struct GameOptions {
  // Nothing: the device's language.
  std::optional<Language> language;
  // Empty: the user's data folder.
  std::string dataDir;
  // A JSON object whose fields override the shipped settings; empty for none.
  std::string settingsFile;
  // Plays the local server's prepared late-game account, in a data folder of its own.
  bool veteran = false;
  bool simulator = false;
  // The driver's --seed, so that a headless run can be repeated; nothing for an unpredictable one.
  std::optional<std::uint64_t> seed;
};

void addGameOptions(CLI::App& cli, GameOptions& options);

enum class Parsed { run, helpShown };

// Parses the command line. --help prints the usage and gives `helpShown`; a mistake gives one line that says what
// was wrong.
Result<Parsed> parseCommandLine(CLI::App& cli, int argc, const char* const* argv);

// The data folder a run uses: a veteran's lies inside the player's own, so neither disturbs the other.
std::string dataFolderFor(const GameOptions& options, const std::string& userDataFolder);

}  // namespace hm
