#include "platform/http_curl.h"

#include <curl/curl.h>
#include <dlfcn.h>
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

long milliseconds(double seconds) { return seconds > 0 ? std::lround(seconds * 1000) : 0; }

// libcurl's functions, from the library loaded when the first request is sent. Linked to the program, it and the
// libraries it draws in (TLS, Kerberos, LDAP and some twenty more) would be loaded, and the symbols of all of them
// looked up, before the first frame, which needs none of them.
struct CurlLibrary {
  void* handle = nullptr;
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;

  // Once loaded the library stays, as a linked one would: what it and the TLS library keep for the whole process
  // must not be unmapped from under them.

  // The first of `names` that loads and has every function; the failure names them all.
  static Result<std::unique_ptr<CurlLibrary>> load(const std::vector<std::string>& names) {
    std::string why;
    for (const std::string& name : names) {
      auto library = std::make_unique<CurlLibrary>();
      library->handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!library->handle) {
        const char* error = dlerror();
        why += fmt::format("{}{}", why.empty() ? "" : "; ", error ? error : name);
        continue;
      }
      const auto bind = [&library, &why, &name](auto& function, const char* symbol) {
        if (void* found = dlsym(library->handle, symbol)) {
          function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(found);
          return true;
        }
        why += fmt::format("{}{} has no {}", why.empty() ? "" : "; ", name, symbol);
        return false;
      };
      CurlLibrary& c = *library;
      if (bind(c.global_init, "curl_global_init") && bind(c.global_cleanup, "curl_global_cleanup") &&
          bind(c.multi_init, "curl_multi_init") && bind(c.multi_cleanup, "curl_multi_cleanup") &&
          bind(c.multi_add_handle, "curl_multi_add_handle") &&
          bind(c.multi_remove_handle, "curl_multi_remove_handle") && bind(c.multi_perform, "curl_multi_perform") &&
          bind(c.multi_info_read, "curl_multi_info_read") && bind(c.easy_init, "curl_easy_init") &&
          bind(c.easy_cleanup, "curl_easy_cleanup") && bind(c.easy_setopt, "curl_easy_setopt") &&
          bind(c.easy_getinfo, "curl_easy_getinfo") && bind(c.easy_strerror, "curl_easy_strerror") &&
          bind(c.slist_append, "curl_slist_append") && bind(c.slist_free_all, "curl_slist_free_all")) {
        return library;
      }
    }
    return Failure{"cannot load the HTTP library: " + why};
  }
};

// One request on its way: the easy handle and what it writes into.
struct Transfer {
  const CurlLibrary& curl;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  ReplyCallback deliver;
  std::string body;
  std::string destination;
  std::string draft;  // the download's temporary name beside its destination
  int file = -1;
  char error[CURL_ERROR_SIZE] = {};

  explicit Transfer(const CurlLibrary& library) : curl(library) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl.easy_cleanup(easy);
    curl.slist_free_all(headers);
    closeFile();
    if (!draft.empty()) ::unlink(draft.c_str());
  }

  void closeFile() {
    if (file >= 0) ::close(file);
    file = -1;
  }
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.file < 0) {
    transfer.body.append(data, bytes);
    return bytes;
  }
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
  std::vector<std::string> libraryNames;
  // Loaded at the first request; goes last, after every handle of it.
  std::unique_ptr<CurlLibrary> curl;
  std::optional<std::string> unloadable;
  CURLM* multi = nullptr;
  std::map<RequestId, std::unique_ptr<Transfer>> running;
  // Complete and waiting for their callback; `delivering` holds those of the poll now running. A callback may
  // cancel a request that is still in either.
  using Ready = std::deque<std::pair<RequestId, std::pair<ReplyCallback, HttpReply>>>;
  Ready ready;
  Ready delivering;

  void finish(RequestId id, std::unique_ptr<Transfer> transfer, CURLcode code);

  // The library, loaded at the first call. A failure is said once on the standard error, and every request fails
  // with it.
  Result<> load() {
    if (curl) return {};
    if (unloadable) return Failure{*unloadable};
    Result<std::unique_ptr<CurlLibrary>> loaded = CurlLibrary::load(libraryNames);
    if (!loaded) {
      unloadable = loaded.error();
      std::fprintf(stderr, "%s; no request can reach a server\n", unloadable->c_str());
      return loaded.failure();
    }
    curl = std::move(*loaded);
    curl->global_init(CURL_GLOBAL_DEFAULT);
    multi = curl->multi_init();
    return {};
  }
};

