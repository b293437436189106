// harrowmere-killed: plays the real game through harrowmere-drive on a data folder of its own, kills it with SIGKILL
// at a seeded moment inside a download, a save or the device's account files, and starts it again on that folder.
// The next start must find every database whole and the same account, and get past the title.
//
// Moments are counted in writes, not in time, so that they fall inside the activities and not on idle frames: the
// data folder is watched (inotify) and each change of a file (a write, a file renamed into place) counts for the
// activity its path belongs to. One run without a kill counts each activity's writes; each moment then picks an
// activity in turn and one of its writes at random, and the game is killed as that write is seen.
#include <fmt/core.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "base/json.h"
#include "drive_child.h"
#include "folder.h"

namespace {

namespace fs = std::filesystem;
using hm::Json;
using namespace hm::killed;

// The script's commands, with "{owner}" read as the owner's account id.
std::vector<std::string> scriptLines(const std::string& path, long long owner) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    for (std::size_t at; (at = line.find("{owner}")) != std::string::npos;) line.replace(at, 7, std::to_string(owner));
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// The owner's account and the server state it lives in, which each transfer moment starts from a copy of.
struct Owner {
  long long aid = 0;
  std::string server;
};
constexpr std::string_view kTransferCode = "02468";
constexpr std::string_view kMark = "transfer from here";

struct Options {
  std::string drive;
  std::string script;
  std::string ownerScript;
  std::uint64_t seed = 1;
  int moments = 6;
  int jobs = 1;
  std::string keep;
};

// Plays the script on a fresh folder; with a target, kills the game at that write of that activity. Gives the
// writes seen of each activity and the file of the killing write.
struct Played {
  std::map<Activity, int> writes;
  bool killed = false;
  std::string killedAt;
  std::string failure;
};

// A moment's device: a fresh folder, which shares a copy of the owner's server state when there is an owner.
void makeDevice(const std::string& folder, const Owner& owner) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (owner.server.empty()) return;
  const std::string server = folder + ".server";
  fs::remove_all(server);
  fs::copy(owner.server, server, fs::copy_options::recursive);
  fs::create_directory_symlink(server, folder + "/local_server");
}

Played play(const Options& options, const std::string& script, const std::string& folder, const Owner& owner,
            std::optional<std::pair<Activity, int>> target) {
  Played played;
  makeDevice(folder, owner);
  Watch watch(folder);
  bool transferring = false;
  Game game(options.drive, folder, options.seed);
  if (!game.started()) return {.failure = "harrowmere-drive does not start"};
  auto seen = [&] {
    for (const std::string& changed : watch.changes()) {
      const std::optional<Activity> activity = transferring ? Activity::transfer : activityOf(changed);
      if (!activity) continue;
      const int count = ++played.writes[*activity];
      if (target && !played.killed && target->first == *activity && count == target->second) {
        game.kill();
        played.killed = true;
        played.killedAt = changed;
      }
    }
    return played.killed;
  };
  for (const std::string& line : scriptLines(script, owner.aid)) {
    if (line == kMark) {
      seen();
      transferring = true;
      continue;
    }
    const std::optional<Json> answer = game.run(line, watch.fd(), seen);
    if (played.killed) return played;
    if (!answer || !(*answer)["ok"].flag()) {
      played.failure = fmt::format("the script failed at \"{}\": {}", line, answer ? answer->dump() : "no answer");
      return played;
    }
  }
  game.finish();
  seen();
  return played;
}

// The next start on the folder: the title's pass, its player, then the start and whatever the road brings up.
struct Restarted {
  long long aid = 0;
  std::string name;
  std::string scene;
  std::vector<std::string> alerts;
  std::string failure;
};

