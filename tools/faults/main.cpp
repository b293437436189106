// harrowmere-faults [--seed N] [--sample N] [--kinds K,K] [--rotate] [--jobs N] WALKTHROUGH...: plays each walkthrough
// once to number its requests, then again for each request and each kind of bad reply with that one request spoilt, and
// says for each run whether the game came through: no crash or sanitizer report, a way on from the screen it was
// left on, and after the next title pass a device that agrees with the server. Each run is a process of its own.
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "base/file_io.h"
#include "base/strings.h"
#include "tools/faults/faults.h"

namespace {

using hm::faults::Case;
using hm::faults::Kind;
using hm::faults::Walkthrough;

// What the record calls a fetch of one of the game's files.
constexpr std::string_view kFileDownload = "download";

// What a child process left: its exit, the line it wrote and the end of what it printed.
struct Finished {
  bool cleanExit = false;
  std::string how;  // "exit N" or "signal N"
  std::string result;
  std::string log;
};

std::string lastLines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines = hm::split(text, "\n");
  if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
  return hm::join(lines, "\n");
}

class Children {
 public:
  Children(std::string folder, int jobs, int seconds) : folder_(std::move(folder)), jobs_(jobs), seconds_(seconds) {}

  // Runs `work` in a child process with a data folder of its own; `work` gives the one line the parent reads.
  // `done` hears of it once it ends; while `jobs` children run, it waits for one to end first.
  void start(const std::function<std::string(const std::string& dataFolder)>& work,
             std::function<void(const Finished&)> done) {
    while (static_cast<int>(running_.size()) >= jobs_) reap();
    const int number = next_++;
    const std::string result = fmt::format("{}/run{}.result", folder_, number);
    const std::string log = fmt::format("{}/run{}.log", folder_, number);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
      // A run ends with the driver that started it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::freopen(log.c_str(), "a", stdout);
      std::freopen(log.c_str(), "a", stderr);
      alarm(static_cast<unsigned>(seconds_));
      const std::string line = work(fmt::format("{}/data{}", folder_, number));
      std::ofstream(result) << line;
      std::fflush(stdout);
      std::_Exit(0);
    }
    const std::string data = fmt::format("{}/data{}", folder_, number);
    if (pid < 0) {
      done({.how = "no process could be started"});
      return;
    }
    running_[pid] = {result, log, data, std::move(done)};
  }

  void finish() {
    while (!running_.empty()) reap();
  }

 private:
  struct Running {
    std::string result;
    std::string log;
    std::string data;
    std::function<void(const Finished&)> done;
  };

  void reap() {
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    const auto found = running_.find(pid);
    if (found == running_.end()) return;
    Finished finished;
    if (WIFEXITED(status)) {
      finished.cleanExit = WEXITSTATUS(status) == 0;
      finished.how = fmt::format("exit {}", WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      finished.how = WTERMSIG(status) == SIGALRM ? fmt::format("no end after {} s", seconds_)
                                                 : fmt::format("signal {}", WTERMSIG(status));
    }
    const hm::Result<std::string> result = hm::readFile(found->second.result);
    const hm::Result<std::string> log = hm::readFile(found->second.log);
    if (result) finished.result = *result;
    if (log) finished.log = lastLines(*log, 12);
    std::remove(found->second.result.c_str());
    std::remove(found->second.log.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(found->second.data, ignored);
    Running running = std::move(found->second);
    running_.erase(found);
    running.done(finished);
  }

  std::string folder_;
  int jobs_;
  int seconds_;
  int next_ = 0;
  std::map<pid_t, Running> running_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays walkthroughs with one request at a time given a bad reply, and checks the game comes through.",
               "harrowmere-faults"};
  std::vector<std::string> paths;
  std::uint64_t seed = 1;
  int sample = 0;
  int jobs = 1;
  int seconds = 600;
  std::vector<std::string> kindNames;
  cli.add_option("WALKTHROUGH", paths, "Walkthrough scripts; those named veteran_* play the late-game account")
      ->required()
      ->check(CLI::ExistingFile);
  cli.add_option("--seed", seed, "Seeds the choice of runs for --sample");
  cli.add_option("--sample", sample, "Plays this many runs drawn at random from all (default: every one)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--kinds", kindNames,
                 "The kinds of bad reply: dead, error, empty, html, cut, shape, maintenance, late")
      ->delimiter(',');
  std::string only;
  bool rotate = false;
  cli.add_flag("--rotate", rotate, "Spoils each request once, by the kinds in turn, in place of once by each kind");
  cli.add_option("--only", only, "Plays only the runs of request K with the kind named, as K:KIND");
  cli.add_option("--jobs", jobs, "Runs at once")->check(CLI::Range(1, 32));
  cli.add_option("--timeout", seconds, "Seconds a run may take before it counts as hung")->check(CLI::Range(10, 3600));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  std::vector<Kind> kinds;
  for (const std::string& name : kindNames) {
    const std::optional<Kind> kind = hm::faults::kindNamed(name);
    if (!kind) {
      fmt::print(stderr, "harrowmere-faults: no kind of bad reply is named \"{}\"\n", name);
      return 2;
    }
    kinds.push_back(*kind);
  }
  if (kinds.empty()) kinds.assign(hm::faults::kKinds.begin(), hm::faults::kKinds.end());

  std::vector<Walkthrough> walks;
  for (const std::string& path : paths) {
    hm::Result<Walkthrough> walk = hm::faults::readWalkthrough(path);
    if (!walk) {
      fmt::print(stderr, "harrowmere-faults: {}\n", walk.error());
      return 2;
    }
    walks.push_back(std::move(*walk));
  }
  hm::TemporaryFolder scratch;
  if (!scratch) {
    fmt::print(stderr, "harrowmere-faults: no room for a temporary folder\n");
    return 1;
  }
  Children children(scratch.path(), jobs, seconds);

  // Each walkthrough once as it is written, to number its requests.
  std::map<std::string, std::vector<std::string>> requests;
  int failed = 0;
  for (const Walkthrough& walk : walks) {
    children.start(
        [&walk](const std::string& data) {
          const hm::Result<std::vector<std::string>> scripts = hm::faults::requestsOf(walk, data);
          if (!scripts) return "failed\n" + scripts.error();
          // A line each, so that a walkthrough that sends nothing reads back as no request rather than one unnamed.
          std::string lines = "ok";
          for (const std::string& script : *scripts) lines += "\n" + script;
          return lines;
        },
        [&](const Finished& finished) {
          std::vector<std::string> lines = hm::split(finished.result, "\n");
          if (!finished.cleanExit || lines.empty() || lines[0] != "ok") {
            ++failed;
            fmt::print("{}: FAILED as written ({}): {}\n{}\n", walk.name, finished.how,
                       lines.size() > 1 ? lines[1] : "", finished.log);
            return;
          }
          lines.erase(lines.begin());
          requests[walk.name] = std::move(lines);
        });
  }
  children.finish();

  std::vector<Case> cases;
  for (const Walkthrough& walk : walks) {
    const auto found = requests.find(walk.name);
    if (found == requests.end()) continue;
    // The game's files come by the thousand through one path: the first, the middle and the last are enough.
    const std::vector<std::string>& scripts = found->second;
    std::vector<int> files;
    for (int k = 0; k < static_cast<int>(scripts.size()); ++k)
      if (scripts[static_cast<std::size_t>(k)] == kFileDownload) files.push_back(k);
    const auto spoilt = [&](int k) {
      if (scripts[static_cast<std::size_t>(k)] != kFileDownload) return true;
      return k == files.front() || k == files[files.size() / 2] || k == files.back();
    };
    int chosen = 0;
    for (int k = 0; k < static_cast<int>(scripts.size()); ++k) {
      if (!spoilt(k)) continue;
      const std::size_t turn = static_cast<std::size_t>(chosen++) % kinds.size();
      for (std::size_t n = 0; n < kinds.size(); ++n) {
        const Kind kind = kinds[n];
        if (rotate && n != turn) continue;
        if (only.empty() || only == fmt::format("{}:{}", k, hm::faults::kindName(kind)))
          cases.push_back({.walk = &walk, .request = k, .kind = kind});
      }
    }
    fmt::print("{}: {} requests, {} of them files; {} spoilt in turn\n", walk.name, scripts.size(), files.size(),
               chosen);
  }
  if (sample > 0 && sample < static_cast<int>(cases.size())) {
    std::mt19937_64 random(seed);
    std::shuffle(cases.begin(), cases.end(), random);
    cases.resize(static_cast<std::size_t>(sample));
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
      return std::tie(a.walk->name, a.request, a.kind) < std::tie(b.walk->name, b.request, b.kind);
    });
  }

  int passed = 0;
  int repeated = 0;
  std::map<std::string, int> leaving;
  for (const Case& fault : cases) {
    const std::string name = fmt::format("{} #{} {} {}", fault.walk->name, fault.request,
                                         requests[fault.walk->name][static_cast<std::size_t>(fault.request)],
                                         hm::faults::kindName(fault.kind));
    children.start(
        [fault](const std::string& data) {
          const hm::faults::Outcome outcome = hm::faults::runCase(fault, data);
          return fmt::format("{}\n{}{}\n{}\n{}", outcome.struck ? "struck" : "missed", outcome.left,
                             outcome.repeatedAlert ? " repeated" : "", hm::replaceAll(outcome.problem, "\n", " "),
                             hm::join(outcome.trace, "\n"));
        },
        [&, name](const Finished& finished) {
          const std::vector<std::string> lines = hm::split(finished.result, "\n");
          std::string problem;
          if (!finished.cleanExit || lines.size() < 3) {
            problem = fmt::format("crashed ({})\n{}", finished.how, finished.log);
          } else if (lines[0] != "struck") {
            problem = "the request was never sent: the run went otherwise than the numbering run";
          } else {
            problem = lines[2];
            std::string left = lines[1];
            if (left.ends_with(" repeated")) {
              left.resize(left.size() - 9);
              ++repeated;
            }
            if (!left.empty()) ++leaving[left];
          }
          if (problem.empty()) {
            ++passed;
            return;
          }
          ++failed;
          fmt::print("FAILED {}: {}\n", name, problem);
          for (std::size_t k = 3; k < lines.size(); ++k) fmt::print("  {}\n", lines[k]);
        });
  }
  children.finish();
  if (!leaving.empty()) {
    std::vector<std::string> ways;
    for (const auto& [way, count] : leaving) ways.push_back(fmt::format("{} {}", count, way));
    fmt::print("late replies: the scene was left by {}\n", hm::join(ways, ", "));
  }
  fmt::print("runs whose way on was an alert's second button, its first leading back to it: {}\n", repeated);
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
