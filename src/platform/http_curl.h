// The HTTP client of the game: libcurl's multi interface, moved on once a frame, so a frame never waits for the
// network. https addresses have their certificates checked against the system's authorities.
#pragma once

#include <memory>

#include "platform/http.h"

namespace hm {

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(const Lifetimes& lifetimes);
  ~CurlHttpClient() override;

  void poll() override;
  void cancel(RequestId id) override;
  std::size_t pending() const override;

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hm
