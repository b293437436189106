// The local server: answers the game's requests from its own state in a data folder. The game starts it in-process
// on a free loopback port, or calls `handle` directly; `harrowmere-server` runs it alone for several games at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace hm::server {

// The number of the one game server the local server lists.
inline constexpr int kLocalServerNo = 1;

struct ServerOptions {
  // Holds the state file and the master databases made from the world. Made when missing.
  std::string dataFolder;
  // The pictures and sounds on offer; empty means the build's share/server.
  std::string assetFolder;
  // The characters' data (chara/) for the fights the server runs itself; empty means the build's share/game/data.
  std::string charaFolder;
  // A clock that stands at this Unix time until moved on; none follows the system's clock.
  std::optional<std::int64_t> clockStart;
  // For a server that tests play against over HTTP: with a standing clock, a post to /harrowmere/clock whose body is
  // a number of seconds moves it on, as a headless game moves its in-process server's.
  bool clockByPost = false;
};

class LocalServer {
 public:
  // Reads the world, opens the state and brings the master databases up to date.
  static Result<std::unique_ptr<LocalServer>> open(ServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Listens on 127.0.0.1; port 0 takes a free one. Gives the port.
  Result<int> start(int port = 0);
  void stop();
  // The port it listens on, 0 when it does not.
  int port() const;

  // Answers one request to a script ("login.php", "dbiosql.php" ...) with the body the game would post.
  std::string handle(std::string_view script, std::string_view body);
  // A downloadable file by its path relative to the download folder, as the download address names it.
  Result<std::string> download(std::string_view path);

  // The device id of the prepared late-game account: a game that presents it plays that account.
  std::string veteranDevice() const;

  std::int64_t now() const;
  void advanceClock(std::int64_t seconds);

  class Impl;

 private:
  explicit LocalServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm::server