Restarted restart(const Options& options, const std::string& folder) {
  Restarted result;
  Game game(options.drive, folder, options.seed + 1);
  if (!game.started()) return {.failure = "harrowmere-drive does not start"};
  for (const char* line :
       {"until scene mode_title_message", "tap 160 240", "until scene mode_title", "until idle", "step 300"}) {
    const std::optional<Json> answer = game.run(line);
    if (!answer || !(*answer)["ok"].flag()) {
      result.failure = fmt::format("the restart stopped at \"{}\": {}", line, answer ? answer->dump() : "no answer");
      return result;
    }
  }
  std::optional<Json> state = game.run("state");
  if (!state) return {.failure = "the restart gave no state at the title"};
  result.aid = static_cast<long long>((*state)["player"]["AID"].number().value_or(0));
  result.name = (*state)["player"]["NAME"].text("");
  if (const Json& alert = (*state)["alert"]; !alert.isNull()) {
    result.failure = "the title shows an alert: " + alert["message"].text("");
    return result;
  }
  // The start: an offer of two buttons is declined and every other alert taken by its button, and the opening
  // story a new player gets is skipped, until the road leaves the title.
  game.run("tap 160 300");
  for (int tries = 0; tries < 40; ++tries) {
    game.run("step 60");
    if (tries % 4 == 3) game.run("tap 290 20");
    state = game.run("state");
    if (!state) return {.failure = "the game died after the title's start"};
    const Json& now = *state;
    if (const Json& alert = now["alert"]; !alert.isNull()) {
      result.alerts.push_back(alert["message"].text(""));
      game.run(alert["buttons"].items().size() > 1 ? "answer 2" : "answer 1");
      continue;
    }
    result.scene = now["scene"].text("");
    if (!result.scene.empty() && result.scene != "mode_title") break;
  }
  if (game.finish() != 0) result.failure = "the game did not close cleanly";
  return result;
}

struct Outcome {
  Activity activity;
  int write = 0;
  std::string killedAt;
  std::string failure;  // empty when every check held
  std::string scene;
};

