// A local server in a temporary folder with a clock that stands still, and requests written as the game writes them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/json.h"
#include "server/local_server.h"

namespace hm::server {

inline constexpr std::int64_t kStart = 1'700'000'000;

// What the game does to a payload and to outside text in it: every byte but letters, digits and the space as
// "%XX", then spaces as "+".
std::string escape(std::string_view text);
// A game body: the escaped payload as the field name, the device id as its value.
std::string body(std::string_view payload, std::string_view device);

class ServerTest : public testing::Test {
 protected:
  void SetUp() override { reopen(); }
  void reopen();

  std::string ask(std::string_view script, std::string_view payload, std::string_view device = kDevice) {
    return server->handle(script, body(payload, device));
  }
  // Makes the device's account and gives its id.
  int signUp(std::string_view device = kDevice);
  Json askJson(std::string_view script, std::string_view payload, std::string_view device = kDevice);
  // Runs a statement on the server's own database, for what a test gives an account beyond play.
  void exec(const std::string& sql);

  static constexpr std::string_view kDevice = "0F1E2D3C-AAAA-4BBB-8CCC-112233445566-1700000000";
  static constexpr std::string_view kOtherDevice = "99999999-AAAA-4BBB-8CCC-112233445566-1700000001";
  TemporaryFolder folder;
  std::unique_ptr<LocalServer> server;
};

}  // namespace hm::server
