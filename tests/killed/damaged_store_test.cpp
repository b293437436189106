// The real game on a device whose storage fails it: a table file damaged between two starts, and a disk that takes
// no more bytes. The player is told in the game's words, the game goes on or goes back to the title, and nothing the
// account already had is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "base/file_io.h"
#include "core/player_fields.h"
#include "core/store/sqlite_tool.h"
#include "server/local_server.h"
#include "text/ids.h"
#include "walkthroughs/game_run.h"

namespace hm::drive {
namespace {

namespace fs = std::filesystem;

class DamagedStoreTest : public ::testing::Test, protected GameRun {
 protected:
  void launch() {
    GameRun::launch({.language = Language::ja, .dataDir = device_.path(), .settingsFile = settings_, .seed = 1});
  }
  std::string says(TextId id) { return app_->game().text(id); }
  void ok(const std::string& line) { ASSERT_TRUE(run(line)["ok"].flag()) << line; }
  std::string alertMessage() {
    const Json state = run("state");
    return state["alert"].isNull() ? "" : state["alert"]["message"].text("");
  }
  // From the logo to the title with the account logged in and the tables opened and rebuilt.
  void reachTitle() {
    for (const char* line : {"until scene mode_title_message", "tap 160 240", "until scene mode_title", "step 600"}) {
      ok(line);
    }
  }
  std::string table(const std::string& name) { return device_.path() + "/server_1/dbdata/" + name; }
  std::string rows(const std::string& name, const std::string& query) { return test::sqliteTool(table(name), query); }

  TemporaryFolder device_;
  std::string settings_;
};

// The server in a process of its own, reached over loopback as a phone reaches its server, so that what this process
// cannot write is the device's storage alone.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipe[0]);
      Result<std::unique_ptr<server::LocalServer>> server = server::LocalServer::open({.dataFolder = folder});
      Result<int> started = server ? (*server)->start(0) : Result<int>(Failure{server.error()});
      const int port = started ? *started : 0;
      (void)!::write(pipe[1], &port, sizeof port);
      for (;;) ::pause();
    }
    ::close(pipe[1]);
    if (pid_ < 0 || ::read(pipe[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
    ::close(pipe[0]);
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// Each way a file is found damaged: its header, a page inside it, or its end cut off.
enum class Damage { header, page, truncated };

void damage(const std::string& path, Damage how) {
  const auto size = fs::file_size(path);
  ASSERT_GE(size, 4096u) << path;
  if (how == Damage::truncated) return fs::resize_file(path, size / 2 + 100);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(how == Damage::header ? 0 : 100);
  const std::string junk(how == Damage::header ? 64 : 3000, '\xff');
  file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(DamagedStoreTest, ADamagedTableIsSetAsideAndMadeAnewWithThePlayerTold) {
  launch();
  reachTitle();
  ASSERT_EQ(alertMessage(), "");
  const int account = playerAid(app_->game());
  ASSERT_GT(account, 0);
  const std::string heroes = rows("heroes", "SELECT count(*) FROM heroes;");
  ASSERT_NE(heroes, "0\n");

  for (const auto& [name, how] : {std::pair{"parties", Damage::header}, std::pair{"heroes", Damage::page},
                                  std::pair{"tutoChecks", Damage::truncated}}) {
    SCOPED_TRACE(name);
    app_.reset();
    damage(table(name), how);
    launch();
    reachTitle();
    EXPECT_EQ(alertMessage(), says(text::storeRepaired));
    ok("answer 1");
    ok("until idle");
    EXPECT_EQ(playerAid(app_->game()), account);
    // The damaged file is kept beside the new one, which is whole; what the server holds came back, and the party
    // table has its first row again.
    EXPECT_TRUE(fs::exists(table(name) + ".damaged"));
    EXPECT_EQ(rows(name, "PRAGMA integrity_check;"), "ok\n");
    EXPECT_EQ(rows("heroes", "SELECT count(*) FROM heroes;"), heroes);
    EXPECT_EQ(rows("parties", "SELECT count(*) FROM parties;"), "1\n");
    fs::remove(table(name) + ".damaged");
  }
  // A start with every table whole says nothing.
  app_.reset();
  launch();
  reachTitle();
  EXPECT_EQ(alertMessage(), "");
}

TEST_F(DamagedStoreTest, ADamagedMasterIsFetchedAgainAtTheNextDownload) {
  const std::string master = device_.path() + "/localdb/heroMasters";
  auto download = [&] {
    launch();
    reachTitle();
    ok("tap 160 240");
    ok("until text TOUCH TO START");
    ok("tap 160 300");
    // The sounds, when offered, are declined; the pictures and the masters come.
    ok("step 600");
    if (!alertMessage().empty()) ok("answer 2");
    ok("until idle");
    app_.reset();
  };
  download();
  ASSERT_EQ(test::sqliteTool(master, "PRAGMA integrity_check;"), "ok\n");
  damage(master, Damage::page);
  download();
  EXPECT_EQ(test::sqliteTool(master, "PRAGMA integrity_check;"), "ok\n");
}

// A disk that takes no more bytes, as RLIMIT_FSIZE makes it for this process alone: every write that would grow a
// file fails, as on a full disk, with no mount or root needed.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  sighandler_t previous_;
};

TEST_F(DamagedStoreTest, AFullDiskDuringTheDownloadsSaysSoAndKeepsTheAccount) {
  TemporaryFolder serverData;
  const ServerProcess server(serverData.path());
  ASSERT_GT(server.port(), 0);
  settings_ = serverData.path() + "/settings.json";
  ASSERT_TRUE(writeFile(settings_, R"({"url_login": "http://127.0.0.1:)" + std::to_string(server.port()) +
                                       R"(/hmrlogin/app/webroot/hmrphp/"})"));
  launch();
  reachTitle();
  const int account = playerAid(app_->game());
  ASSERT_GT(account, 0);
  {
    const FullDisk full;
    ok("tap 160 240");
    ok("until text TOUCH TO START");
    ok("tap 160 300");
    // The pictures come first, and cannot be written.
    ok("until alert");
    EXPECT_EQ(alertMessage(), says(text::storeFailed));
    ok("answer 1");
    ok("step 120");
  }
  app_.reset();
  for (const std::string& file : listFilesBelow(device_.path())) {
    if (file.starts_with("server_1/dbdata/") && !file.ends_with("-journal")) {
      EXPECT_EQ(rows(file.substr(16), "PRAGMA integrity_check;"), "ok\n") << file;
    }
  }
  launch();
  reachTitle();
  EXPECT_EQ(alertMessage(), "");
  EXPECT_EQ(playerAid(app_->game()), account);
}

}  // namespace
}  // namespace hm::drive
