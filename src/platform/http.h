// Requests to a server, as the game sees them: a request goes out, and on some later frame its reply comes back to a
// callback. The curl client (http_curl.h) speaks real HTTP; tests put an in-process server behind the same interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lifetime.h"

namespace hm {

enum class HttpMethod { get, post };

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::get;
  std::string url;
  std::vector<HttpHeader> headers;
  // A POST's body as sent, such as a form: "aid=12&name=..." with a matching Content-Type header.
  std::string body;
  // Seconds. 0 leaves the wait unbounded.
  double connectTimeout = 10;
  double totalTimeout = 30;
  // When set, a successful reply's body is written to this file instead of `HttpReply::body`. The file appears only
  // whole, and only for a 2xx status: a failed or cut transfer leaves what was there before.
  std::string destination;
};

struct HttpReply {
  // 0 when no reply came.
  int status = 0;
  std::string body;
  // Why the request failed, for the log; empty when a reply came.
  std::string error;
  // True when the server was not reached or the transfer broke off (time-out, refused, cut), as opposed to a reply
  // with an error status.
  bool networkFailure = false;
  // True when a download came but the device could not keep it at its destination (a full or refusing disk): asking
  // again cannot help.
  bool notKept = false;
};

using RequestId = std::uint64_t;
using ReplyCallback = std::function<void(HttpReply reply)>;

class HttpClient {
 public:
  explicit HttpClient(const Lifetimes& lifetimes) : lifetimes_(lifetimes) {}
  virtual ~HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Never waits. The callback runs from a later poll(), once, unless the request is cancelled or its lifetime has
  // ended by then; the request itself runs on either way.
  RequestId send(HttpRequest request, ReplyCallback onReply, LifetimeId lifetime = kGameLifetime) {
    const RequestId id = ++lastId_;
    start(id, std::move(request), [this, lifetime, onReply = std::move(onReply)](HttpReply reply) {
      if (lifetimes_.alive(lifetime) && onReply) onReply(std::move(reply));
    });
    return id;
  }

  // Once a frame: moves the transfers on without waiting and delivers the replies that are complete.
  virtual void poll() = 0;
  // The request's callback never runs; a download leaves no file. Unknown or finished ids are ignored.
  virtual void cancel(RequestId id) = 0;
  // Requests sent and not yet delivered or cancelled.
  virtual std::size_t pending() const = 0;
  // The driver holds its clock while this is true, so a headless run waits for real replies.
  bool anyOut() const { return pending() > 0; }

 protected:
  // What an implementation provides: begin the request, and call `deliver` from a later poll() unless cancelled.
  virtual void start(RequestId id, HttpRequest request, ReplyCallback deliver) = 0;

 private:
  const Lifetimes& lifetimes_;
  RequestId lastId_ = 0;
};

}  // namespace hm