CurlHttpClient::CurlHttpClient(const Lifetimes& lifetimes, std::vector<std::string> libraryNames)
    : HttpClient(lifetimes), state_(std::make_unique<State>()) {
  state_->libraryNames = std::move(libraryNames);
}

CurlHttpClient::~CurlHttpClient() {
  if (!state_->curl) return;
  for (auto& [id, transfer] : state_->running) state_->curl->multi_remove_handle(state_->multi, transfer->easy);
  state_->running.clear();
  state_->curl->multi_cleanup(state_->multi);
  state_->curl->global_cleanup();
}

void CurlHttpClient::start(RequestId id, HttpRequest request, ReplyCallback deliver) {
  if (Result<> loaded = state_->load(); !loaded) {
    state_->ready.push_back({id, {std::move(deliver), failed(loaded.error())}});
    return;
  }
  const CurlLibrary& curl = *state_->curl;
  auto transfer = std::make_unique<Transfer>(curl);
  transfer->deliver = std::move(deliver);
  const auto refuse = [&](std::string why) {
    state_->ready.push_back({id, {std::move(transfer->deliver), failed(std::move(why))}});
  };

  if (!request.destination.empty()) {
    transfer->destination = request.destination;
    if (const auto folder = std::filesystem::path(request.destination).parent_path(); !folder.empty()) {
      if (auto made = makeFolders(folder); !made) return refuse(made.error());
    }
    transfer->draft = fmt::format("{}.{}.{}.part", request.destination, ::getpid(), id);
    transfer->file = ::open(transfer->draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (transfer->file < 0) {
      transfer->draft.clear();
      HttpReply reply =
          failed(fmt::format("cannot write {}: {}", request.destination, std::generic_category().message(errno)));
      reply.notKept = true;
      state_->ready.push_back({id, {std::move(transfer->deliver), std::move(reply)}});
      return;
    }
  }

  CURL* easy = transfer->easy = curl.easy_init();
  if (!easy) return refuse("cannot start a request");
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(id));
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Signals would reach the game's own threads; the threaded resolver keeps time-outs without them.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.totalTimeout));
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // The requests carry the player's account: an https server must prove, by the system's authorities, that it is the
  // host it claims to be. These are curl's defaults, stated so that nobody turns them off by accident.
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (request.method == HttpMethod::post) {
    curl.easy_setopt(easy, CURLOPT_POST, 1L);
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // Waiting for "100 Continue" before a larger body costs a round trip for nothing.
    transfer->headers = curl.slist_append(transfer->headers, "Expect:");
  }
  for (const HttpHeader& header : request.headers) {
    transfer->headers = curl.slist_append(transfer->headers, fmt::format("{}: {}", header.name, header.value).c_str());
  }
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  if (curl.multi_add_handle(state_->multi, easy) != CURLM_OK) return refuse("cannot start a request");
  state_->running.emplace(id, std::move(transfer));
}

void CurlHttpClient::State::finish(RequestId id, std::unique_ptr<Transfer> transfer, CURLcode code) {
  curl->multi_remove_handle(multi, transfer->easy);
  long status = 0;
  curl->easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  HttpReply reply;
  if (code != CURLE_OK) {
    reply = failed(transfer->error[0] ? transfer->error : curl->easy_strerror(code));
    reply.notKept = code == CURLE_WRITE_ERROR && !transfer->draft.empty();
  } else {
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
  const CurlLibrary* curl = state_->curl.get();
  if (curl) curl->multi_perform(state_->multi, &stillRunning);
  while (CURLMsg* message = curl ? curl->multi_info_read(state_->multi, &left) : nullptr) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    const auto id = reinterpret_cast<RequestId>(privateData);
    const auto found = state_->running.find(id);
    if (found == state_->running.end()) continue;
    auto transfer = std::move(found->second);
    state_->running.erase(found);
    state_->finish(id, std::move(transfer), message->data.result);
  }
  // Only what was ready when this poll began: replies to requests sent from these callbacks come on a later frame.
  std::move(state_->ready.begin(), state_->ready.end(), std::back_inserter(state_->delivering));
  state_->ready.clear();
  while (!state_->delivering.empty()) {
    auto [callback, reply] = std::move(state_->delivering.front().second);
    state_->delivering.pop_front();
    if (callback) callback(std::move(reply));
  }
}

void CurlHttpClient::cancel(RequestId id) {
  if (const auto found = state_->running.find(id); found != state_->running.end()) {
    state_->curl->multi_remove_handle(state_->multi, found->second->easy);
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
