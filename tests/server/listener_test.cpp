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

  server->stop();
  EXPECT_EQ(server->port(), 0);
  EXPECT_FALSE(client.Post("/hmrphp/login.php", body(payload, kDevice), "application/x-www-form-urlencoded"));
}

}  // namespace
}  // namespace hm::server
