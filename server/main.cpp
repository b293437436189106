// harrowmere-server [--port N] [--data-dir DIR] [--clock-start SECONDS]: the local server alone, for several games at
// once, or for a test that plays the game against it over HTTP.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "server/local_server.h"

namespace {

std::string defaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/harrowmere/server";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/harrowmere/server";
  return "harrowmere-server-data";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The Harrowmere local server"};
  int port = 8080;
  std::string dataFolder = defaultDataFolder();
  app.add_option("--port", port, "Port on 127.0.0.1; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", dataFolder, "Folder for the state and the master databases");
  std::optional<std::int64_t> clockStart;
  app.add_option("--clock-start", clockStart,
                 "Unix time at which the clock stands until a post to /harrowmere/clock moves it on (for tests)");
  CLI11_PARSE(app, argc, argv);

  auto server = hm::server::LocalServer::open(
      {.dataFolder = dataFolder, .clockStart = clockStart, .clockByPost = clockStart.has_value()});
  if (!server) {
    fmt::print(stderr, "harrowmere-server: {}\n", server.error());
    return 1;
  }
  // Blocks the signals before the listener's threads start, so that this thread alone waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  auto bound = (*server)->start(port);
  if (!bound) {
    fmt::print(stderr, "harrowmere-server: {}\n", bound.error());
    return 1;
  }
  fmt::print("harrowmere-server: listening on 127.0.0.1:{}, state in {}\n", *bound, dataFolder);
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
  (*server)->stop();
  return 0;
}
