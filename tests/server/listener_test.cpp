// The server answers real HTTP on loopback exactly as it answers in-process.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "server_fixture.h"

namespace hm::server {
namespace {

TEST_F(ServerTest, AnswersOverLoopbackAsInProcess) {
  const auto port = server->start(0);
  ASSERT_TRUE(port) << port.error();
  ASSERT_GT(*port, 0);
  EXPECT_EQ(server->port(), *port);

  httplib::Client client("127.0.0.1", *port);
  const std::string payload = "type@0&app@1";
  const auto login = client.Post("/hmrphp/login.php", body(payload, kDevice), "application/x-www-form-urlencoded");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 200);
  EXPECT_EQ(login->body, ask("login.php", payload));
  EXPECT_NE(login->body.find(fmt::format("127.0.0.1:{}", *port)), std::string::npos) << *port << " " << login->body;

  const auto unknown = client.Post("/hmrphp/nothing.php", body(payload, kDevice), "application/x-www-form-urlencoded");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->body, "error");

  // A body beyond what the transport takes never reaches a script, and is still refused in words.
  const auto huge = client.Post("/hmrphp/init.php", std::string(300 * 1024, 'a'), "application/x-www-form-urlencoded");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->body, "error");
  EXPECT_EQ(client.Post("/hmrphp/login.php", body(payload, kDevice), "application/x-www-form-urlencoded")->body,
            login->body);

  server->stop();
  EXPECT_EQ(server->port(), 0);
  EXPECT_FALSE(client.Post("/hmrphp/login.php", body(payload, kDevice), "application/x-www-form-urlencoded"));
}

}  // namespace
}  // namespace hm::server

namespace hm::server {
namespace {

// The game fetches each listed file from the download base followed by its folder and name.
// A server stopped the moment it was started (a game closed while it opened) ends rather than listening for ever.
TEST_F(ServerTest, StopsAtOnceAfterStarting) {
  for (int round = 0; round < 50; ++round) {
    const auto port = server->start(0);
    ASSERT_TRUE(port) << port.error();
    server->stop();
    ASSERT_EQ(server->port(), 0);
  }
}

TEST_F(ServerTest, ServesListedFilesAtTheDownloadBaseAndNothingBeyondIt) {
  ASSERT_TRUE(writeFile(folder.path() + "/assets/image/title/title_1.png", "picture"));
  ASSERT_TRUE(writeFile(folder.path() + "/secret.txt", "secret"));
  reopen();
  const auto port = server->start(0);
  ASSERT_TRUE(port);
  httplib::Client client("127.0.0.1", *port);
  const Json location = askJson("filedl.php", "type@0");
  const std::string base = location["url"].text("");
  const std::string prefix = fmt::format("http://127.0.0.1:{}", *port);
  ASSERT_TRUE(base.starts_with(prefix)) << base;
  const std::string path = base.substr(prefix.size());

  const auto picture = client.Get(path + "image/title/title_1.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body, "picture");
  const auto master = client.Get(path + "localdb/heroMasters");
  ASSERT_TRUE(master);
  EXPECT_EQ(master->body.substr(0, 15), "SQLite format 3");
  for (const char* outside : {"../secret.txt", "..%2Fsecret.txt", "image/..%2F..%2Fsecret.txt", "%2Fetc%2Fpasswd",
                              "../data/state.sqlite", "state.sqlite", ""}) {
    const auto refused = client.Get(path + outside);
    ASSERT_TRUE(refused) << outside;
    EXPECT_EQ(refused->status, 404) << outside;
    EXPECT_EQ(refused->body.find("secret"), std::string::npos) << outside;
  }
  // The asset list comes over the same port as an ordinary form.
  const auto listing = client.Post(
      "/hmrphp/dbiosql.php",
      "sql=loadfiles&args=" + escape(R"({"typeStamps":{"5":"0"},"withMasters":0})") + "&val=" + std::string(kDevice),
      "application/x-www-form-urlencoded");
  ASSERT_TRUE(listing);
  EXPECT_NE(listing->body.find("title_1.png"), std::string::npos) << listing->body.substr(0, 200);
}

}  // namespace
}  // namespace hm::server

namespace hm::server {
namespace {

// A server started for tests with a standing clock takes its moves over HTTP; any other keeps its clock its own.
TEST(ClockByPost, MovesAStandingClockOnlyWhereItWasAskedFor) {
  for (const bool byPost : {true, false}) {
    TemporaryFolder folder;
    auto opened = LocalServer::open({.dataFolder = folder.path() + "/data",
                                     .assetFolder = folder.path() + "/assets",
                                     .clockStart = kStart,
                                     .clockByPost = byPost});
    ASSERT_TRUE(opened) << opened.error();
    LocalServer& server = **opened;
    const auto port = server.start(0);
    ASSERT_TRUE(port) << port.error();
    httplib::Client client("127.0.0.1", *port);
    const auto moved = client.Post("/harrowmere/clock", "3600", "text/plain");
    ASSERT_TRUE(moved);
    EXPECT_EQ(server.now(), byPost ? kStart + 3600 : kStart);
    EXPECT_EQ(client.Post("/harrowmere/clock", "soon", "text/plain")->body, "error");
    EXPECT_EQ(server.now(), byPost ? kStart + 3600 : kStart);
    server.stop();
  }
}

}  // namespace
}  // namespace hm::server
