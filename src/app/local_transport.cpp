/*
 * Queues each request in start and answers it from poll, where the reply comes from `intercept` if
 * it gives one, else from the local server. A POST runs a server script; other methods are served
 * as downloads. The server is held by reference, so it must outlive the transport.
 */
#include "app/local_transport.h"

#include "base/file_io.h"
#include "server/local_server.h"

namespace hm {
namespace {

// The value of `path=` in a download address, percent-decoded.
std::string downloadPath(std::string_view url) {
  const std::size_t at = url.find("path=");
  if (at == std::string_view::npos) return {};
  std::string path;
  for (std::size_t i = at + 5; i < url.size() && url[i] != '&'; ++i) {
    // A percent sign with fewer than two characters after it is kept as it is.
    if (url[i] == '%' && i + 2 < url.size()) {
      path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      path += url[i] == '+' ? ' ' : url[i];
    }
  }
  return path;
}

}  // namespace

std::string LocalTransport::scriptOf(std::string_view url) {
  // The query goes first, since it may hold slashes: "/a/login.php?next=/b" gives "login.php".
  url = url.substr(0, url.find('?'));
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

void LocalTransport::start(RequestId id, HttpRequest request, ReplyCallback deliver) {
  waiting_.push_back({id, std::move(request), std::move(deliver)});
}

void LocalTransport::cancel(RequestId id) {
  std::erase_if(waiting_, [id](const Waiting& waiting) { return waiting.id == id; });
}

HttpReply LocalTransport::answer(const HttpRequest& request) {
  const std::string script = scriptOf(request.url);
  if (intercept) {
    if (std::optional<HttpReply> scripted = intercept(script, request)) return *std::move(scripted);
  }
  if (request.method == HttpMethod::post) return {.status = 200, .body = server_.handle(script, request.body)};

  Result<std::string> file = server_.download(downloadPath(request.url));
  if (!file) return {.status = 404, .body = file.error()};
  if (request.destination.empty()) return {.status = 200, .body = std::move(*file)};
  if (Result<> written = writeFile(request.destination, *file); !written)
    return {.error = written.error(), .networkFailure = true, .notKept = true};
  return {.status = 200};
}

void LocalTransport::poll() {
  // Emptied before any callback runs, because a callback may send a request, and start would then
  // grow the vector being looped over.
  std::vector<Waiting> due = std::move(waiting_);
  waiting_.clear();
  for (Waiting& waiting : due) waiting.deliver(answer(waiting.request));
}

}  // namespace hm
