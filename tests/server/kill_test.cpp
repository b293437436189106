// harrowmere-server killed while several games write to it: its database opens whole, every account is there with
// all of its starting state or not at all, and the server goes on from it.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "server_fixture.h"

namespace hm::server {
namespace {

// The server program beside this test's own: both sit one folder below the build's root.
std::string serverProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin/harrowmere-server")
      .string();
}

struct Child {
  pid_t pid = -1;
  int port = 0;
};

// Starts the server on a free port and reads the port from the line it prints once it listens.
Child startServer(const std::string& dataFolder) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const std::string program = serverProgram();
    execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  Child child{.pid = pid};
  if (const auto at = line.find("127.0.0.1:"); at != std::string::npos) child.port = std::atoi(line.c_str() + at + 10);
  return child;
}

// One game after another signs up and sets up its account, each a few requests that write, until the server is gone.
void playUntilGone(int port, int player, std::atomic<int>& written) {
  httplib::Client client("127.0.0.1", port);
  for (int round = 0;; ++round) {
    const std::string device = fmt::format("0F1E2D3C-AAAA-4BBB-8CCC-{:06}{:06}-1700000000", player, round);
    const auto post = [&](const char* script, const std::string& payload) -> std::string {
      auto reply =
          client.Post(fmt::format("/hmrphp/{}", script), body(payload, device), "application/x-www-form-urlencoded");
      return reply ? reply->body : std::string();
    };
    const std::string oudid = escape(fmt::format(R"({{"oudid":"{}"}})", device));
    if (post("dbio.php", "findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + oudid) != "INSERT")
      return;
    const auto row = Json::parse(post("dbio.php", "type@first&findCase@load&table@ids&key@" + oudid));
    if (!row) return;
    const std::string mid = (*row)["id"].text("");
    if (post("init.php", "proc@init&mid@" + mid).empty()) return;
    if (post("init.php", "proc@changeName&mid@" + mid + "&name@" + escape(fmt::format("P{}x{}", player, round)))
            .empty())
      return;
    ++written;
  }
}

// Every account that has a record has its two starting heroes and its party, since each request is one transaction.
void expectWhole(const std::string& stateFile) {
  SQLite::Database state(stateFile, SQLite::OPEN_READONLY);
  EXPECT_EQ(state.execAndGet("PRAGMA integrity_check").getString(), "ok");
  EXPECT_EQ(state
                .execAndGet("SELECT COUNT(*) FROM players p WHERE rival = 0 AND"
                            " (SELECT COUNT(*) FROM heroes h WHERE h.mid = p.mid) < 2")
                .getInt(),
            0);
  EXPECT_EQ(state
                .execAndGet("SELECT COUNT(*) FROM players p WHERE rival = 0 AND"
                            " NOT EXISTS (SELECT 1 FROM parties q WHERE q.mid = p.mid)")
                .getInt(),
            0);
}

TEST(KilledServer, LeavesItsDatabaseWholeAndGoesOnFromIt) {
  TemporaryFolder folder;
  const std::string data = folder.path() + "/data";
  int made = 0;
  for (const int killAfter : {1, 25, 60}) {
    SCOPED_TRACE(killAfter);
    const Child child = startServer(data);
    ASSERT_GT(child.pid, 0);
    ASSERT_GT(child.port, 0) << "no port from " << serverProgram();
    std::atomic<int> written = 0;
    std::atomic<int> playing = 3;
    std::vector<std::thread> games;
    for (int player = 0; player < 3; ++player) {
      games.emplace_back([&, player] {
        playUntilGone(child.port, made + player * 1000, written);
        --playing;
      });
    }
    while (written < killAfter && playing > 0) std::this_thread::yield();
    EXPECT_GE(written, killAfter) << "the games stopped before the kill";
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    for (std::thread& game : games) game.join();
    EXPECT_TRUE(WIFSIGNALED(status));
    made += written;
    expectWhole(data + "/state.sqlite");
  }

  // The state the kills left is the one the next start serves: the accounts named before a kill keep their names.
  auto reopened = LocalServer::open({.dataFolder = data, .assetFolder = folder.path() + "/none"});
  ASSERT_TRUE(reopened) << reopened.error();
  SQLite::Database state(data + "/state.sqlite", SQLite::OPEN_READONLY);
  EXPECT_GE(state.execAndGet("SELECT COUNT(*) FROM players WHERE name LIKE 'P%'").getInt(), made);
  SQLite::Statement named(state,
                          "SELECT i.id, i.oudid, p.name FROM ids i JOIN players p ON p.mid = i.id"
                          " WHERE p.name LIKE 'P%' ORDER BY i.id LIMIT 1");
  ASSERT_TRUE(named.executeStep());
  const std::string reply = (*reopened)->handle(
      "getPlayerData.php", body("proc@pdata&mid@" + named.getColumn(0).getString(), named.getColumn(1).getString()));
  const auto record = Json::parse(reply);
  ASSERT_TRUE(record) << reply;
  EXPECT_EQ((*record)["name"].text(""), named.getColumn(2).getString());
}

}  // namespace
}  // namespace hm::server
