// The time from a process's start to its first picture on screen: the game against a bare SDL window that makes one
// GL ES draw. Each program is started afresh several times, the three in turn, and the median of each is reported.
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from the start of `program` to the line it writes once its first frame is presented; -1 on failure.
// With a folder, the program plays there.
double firstFrameMs(const std::string& program, const std::string& folder = {}) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), folder.empty() ? nullptr : const_cast<char*>(folder.c_str()),
                  nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) return close(out[0]), -1;
  char byte = 0;
  const bool heard = read(out[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The machine's load over the last minute, which these timings depend on; empty where it cannot be read.
std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string oneMinute;
  file >> oneMinute;
  return oneMinute;
}

}  // namespace

int main() {
  const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  // The three are started in turn, round after round, so that a change in the machine's load falls on all alike.
  constexpr int kRounds = 15;
  const std::string load = loadAverage();
  // A returning player's start: the local server's state and masters were made by an earlier one.
  char folder[] = "/tmp/first_frame_XXXXXX";
  if (!mkdtemp(folder)) return fmt::print(stderr, "first_frame_bench: no temporary folder\n"), 1;
  bool shown = firstFrameMs(here / "first_frame_game", folder) >= 0;
  std::vector<double> bare, first, later;
  for (int round = 0; round < kRounds && shown; ++round) {
    bare.push_back(firstFrameMs(here / "first_frame_bare"));
    first.push_back(firstFrameMs(here / "first_frame_game"));
    later.push_back(firstFrameMs(here / "first_frame_game", folder));
    shown = bare.back() >= 0 && first.back() >= 0 && later.back() >= 0;
  }
  std::filesystem::remove_all(folder);
  if (!shown) {
    fmt::print(stderr, "first_frame_bench: a program did not show its first frame\n");
    return 1;
  }
  const double window = median(bare);
  const double game = median(first);
  const double again = median(later);
  fmt::print("first frame, median of {} starts each, at load {} to {}\n", kRounds, load, loadAverage());
  fmt::print("  bare SDL window, one GL ES draw: {:7.1f} ms\n", window);
  fmt::print("  harrowmere, first start:         {:7.1f} ms ({:.2f} times the bare window; target 1.5)\n", game,
             game / window);
  fmt::print("  harrowmere, a later start:       {:7.1f} ms ({:.2f} times the bare window)\n", again, again / window);
  return 0;
}
