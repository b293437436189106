// The game in a window: the local server opens, and the game is made, while the window opens; the first picture
// needs no server, and the game is pointed at where the server listens before its second frame.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "base/file_io.h"
#include "core/game_settings.h"
#include "core/net/request_layer.h"
#include "server/local_server.h"
#include "startup/title_account.h"

namespace hm {
namespace {

class AppWindow : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  TemporaryFolder data_;
};

TEST_F(AppWindow, TheGameKnowsTheServerFromItsSecondFrame) {
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data_.path(), .veteran = true}, Screen::window);
  ASSERT_TRUE(app) << app.error();
  int frames = 0;
  std::string secondLogin;
  Result<> played = (*app)->runWindow([&] {
    if (++frames == 2) secondLogin = (*app)->game().settings.urlLogin;
    return frames < 2;
  });
  ASSERT_TRUE(played) << played.error();
  EXPECT_EQ(frames, 2);
  server::LocalServer* server = (*app)->localServer();
  ASSERT_NE(server, nullptr);
  ASSERT_GT(server->port(), 0);
  Game& game = (*app)->game();
  // The game is made before the server has opened; what it sends goes to where the server listens.
  const std::string host = fmt::format("http://127.0.0.1:{}/", server->port());
  for (const std::string& url : {secondLogin, game.requests.settings().url_php, game.requests.settings().url_main,
                                 game.requests.settings().url_main_sql}) {
    EXPECT_EQ(url.rfind(host, 0), 0U) << url;
  }
  // The veteran's device id is presented once the server is open.
  Result<std::string> device = (*app)->platform().files.read(Folder::documents, deviceKey(server::kLocalServerNo));
  ASSERT_TRUE(device) << device.error();
  EXPECT_EQ(*device, server->veteranDevice());
}

TEST_F(AppWindow, AServerThatCannotOpenIsReportedFromTheWindow) {
  std::string serverFolder;
  {
    // Gone without its window: the server it began to open on another thread ends first.
    Result<std::unique_ptr<App>> unopened = App::create({.dataDir = data_.path()}, Screen::window);
    ASSERT_TRUE(unopened) << unopened.error();
    serverFolder = (*unopened)->platform().files.folder(Folder::documents) + "/local_server";
  }
  std::filesystem::remove_all(serverFolder);
  std::ofstream(serverFolder) << "a file where the server's folder belongs";
  Result<std::unique_ptr<App>> app = App::create({.dataDir = data_.path()}, Screen::window);
  ASSERT_TRUE(app) << app.error();
  Result<> played = (*app)->runWindow([] { return false; });
  ASSERT_FALSE(played);
  EXPECT_EQ(played.error().rfind("the local server: ", 0), 0U) << played.error();
}

}  // namespace
}  // namespace hm
