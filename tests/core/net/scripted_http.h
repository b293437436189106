// An HTTP client for tests: it records every request and answers each from a script on the next poll, so a test
// can play a dead network, a server that always says "error", or maintenance replies arriving together.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"

namespace hm::test {

class ScriptedHttp : public HttpClient {
 public:
  explicit ScriptedHttp(const Lifetimes& lifetimes) : HttpClient(lifetimes) {}

  // What the server answers; a plain "OK" with status 200 unless a test says otherwise.
  std::function<HttpReply(const HttpRequest&)> answer = [](const HttpRequest&) {
    return HttpReply{.status = 200, .body = "OK"};
  };
  std::vector<HttpRequest> sent;

  static HttpReply reply(std::string body) { return {.status = 200, .body = std::move(body)}; }
  static HttpReply deadNetwork() { return {.error = "no route", .networkFailure = true}; }

  void poll() override {
    std::vector<Waiting> due = std::move(waiting_);
    waiting_.clear();
    for (Waiting& request : due) request.deliver(answer(request.request));
  }
  // Polls until nothing is out: resends and follow-up requests too.
  void settle(int most = 100) {
    for (int round = 0; round < most && !waiting_.empty(); ++round) poll();
  }
  void cancel(RequestId id) override {
    std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
  }
  std::size_t pending() const override { return waiting_.size(); }

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override {
    sent.push_back(request);
    waiting_.push_back({id, std::move(request), std::move(deliver)});
  }

 private:
  struct Waiting {
    RequestId id;
    HttpRequest request;
    ReplyCallback deliver;
  };
  std::vector<Waiting> waiting_;
};

}  // namespace hm::test
