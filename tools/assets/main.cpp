// harrowmere-assets: generates the game's pictures, sounds and texts into the build's share/ folder, or with --check
// validates every asset that data and code ask for.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

#include "assets/catalogue.h"
#include "assets/check.h"
#include "assets/sheet/contact_sheet.h"
#include "base/file_io.h"
#include "base/hash.h"
#include "base/install.h"
#include "base/numbers.h"

namespace {

// A new generator may draw differently, so its own bytes are part of every fingerprint.
std::uint64_t generatorVersion() {
  const hm::Result<std::string> self = hm::readFile("/proc/self/exe");
  return self ? hm::hashBytes(*self) : 0;
}

std::string shareFolder() {
  const std::string game = hm::install::resourceFolder();  // <build>/share/game
  return game.substr(0, game.rfind('/'));
}

}  // namespace

// Fontconfig keeps a small cache for the life of the process and never frees it; the leak checker of the sanitizer
// build would otherwise fail every run of the generator over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  CLI::App app{"Generates Harrowmere's pictures, sounds and texts"};
  bool check = false;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::string> sheet;
  app.add_flag("--check", check, "Validate every asset that data or code asks for, and the texts");
  app.add_option("--jobs", jobs, "Threads to use (at most the machine's cores)");
  app.add_option("--sheet", sheet, "ID OUT.png: draw a contact sheet of a character's motions")->expected(2);
  CLI11_PARSE(app, argc, argv);

  const hm::assets::SourceFolders sources{hm::install::sourceFolder() + "/assets"};
  if (!sheet.empty()) {
    const std::optional<int> id = hm::toInt(sheet[0]);
    if (!id) {
      fmt::print(stderr, "--sheet: \"{}\" is no character number\n", sheet[0]);
      return 2;
    }
    const hm::Result<hm::assets::SheetReport> drawn = hm::assets::drawContactSheet(
        hm::HeroId(*id), sheet[1], {.dataFolder = hm::install::sourceFolder() + "/data", .shareFolder = shareFolder()});
    if (!drawn) {
      fmt::print(stderr, "{}\n", drawn.error());
      return 1;
    }
    for (const std::string& path : drawn->missing) fmt::print(stderr, "missing: {}\n", path);
    fmt::print("{}: {} frames\n", sheet[1], drawn->frames);
    return drawn->missing.empty() ? 0 : 1;
  }
  if (check) {
    const std::vector<std::string> problems =
        hm::assets::checkAssets(sources, hm::install::sourceFolder(), shareFolder());
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    if (problems.empty()) fmt::print("assets: all present and consistent\n");
    return problems.empty() ? 0 : 1;
  }

  const hm::Result<std::vector<hm::assets::Job>> all = hm::assets::allJobs(sources);
  if (!all) {
    fmt::print(stderr, "{}\n", all.error());
    return 1;
  }
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const hm::assets::RunReport report = hm::assets::runJobs(
      *all, {.outputFolder = shareFolder(), .generatorVersion = generatorVersion(), .threads = std::min(jobs, cores)});
  for (const std::string& failure : report.failures) fmt::print(stderr, "{}\n", failure);
  fmt::print("assets: {} made, {} up to date, {} stale removed\n", report.made, report.skipped, report.removed);
  return report.failures.empty() ? 0 : 1;
}
