/*
 * Declares the shared options on a CLI11 parser, runs it, and picks the data folder from the
 * result. addGameOptions binds the parser to the caller's GameOptions by reference, so that object
 * must stay alive until parseCommandLine has filled it.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace hm {

void addGameOptions(CLI::App& cli, GameOptions& options) {
  cli.add_option_function<std::string>(
         "--lang",
         [&options](const std::string& code) {
           // The check below has already turned other codes away, so the last branch means "ja".
           options.language = code == "zh-Hans" ? Language::zHs : code == "zh-Hant" ? Language::zHt : Language::ja;
         },
         "The language: ja, zh-Hans or zh-Hant (default: the system's)")
      ->check(CLI::Validator(
          [](const std::string& code) {
            const bool known = code == "ja" || code == "zh-Hans" || code == "zh-Hant";
            return known ? std::string() : code + " is none of ja, zh-Hans and zh-Hant";
          },
          "LANG"))
      ->option_text("LANG");
  cli.add_option("--data-dir", options.dataDir, "Where the game keeps its files (default: the user's data folder)")
      ->option_text("DIR");
  cli.add_option("--settings", options.settingsFile, "A JSON object whose fields override the shipped settings")
      ->option_text("FILE");
  cli.add_flag("--veteran", options.veteran, "Plays the local server's late-game account, in a folder of its own");
  cli.add_flag("--simulator", options.simulator, "Runs as in the desktop simulator: with logging");
}

Result<Parsed> parseCommandLine(CLI::App& cli, int argc, const char* const* argv) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it is caught first; otherwise --help would end as a
    // failure.
    std::cout << cli.help();
    return Parsed::helpShown;
  } catch (const CLI::ParseError& error) {
    return Failure{error.what()};
  }
  return Parsed::run;
}

std::string dataFolderFor(const GameOptions& options, const std::string& userDataFolder) {
  const std::string& base = options.dataDir.empty() ? userDataFolder : options.dataDir;
  if (!options.veteran) return base;
  // An empty base stays empty, as adding to it would name "/veteran" at the root of the disk. A
  // base of "/data" gives "/data/veteran".
  return base.empty() ? base : base + "/veteran";
}

}  // namespace hm
