// The game against a server it reaches only by its settings, over real HTTP on loopback, as it would reach any other.
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "core/player_fields.h"
#include "server/local_server.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace hm::drive {
namespace {

// Named by its login folder alone, the server answers every request, and the driver's clock waits for its replies:
// the road reaches the title with a new account instead of the loading cover's time-out.
TEST(RealHttp, AServerNamedByItsLoginFolderAloneCarriesTheRoadToTheTitle) {
  TemporaryFolder serverData;
  TemporaryFolder device;
  Result<std::unique_ptr<server::LocalServer>> server = server::LocalServer::open({.dataFolder = serverData.path()});
  ASSERT_TRUE(server) << server.error();
  Result<int> port = (*server)->start(0);
  ASSERT_TRUE(port) << port.error();
  const std::string settings = device.path() + "/settings.json";
  ASSERT_TRUE(writeFile(
      settings, R"({"url_login": "http://127.0.0.1:)" + std::to_string(*port) + R"(/hmrlogin/app/webroot/hmrphp/"})"));

  Result<std::unique_ptr<App>> app =
      App::create({.dataDir = device.path() + "/data", .settingsFile = settings}, Screen::headless);
  ASSERT_TRUE(app) << app.error();
  EXPECT_EQ((*app)->localServer(), nullptr);
  Driver driver(**app);
  const auto run = [&](const std::string& line) { return driver.run(**parseCommand(line)); };
  for (const char* line :
       {"until scene mode_title_message", "step 30", "tap 160 240", "until scene mode_title", "until idle"}) {
    ASSERT_TRUE(run(line)["ok"].flag()) << line;
  }
  EXPECT_GT(playerAid((*app)->game()), 0);
  EXPECT_TRUE(run("state")["alert"].isNull());
  (*server)->stop();
}

// The driver moves the clock of a server that stands for a test, and says so when the server's clock is its own:
// such a server answers the post as a script it does not know, which must not pass for a move.
TEST(RealHttp, TheDriversClockMovesOnlyAServerThatStandsForATest) {
  for (const bool standing : {true, false}) {
    SCOPED_TRACE(standing ? "a standing clock" : "the system's clock");
    TemporaryFolder serverData;
    TemporaryFolder device;
    Result<std::unique_ptr<server::LocalServer>> server =
        server::LocalServer::open({.dataFolder = serverData.path(),
                                   .clockStart = standing ? std::optional<std::int64_t>(1800000000) : std::nullopt,
                                   .clockByPost = standing});
    ASSERT_TRUE(server) << server.error();
    Result<int> port = (*server)->start(0);
    ASSERT_TRUE(port) << port.error();
    const std::string settings = device.path() + "/settings.json";
    ASSERT_TRUE(writeFile(settings, R"({"url_login": "http://127.0.0.1:)" + std::to_string(*port) +
                                        R"(/hmrlogin/app/webroot/hmrphp/"})"));
    Result<std::unique_ptr<App>> app =
        App::create({.dataDir = device.path() + "/data", .settingsFile = settings}, Screen::headless);
    ASSERT_TRUE(app) << app.error();
    Driver driver(**app);
    const std::int64_t before = (*server)->now();
    EXPECT_EQ(driver.run(**parseCommand("clock 3600"))["ok"].flag(), standing);
    if (standing) {
      EXPECT_EQ((*server)->now(), before + 3600);
    }
    (*server)->stop();
  }
}

}  // namespace
}  // namespace hm::drive
