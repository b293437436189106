// What a reply handler hears of one exchange with a server. Kept apart from the request layer so that a table, a
// scene or a test that only takes replies does not rebuild when the way requests are sent changes.
#pragma once

#include <functional>
#include <string>

namespace hm {

// What a request's callback gets.
struct ReplyEvent {
  // Nothing usable came: the network failed on every send.
  bool isError = false;
  // The HTTP status, 0 when no reply came.
  int status = 0;
  std::string response;

  // A reply came and the server meant it (a 2xx status). An error status or a cut transfer is a failure even when
  // it brought a body.
  bool arrived() const { return !isError && status >= 200 && status < 300; }
};

using ReplyHandler = std::function<void(const ReplyEvent& event)>;

}  // namespace hm
