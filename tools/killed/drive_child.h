// harrowmere-drive as a child process, fed one command at a time.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

extern char** environ;

namespace hm::killed {

// harrowmere-drive as a child that takes one command a line and answers each with one JSON line.
class Game {
 public:
  Game(const std::string& drive, const std::string& folder, std::uint64_t seed) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> words = {drive, "--data-dir", folder, "--seed", seedText};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, drive.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Game() {
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    kill();
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  bool started() const { return pid_ > 0; }

  // Sends a command and waits for its answer; `watch`, when given, is polled meanwhile and may end the wait by
  // returning true, as when the game is killed. None when the game died or the wait was ended.
  template <typename Watcher>
  std::optional<Json> run(const std::string& line, int watchFd, Watcher&& watch) {
    const std::string sent = line + "\n";
    if (::write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return std::nullopt;
    for (;;) {
      if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
        const std::string answer = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        hm::Result<Json> parsed = Json::parse(answer);
        return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
      }
      std::array<pollfd, 2> fds{pollfd{output_, POLLIN, 0}, pollfd{watchFd, POLLIN, 0}};
      if (::poll(fds.data(), watchFd >= 0 ? 2 : 1, 60000) <= 0) return std::nullopt;
      if (watchFd >= 0 && (fds[1].revents & POLLIN) && watch()) return std::nullopt;
      if (fds[0].revents & (POLLIN | POLLHUP)) {
        std::array<char, 65536> block;
        const ssize_t size = ::read(output_, block.data(), block.size());
        if (size <= 0) return std::nullopt;
        pending_.append(block.data(), size);
      }
    }
  }
  std::optional<Json> run(const std::string& line) {
    return run(line, -1, [] { return false; });
  }

  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait();
  }
  // Closes its input, so that it ends as a player closes it, and waits.
  int finish() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    return wait();
  }

 private:
  int wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
};

}  // namespace hm::killed
