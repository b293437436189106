#include "server/local_server.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "base/file_io.h"
#include "base/install.h"
#include "base/numbers.h"
#include "server/clock.h"
#include "server/downloads.h"
#include "server/exchange.h"
#include "server/fights.h"
#include "server/masters/master_build.h"
#include "server/rules/ranking_order.h"
#include "server/scripts/standings.h"
#include "server/seed/seed.h"
#include "server/store.h"
#include "server/world.h"

namespace hm::server {

class LocalServer::Impl {
 public:
  Impl(World world, std::unique_ptr<SQLite::Database> db, LaterDownloads downloads, ServerClock::Start start,
       std::string charaFolder)
      : world_(std::move(world)),
        db_(std::move(db)),
        downloads_(std::move(downloads)),
        clock_(start),
        fights_(std::move(charaFolder)) {}

  std::string handle(std::string_view script, std::string_view body);
  void serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& content);

  World world_;
  std::unique_ptr<SQLite::Database> db_;
  LaterDownloads downloads_;
  ServerClock clock_;
  bool clockByPost_ = false;
  Fights fights_;
  RankingOrder rankings_;
  std::mutex mutex_;  // one request at a time: each is one transaction on the one connection
  std::string host_ = "127.0.0.1";
  httplib::Server http_;
  std::thread listener_;
  int port_ = 0;
};

namespace {

constexpr std::string_view kError = "error";

Result<Request> decodeBody(std::string_view script, std::string_view body) {
  // The statement script takes an ordinary form; its device id comes as the field `val`.
  if (script != "dbiosql.php") return decodeGameBody(body);
  auto fields = decodeForm(body);
  if (!fields) return fields.failure();
  std::string device;
  for (const auto& [name, value] : *fields) {
    if (name == "val") device = value;
  }
  return Request(std::move(device), std::move(*fields));
}

}  // namespace

std::string LocalServer::Impl::handle(std::string_view script, std::string_view body) {
  const Script run = findScript(script);
  if (!run || body.size() > kMaxBodyBytes) return std::string(kError);
  auto request = decodeBody(script, body);
  if (!request) return std::string(kError);

  std::lock_guard lock(mutex_);
  const std::uint64_t rankingChanges = rankings_.changes();
  try {
    const Downloads& downloads = downloads_.get();
    SQLite::Transaction transaction(*db_);
    Exchange exchange{*request, *db_, world_, downloads, clock_.now(), host_, &fights_, &rankings_};
    Reply reply = run(exchange);
    // A refusal changes nothing: the transaction rolls back as it goes out of scope, and the rankings' order, if it
    // followed what the request wrote, is read again from the table. Refusals are common (any player can send one)
    // and most never read a ranking, so an order they left alone is kept.
    if (!reply || *reply == kError) {
      if (rankings_.changes() != rankingChanges) rankings_.invalidate();
      return std::string(kError);
    }
    transaction.commit();
    return std::move(*reply);
  } catch (const std::exception&) {
    if (rankings_.changes() != rankingChanges) rankings_.invalidate();
    return std::string(kError);
  }
}

