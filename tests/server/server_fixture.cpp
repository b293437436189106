#include "server_fixture.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include "base/strings.h"

namespace hm::server {

std::string escape(std::string_view text) {
  std::string out;
  for (const char c : replaceAll(text, "\n", "\r\n")) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (plain) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return out;
}

std::string body(std::string_view payload, std::string_view device) {
  return device.empty() ? escape(payload) : escape(payload) + "=" + std::string(device);
}

void ServerTest::reopen() {
  server.reset();
  auto opened = LocalServer::open(
      {.dataFolder = folder.path() + "/data", .assetFolder = folder.path() + "/assets", .clockStart = kStart});
  ASSERT_TRUE(opened) << opened.error();
  server = std::move(*opened);
}

int ServerTest::signUp(std::string_view device) {
  const std::string values = escape(fmt::format(R"({{"oudid":"{}"}})", device));
  EXPECT_EQ(
      ask("dbio.php", "findCase@save&table@ids&key@" + escape(R"({"id":""})") + "&values@" + values + "&autoTime@false",
          device),
      "INSERT");
  const Json row = askJson(
      "dbio.php", "type@first&findCase@load&table@ids&key@" + values + "&limit@1&offset@0&order@id ASC", device);
  return row["id"].integer(0);
}

Json ServerTest::askJson(std::string_view script, std::string_view payload, std::string_view device) {
  const std::string reply = ask(script, payload, device);
  auto parsed = Json::parse(reply);
  EXPECT_TRUE(parsed) << script << " " << payload << " answered " << reply;
  return parsed ? *parsed : Json();
}

void ServerTest::exec(const std::string& sql) {
  SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
  state.exec(sql);
}

}  // namespace hm::server
