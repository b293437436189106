// The HTTP client of the game: libcurl's multi interface, moved on once a frame, so a frame never waits for the
// network. https addresses have their certificates checked against the system's authorities. The library is loaded
// when the first request is sent; where it cannot be, every request fails with a reply that says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace hm {

class CurlHttpClient final : public HttpClient {
 public:
  // The library's names, tried in turn: the two builds of libcurl that Debian ships.
  explicit CurlHttpClient(const Lifetimes& lifetimes,
                          std::vector<std::string> libraryNames = {"libcurl.so.4", "libcurl-gnutls.so.4"});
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
