// Requests answered by the local server inside the game's own process: each request is handed to its script on the
// frame after it was sent, as a real server's reply would come later. Tests and the driver run the game on it, and
// the driver scripts replies and failures through `intercept`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace hm::server {
class LocalServer;
}

namespace hm {

class LocalTransport : public HttpClient {
 public:
  LocalTransport(const Lifetimes& lifetimes, server::LocalServer& server) : HttpClient(lifetimes), server_(server) {}

  // Sees each request before the server does; a reply given here is delivered in its place.
  std::function<std::optional<HttpReply>(std::string_view script, const HttpRequest& request)> intercept;

  // Answers every request that was sent before this call, in the order sent. Requests sent by their callbacks
  // wait for the next poll.
  void poll() override;
  void cancel(RequestId id) override;
  std::size_t pending() const override { return waiting_.size(); }

  // The file name an address ends with: "login.php" for ".../hmrphp/login.php?x".
  static std::string scriptOf(std::string_view url);

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override;

 private:
  struct Waiting {
    RequestId id;
    HttpRequest request;
    ReplyCallback deliver;
  };
  HttpReply answer(const HttpRequest& request);

  server::LocalServer& server_;
  std::vector<Waiting> waiting_;
};

}  // namespace hm
