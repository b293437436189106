// The game's requests as the driver sees them: each is recorded with its reply, and a script may answer the next
// request to a server script itself or make its next sends fail. Whatever is not scripted goes on to the real
// transport (the local server in-process, or the network).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http.h"

namespace hm {

struct WatchedRequest {
  std::string script;
  std::string payload;  // the request payload as the game wrote it, before the wire's encoding
  std::optional<std::string> reply;
};

class WatchedHttp final : public HttpClient {
 public:
  WatchedHttp(const Lifetimes& lifetimes, std::unique_ptr<HttpClient> inner)
      : HttpClient(lifetimes), inner_(std::move(inner)) {}

  // The next request to `script` ("*" for any) gets `text`.
  void scriptReply(std::string script, std::string text) { replies_.push_back({std::move(script), std::move(text)}); }
  // The next `sends` sends to `script` ("*" for any) fail as a dead network would.
  void scriptFailure(std::string script, int sends) { failures_.push_back({std::move(script), sends}); }
  // Only the driver keeps a record, so a long game in a window does not.
  bool recording = false;

  // What a fault driver does to one send, asked of `meddle` as each send starts.
  struct Meddling {
    enum class Kind {
      none,    // goes on as usual
      fail,    // fails as a dead network would
      answer,  // gets `text` in place of the server's reply
      alter,   // the server answers, and the game gets `alter` of its reply
      hold,    // the server answers, and the game gets the reply only at `release`
    } kind = Kind::none;
    std::string text;
    std::function<std::string(const std::string&)> alter;
  };
  std::function<Meddling(const std::string& script)> meddle;
  // The held replies are delivered at the next poll.
  void release();
  std::size_t held() const { return held_.size(); }
  // What was sent since the last call, in order.
  std::vector<WatchedRequest> takeRecord() {
    taken_ += record_.size();
    return std::exchange(record_, {});
  }

  void poll() override;
  void cancel(RequestId id) override;
  std::size_t pending() const override { return due_.size() + held_.size() + forwarded_.size(); }

  HttpClient& inner() { return *inner_; }

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override;

 private:
  struct Rule {
    std::string script;
    std::string text;
  };
  struct Failure {
    std::string script;
    int sends = 0;
  };
  struct Due {
    RequestId id;
    HttpReply reply;
    ReplyCallback deliver;
  };
  struct Forwarded {
    RequestId id;
    RequestId innerId;
  };

  std::unique_ptr<HttpClient> inner_;
  std::vector<Rule> replies_;
  std::vector<Failure> failures_;
  std::vector<WatchedRequest> record_;
  std::uint64_t recorded_ = 0;  // requests ever recorded
  std::uint64_t taken_ = 0;     // of which handed out by takeRecord
  std::vector<Due> due_;
  std::vector<Due> held_;
  std::vector<Forwarded> forwarded_;
};

// "getPlayerData.php" for ".../hmrphp/getPlayerData.php?x".
std::string scriptOfUrl(std::string_view url);
// The payload a game body carries: the name of its one field, decoded; other bodies as they are.
std::string payloadOfBody(std::string_view body);

}  // namespace hm
