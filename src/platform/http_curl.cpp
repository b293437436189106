/*
 * Turns each request into a libcurl transfer that moves on only when poll() is called. start()
 * builds a Transfer and hands its easy handle to the shared multi handle; poll() drives them all,
 * and finish() turns each completed one into a reply on the ready queue, from where poll() runs
 * the callbacks. A request refused in start() goes straight onto that queue, so failures reach the
 * caller by the same road. Until its callback is taken out to run, a request sits in running,
 * ready or delivering, which is what pending() counts and cancel() searches.
 */
#include "platform/http_curl.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <type_traits>

#include "base/file_io.h"
#include "base/result.h"

namespace hm {
namespace {

// Rounds to the nearest millisecond: 0.25 becomes 250. Zero, a negative number and NaN all give 0.
long milliseconds(double seconds) { return seconds > 0 ? std::lround(seconds * 1000) : 0; }

// One request on its way: the easy handle and what it writes into.
struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  ReplyCallback deliver;
  std::string body;
  std::string destination;
  std::string draft;  // the download's temporary name beside its destination
  // Below zero means the body is gathered in memory; receive() chooses between the two by this
  // alone.
  int file = -1;
  char error[CURL_ERROR_SIZE] = {};

  // Not copyable, since two owners would free the handle and close the file twice. curl also keeps
  // raw pointers to this object and to its error buffer, so it must stay at one address until the
  // easy handle is gone.
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle goes first, because it still points at the header list, which curl does not
    // copy.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    closeFile();
    // A draft still named here was never renamed into place, so a failed, cancelled or abandoned
    // download leaves nothing behind.
    if (!draft.empty()) ::unlink(draft.c_str());
  }

  void closeFile() {
    if (file >= 0) ::close(file);
    file = -1;
  }
};

// curl's write callback. It must return the full byte count; any other number makes curl end the
// transfer with CURLE_WRITE_ERROR, which finish() reads as a disk that refused the data.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.file < 0) {
    transfer.body.append(data, bytes);
    return bytes;
  }
  // write() may take only part of the data: of 1000 bytes it may accept 600, and the next round
  // then offers the other 400. An interrupted call (EINTR) is simply tried again.
  for (std::size_t done = 0; done < bytes;) {
    const ssize_t written = ::write(transfer.file, data + done, bytes - done);
    if (written < 0 && errno != EINTR) return 0;  // curl then stops with a write error
    if (written > 0) done += written;
  }
  return bytes;
}

HttpReply failed(std::string error) { return {.error = std::move(error), .networkFailure = true}; }

}  // namespace

struct CurlHttpClient::State {
  CURLM* multi = nullptr;
  // Held by pointer, so that moving a transfer out of the map does not change the address curl was
  // given.
  std::map<RequestId, std::unique_ptr<Transfer>> running;
  // Complete and waiting for their callback; `delivering` holds those of the poll now running. A callback may
  // cancel a request that is still in either.
  using Ready = std::deque<std::pair<RequestId, std::pair<ReplyCallback, HttpReply>>>;
  Ready ready;
  Ready delivering;

  void finish(RequestId id, std::unique_ptr<Transfer> transfer, CURLcode code);
};

// Each client pairs one global init with one global cleanup in its destructor. If no multi handle
// can be made the client still works as an object, and start() answers each request with a
// failure.
CurlHttpClient::CurlHttpClient(const Lifetimes& lifetimes) : HttpClient(lifetimes), state_(std::make_unique<State>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  state_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Handles must leave the multi handle before they are cleaned up, and the multi handle must go
  // before curl's global state. Callbacks still waiting are dropped without being run.
  for (auto& [id, transfer] : state_->running) curl_multi_remove_handle(state_->multi, transfer->easy);
  state_->running.clear();
  if (state_->multi) curl_multi_cleanup(state_->multi);
  curl_global_cleanup();
}