Outcome moment(const Options& options, const Owner& owner, int index, Activity activity, int write) {
  Outcome outcome{.activity = activity, .write = write};
  hm::TemporaryFolder scratch;
  const std::string folder =
      options.keep.empty() ? scratch.path() + "/data" : fmt::format("{}/moment-{:03}", options.keep, index);
  const Played played = play(options, options.script, folder, owner, std::pair{activity, write});
  outcome.killedAt = played.killedAt;
  if (!played.failure.empty()) {
    outcome.failure = played.failure;
    return outcome;
  }
  if (!played.killed) outcome.killedAt = "(not reached: the run ended first)";

  std::vector<std::string> broken;
  for (const std::string& database : databasesIn(folder)) {
    if (const std::string said = integrityOf(folder + "/" + database); said != "ok") {
      broken.push_back(database + ": " + said);
    }
  }
  if (!broken.empty()) {
    outcome.failure = "after the kill, damaged: " + broken.front();
    return outcome;
  }
  const Account before = accountIn(folder);
  const Restarted after = restart(options, folder);
  outcome.scene = after.scene;
  if (!after.failure.empty()) {
    outcome.failure = after.failure;
  } else if (before.aid > 0 && (after.aid != before.aid || after.name != before.name)) {
    outcome.failure = fmt::format("the account was {} \"{}\" and the next start has {} \"{}\"", before.aid, before.name,
                                  after.aid, after.name);
  } else if (after.aid <= 0) {
    outcome.failure = "the next start has no account";
  } else if (readText(folder + "/uuid_1") != before.device && !before.device.empty()) {
    outcome.failure = "the device id changed";
  } else if (after.scene.empty() || after.scene == "mode_title") {
    outcome.failure = "the next start stays on the title";
  } else if (!before.name.empty() && after.scene == "mode_title_name") {
    outcome.failure = "a named player is asked for a name again";
  }
  for (const std::string& database : databasesIn(folder)) {
    if (const std::string said = integrityOf(folder + "/" + database); said != "ok" && outcome.failure.empty()) {
      outcome.failure = "after the next start, damaged: " + database + ": " + said;
    }
  }
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Kills the game at seeded moments of its downloads and saves and checks the next start.",
               "harrowmere-killed"};
  Options options;
  cli.add_option("--drive", options.drive, "The harrowmere-drive program")->required()->check(CLI::ExistingFile);
  cli.add_option("--script", options.script, "The driver script played until the kill")
      ->required()
      ->check(CLI::ExistingFile);
  cli.add_option("--owner", options.ownerScript,
                 "Played first on another device of the same server, whose account then gets a transfer code; the "
                 "script's \"{owner}\" is its id, and its line \"transfer from here\" begins the transfer's writes")
      ->check(CLI::ExistingFile);
  cli.add_option("--seed", options.seed, "Seeds the moments and the game");
  cli.add_option("--moments", options.moments, "How many kills")->check(CLI::Range(1, 100000));
  cli.add_option("--jobs", options.jobs, "Games played at once")->check(CLI::Range(1, 3));
  cli.add_option("--keep", options.keep, "Keeps each moment's data folder below this folder");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }

  hm::TemporaryFolder scratch;
  Owner owner;
  if (!options.ownerScript.empty()) {
    const std::string folder = scratch.path() + "/owner";
    if (const Played made = play(options, options.ownerScript, folder, {}, std::nullopt); !made.failure.empty()) {
      fmt::print(stderr, "harrowmere-killed: the owner's run: {}\n", made.failure);
      return 1;
    }
    owner = {.aid = accountIn(folder).aid, .server = folder + "/local_server"};
    try {
      SQLite::Database db(owner.server + "/state.sqlite", SQLite::OPEN_READWRITE);
      SQLite::Statement code(db, "UPDATE ids SET pass = ? WHERE id = ?");
      code.bind(1, std::string(kTransferCode));
      code.bind(2, static_cast<std::int64_t>(owner.aid));
      code.exec();
    } catch (const SQLite::Exception& failure) {
      fmt::print(stderr, "harrowmere-killed: the owner's code: {}\n", failure.what());
      return 1;
    }
  }
  // The writes of each activity in one whole run, which the moments are drawn from.
  const Played whole = play(options, options.script, scratch.path() + "/count", owner, std::nullopt);
  if (!whole.failure.empty()) {
    fmt::print(stderr, "harrowmere-killed: the run without a kill: {}\n", whole.failure);
    return 1;
  }
  // Without a kill the transfer must take place, or its moments would prove nothing.
  if (owner.aid > 0 && accountIn(scratch.path() + "/count").aid != owner.aid) {
    fmt::print(stderr, "harrowmere-killed: the run without a kill does not move the owner's account\n");
    return 1;
  }
  // With an owner the moments fall in the transfer alone; the new player's run covers the rest.
  std::vector<Activity> present;
  for (Activity activity : kActivities) {
    const auto found = whole.writes.find(activity);
    fmt::print("{}: {} writes in a whole run\n", nameOf(activity), found == whole.writes.end() ? 0 : found->second);
    if (found != whole.writes.end() && (owner.aid == 0 || activity == Activity::transfer)) present.push_back(activity);
  }
  if (present.empty()) {
    fmt::print(stderr, "harrowmere-killed: the script writes nothing\n");
    return 1;
  }

  std::mt19937_64 random(options.seed);
  std::vector<std::pair<Activity, int>> plan;
  for (int index = 0; index < options.moments; ++index) {
    const Activity activity = present[index % present.size()];
    plan.emplace_back(activity, std::uniform_int_distribution<int>(1, whole.writes.at(activity))(random));
  }

  std::vector<Outcome> outcomes(plan.size());
  std::atomic<std::size_t> next = 0;
  std::mutex printing;
  const auto started = std::chrono::steady_clock::now();
  auto worker = [&] {
    for (std::size_t index; (index = next++) < plan.size();) {
      outcomes[index] = moment(options, owner, static_cast<int>(index), plan[index].first, plan[index].second);
      const Outcome& done = outcomes[index];
      const std::lock_guard lock(printing);
      fmt::print("{:4} {:8} write {:5} at {}: {}\n", index + 1, nameOf(done.activity), done.write, done.killedAt,
                 done.failure.empty() ? "ok, then " + done.scene : "FAILED: " + done.failure);
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int job = 0; job < options.jobs; ++job) workers.emplace_back(worker);
  for (std::thread& thread : workers) thread.join();

  std::map<Activity, std::pair<int, int>> tally;
  int failed = 0;
  for (const Outcome& outcome : outcomes) {
    auto& [passed, all] = tally[outcome.activity];
    ++all;
    if (outcome.failure.empty()) {
      ++passed;
    } else {
      ++failed;
    }
  }
  for (const auto& [activity, counts] : tally) {
    fmt::print("{}: {} of {} moments held\n", nameOf(activity), counts.first, counts.second);
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
  fmt::print("{} moments in {} s, {} failed\n", outcomes.size(), seconds, failed);
  return failed == 0 ? 0 : 1;
}