void LocalServer::Impl::serve(const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& content) {
  const std::string_view path = request.path;
  const std::string script(path.substr(path.rfind('/') + 1));
  // The body is read here rather than by the transport: it parses every form body itself and refuses one past 8 KiB,
  // a quarter of what a replay of a guild war takes. The one limit is the protocol's, over the wire and in-process.
  std::string body;
  bool tooLong = false;
  content([&](const char* data, std::size_t length) {
    if (body.size() + length > kMaxBodyBytes) {
      tooLong = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  response.set_content(tooLong ? std::string(kError) : handle(script, body), "text/plain; charset=utf-8");
}

Result<std::unique_ptr<LocalServer>> LocalServer::open(ServerOptions options) {
  auto world = loadWorld();
  if (!world) return world.failure();
  if (options.dataFolder.empty()) return Failure{"the server needs a data folder"};
  if (auto made = makeFolders(options.dataFolder); !made) return made.failure();
  const std::string madeFolder = options.dataFolder + "/files";
  // The master databases are files of their own and the state is a database of its own, so on a first start the
  // masters are made while the world is seeded. Both only read the world. Where no thread can be had, the masters are
  // made when waited for.
  std::future<Result<>> masters = std::async(std::launch::async | std::launch::deferred,
                                             [&world, &madeFolder] { return updateMasters(*world, madeFolder); });
  auto db = openState(options.dataFolder + "/state.sqlite");
  if (!db) return db.failure();
  const std::int64_t seededAt = ServerClock(options.clockStart).now();
  if (auto seeded = seedState(**db, *world, seededAt); !seeded) return seeded.failure();
  try {
    scripts::makeStandings(**db, *world);
  } catch (const std::exception& error) {
    return Failure{std::string("cannot keep the rankings: ") + error.what()};
  }
  if (auto built = masters.get(); !built) return built.failure();
  const std::string assets = options.assetFolder.empty() ? install::downloadFolder() : options.assetFolder;
  LaterDownloads downloads(madeFolder, assets, world->file("downloads"));
  std::string chara = options.charaFolder.empty() ? install::resourceFolder() + "/data" : options.charaFolder;
  auto impl = std::make_unique<Impl>(std::move(*world), std::move(*db), std::move(downloads), options.clockStart,
                                     std::move(chara));
  impl->clockByPost_ = options.clockByPost && options.clockStart.has_value();
  return std::unique_ptr<LocalServer>(new LocalServer(std::move(impl)));
}

LocalServer::LocalServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalServer::~LocalServer() { stop(); }

Result<int> LocalServer::start(int port) {
  if (impl_->port_ != 0) return impl_->port_;
  auto& http = impl_->http_;
  http.set_payload_max_length(kMaxBodyBytes);
  // A reply goes out in more than one write; held back for the game's delayed acknowledgement, each request over
  // loopback took some 60 ms instead of a fraction of one.
  http.set_tcp_nodelay(true);
  if (impl_->clockByPost_) {
    // Before the scripts' route, which takes every other post; both read their bodies themselves.
    http.Post("/harrowmere/clock",
              [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& content) {
                std::string body;
                content([&](const char* data, std::size_t length) {
                  body.append(data, length);
                  return body.size() <= 32;
                });
                const std::optional<std::int64_t> seconds = toInt64(body);
                if (!seconds || *seconds < 0) {
                  response.status = 400;
                  return;
                }
                impl_->clock_.advance(*seconds);
                response.set_content(std::to_string(impl_->clock_.now()), "text/plain");
              });
  }
  http.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& content) { impl_->serve(request, response, content); });
  http.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
    auto bytes = download(request.get_param_value("path"));
    if (!bytes) {
      response.status = 404;
      return;
    }
    response.set_content(*bytes, "application/octet-stream");
  });
  // What the transport itself refuses (a body beyond the limit, a broken request line) reaches no script; the game
  // reads refusals from the text, so a refused post says "error" as a script's refusal does, with the status of an
  // answer: in-process the same body is answered so, and the game would otherwise take it for a network failure.
  http.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST") return;
    response.status = 200;
    response.set_content(std::string(kError), "text/plain; charset=utf-8");
  });
  const int bound = port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) return Failure{fmt::format("cannot listen on port {}", port)};
  impl_->port_ = bound;
  impl_->host_ = fmt::format("127.0.0.1:{}", bound);
  auto ended = std::make_shared<std::atomic<bool>>(false);
  impl_->listener_ = std::thread([&http, ended] {
    http.listen_after_bind();
    *ended = true;
  });
  // A stop only ends a server that has begun to listen: one stopped before would listen for ever, and stop() would
  // wait for it, so the port is given once it listens.
  while (!http.is_running() && !*ended) std::this_thread::yield();
  return bound;
}

void LocalServer::stop() {
  if (impl_->port_ == 0) return;
  impl_->http_.stop();
  if (impl_->listener_.joinable()) impl_->listener_.join();
  impl_->port_ = 0;
}

int LocalServer::port() const { return impl_->port_; }

std::string LocalServer::handle(std::string_view script, std::string_view body) { return impl_->handle(script, body); }

Result<std::string> LocalServer::download(std::string_view path) {
  try {
    return impl_->downloads_.get().read(path);
  } catch (const std::exception& error) {
    return Failure{std::string("the download folder cannot be listed: ") + error.what()};
  }
}

std::string LocalServer::veteranDevice() const { return server::veteranDevice(impl_->world_); }

std::int64_t LocalServer::now() const { return impl_->clock_.now(); }

void LocalServer::advanceClock(std::int64_t seconds) { impl_->clock_.advance(seconds); }

}  // namespace hm::server