void CurlHttpClient::start(RequestId id, HttpRequest request, ReplyCallback deliver) {
  if (!state_->multi) {
    state_->ready.push_back({id, {std::move(deliver), failed("the HTTP library could not start")}});
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->deliver = std::move(deliver);
  // Queues the failure instead of calling back at once, so a callback never runs inside send(),
  // before the caller has its id. It takes the callback out of `transfer`, so it can be used only
  // while `transfer` is still owned here.
  const auto refuse = [&](std::string why) {
    state_->ready.push_back({id, {std::move(transfer->deliver), failed(std::move(why))}});
  };

  if (!request.destination.empty()) {
    transfer->destination = request.destination;
    if (const auto folder = std::filesystem::path(request.destination).parent_path(); !folder.empty()) {
      if (auto made = makeFolders(folder); !made) return refuse(made.error());
    }
    // For a destination a/b.png, process 4711 and request 7 this gives a/b.png.4711.7.part. Being
    // in the same folder, it can be renamed over the destination in one step; the process and
    // request numbers keep simultaneous downloads of one file apart.
    transfer->draft = fmt::format("{}.{}.{}.part", request.destination, ::getpid(), id);
    transfer->file = ::open(transfer->draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (transfer->file < 0) {
      // Nothing was opened, so the destructor must not unlink that name.
      transfer->draft.clear();
      HttpReply reply =
          failed(fmt::format("cannot write {}: {}", request.destination, std::generic_category().message(errno)));
      reply.notKept = true;
      state_->ready.push_back({id, {std::move(transfer->deliver), std::move(reply)}});
      return;
    }
  }

  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) return refuse("cannot start a request");
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // The id itself travels in the pointer's bits and nothing is ever read through it; poll() casts
  // it back to find the transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(id));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Signals would reach the game's own threads; the threaded resolver keeps time-outs without them.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.totalTimeout));
  // Both the first address and any redirect must be http or https; another scheme fails the
  // request.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // The requests carry the player's account: an https server must prove, by the system's authorities, that it is the
  // host it claims to be. These are curl's defaults, stated so that nobody turns them off by accident.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (request.method == HttpMethod::post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and without it
    // would stop at the first zero byte. The copy is needed because `request` is gone once start()
    // returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // Waiting for "100 Continue" before a larger body costs a round trip for nothing.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  for (const HttpHeader& header : request.headers) {
    transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", header.name, header.value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  // Nothing is sent yet; the transfer first moves in the next poll().
  if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) return refuse("cannot start a request");
  state_->running.emplace(id, std::move(transfer));
}

// Takes the transfer over, so its handle, headers and any leftover draft are released on return,
// after the reply has been queued.
void CurlHttpClient::State::finish(RequestId id, std::unique_ptr<Transfer> transfer, CURLcode code) {
  curl_multi_remove_handle(multi, transfer->easy);
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  HttpReply reply;
  if (code != CURLE_OK) {
    reply = failed(transfer->error[0] ? transfer->error : curl_easy_strerror(code));
    // A write error while a draft exists means receive() could not store the data.
    reply.notKept = code == CURLE_WRITE_ERROR && !transfer->draft.empty();
  } else {
    // An error status is still a reply. A download answered with 404 gets status 404 and an empty
    // body here, since what came was written to the draft.
    reply.status = static_cast<int>(status);
    reply.body = std::move(transfer->body);
  }
  if (!transfer->draft.empty()) {
    transfer->closeFile();
    // Only a whole, successful download takes the destination's place; the draft is removed in every other case.
    if (code == CURLE_OK && status >= 200 && status < 300) {
      if (::rename(transfer->draft.c_str(), transfer->destination.c_str()) == 0) {
        transfer->draft.clear();
      } else {
        // The server's 2xx status stays in the reply, so only the error and the two flags tell
        // that the file is not there.
        reply.error = fmt::format("cannot write {}: {}", transfer->destination, std::generic_category().message(errno));
        reply.networkFailure = true;
        reply.notKept = true;
      }
    }
  }
  ready.push_back({id, {std::move(transfer->deliver), std::move(reply)}});
}

void CurlHttpClient::poll() {
  int stillRunning = 0;
  int left = 0;
  if (state_->multi) curl_multi_perform(state_->multi, &stillRunning);
  // Without a multi handle the loop is skipped, but the failures queued by start() are still
  // delivered below.
  while (CURLMsg* message = state_->multi ? curl_multi_info_read(state_->multi, &left) : nullptr) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    const auto id = reinterpret_cast<RequestId>(privateData);
    const auto found = state_->running.find(id);
    if (found == state_->running.end()) continue;
    auto transfer = std::move(found->second);
    state_->running.erase(found);
    // The result is passed by value because finish() removes the handle, after which curl's
    // message may no longer be read.
    state_->finish(id, std::move(transfer), message->data.result);
  }
  // Only what was ready when this poll began: replies to requests sent from these callbacks come on a later frame.
  std::move(state_->ready.begin(), state_->ready.end(), std::back_inserter(state_->delivering));
  state_->ready.clear();
  while (!state_->delivering.empty()) {
    // The entry is taken off the queue before its callback runs, and the front is looked up afresh
    // each round, so a callback may cancel other requests, or send new ones, without upsetting
    // this loop.
    auto [callback, reply] = std::move(state_->delivering.front().second);
    state_->delivering.pop_front();
    if (callback) callback(std::move(reply));
  }
}

void CurlHttpClient::cancel(RequestId id) {
  if (const auto found = state_->running.find(id); found != state_->running.end()) {
    curl_multi_remove_handle(state_->multi, found->second->easy);
    // Destroying the transfer also closes and unlinks its draft.
    state_->running.erase(found);
  }
  const auto sameId = [id](const auto& entry) { return entry.first == id; };
  std::erase_if(state_->ready, sameId);
  std::erase_if(state_->delivering, sameId);
}

std::size_t CurlHttpClient::pending() const {
  return state_->running.size() + state_->ready.size() + state_->delivering.size();
}

}  // namespace hm
