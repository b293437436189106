// A download pass against the local server in-process: requests are answered on the next poll, so replies arrive on a
// later frame as they would over the network, and any GET may be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/random.h"
#include "core/store/asset_download.h"
#include "platform/alert.h"
#include "platform/device.h"
#include "platform/fake_resources.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/tween.h"
#include "server/local_server.h"

namespace hm::testing {

// Hands POSTs to the server's scripts and GETs of "...?path=" to its downloads.
class LocalServerTransport final : public HttpClient {
 public:
  LocalServerTransport(const Lifetimes& lifetimes, server::LocalServer& server)
      : HttpClient(lifetimes), server_(server) {}

  // Returns a reply to use instead of the server's for a GET, or nothing to let it through.
  std::function<std::optional<HttpReply>(const HttpRequest&)> fault;
  std::vector<std::string> gets;  // every file address asked for
  std::size_t mostGetsOut = 0;

  void poll() override {
    std::deque<Out> due = std::move(out_);
    out_.clear();
    for (Out& request : due) {
      if (request.cancelled) continue;
      request.deliver(answer(request.request));
    }
  }
  void cancel(RequestId id) override {
    for (Out& request : out_) request.cancelled = request.cancelled || request.id == id;
  }
  std::size_t pending() const override { return out_.size(); }

 protected:
  void start(RequestId id, HttpRequest request, ReplyCallback deliver) override {
    if (request.method == HttpMethod::get) gets.push_back(request.url);
    out_.push_back({id, std::move(request), std::move(deliver)});
    std::size_t getsOut = 0;
    for (const Out& waiting : out_) getsOut += waiting.request.method == HttpMethod::get && !waiting.cancelled;
    mostGetsOut = std::max(mostGetsOut, getsOut);
  }

 private:
  struct Out {
    RequestId id;
    HttpRequest request;
    ReplyCallback deliver;
    bool cancelled = false;
  };

  HttpReply answer(const HttpRequest& request) {
    if (request.method == HttpMethod::post) {
      const std::string script = request.url.substr(request.url.rfind('/') + 1);
      return {.status = 200, .body = server_.handle(script, request.body)};
    }
    if (fault) {
      if (auto faulty = fault(request)) return *faulty;
    }
    const auto at = request.url.find("path=");
    if (at == std::string::npos) return {.status = 404};
    std::string path = request.url.substr(at + 5);
    path = path.substr(0, path.find("&token="));
    const auto bytes = server_.download(path);
    if (!bytes) return {.status = 404};
    if (request.destination.empty()) return {.status = 200, .body = *bytes};
    EXPECT_TRUE(writeFile(request.destination, *bytes));
    return {.status = 200};
  }

  server::LocalServer& server_;
  std::deque<Out> out_;
};

inline std::string formEncoded(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

class DownloadFixture : public ::testing::Test {
 protected:
  DownloadFixture() {
    for (int i = 0; i < 24; ++i) putAsset(fmt::format("image/document/tips/tip{}.png", i));
    putAsset("image/ui/MISSION.png");
    putAsset("image/ui/frame.png");
    putAsset("sound/click.wav");
    putAsset("bgm/harbour.wav");
    server_ = std::move(*server::LocalServer::open(
        {.dataFolder = serverData_.path(), .assetFolder = assets_.path(), .clockStart = 1'800'000'000}));
    transport_ = std::make_unique<LocalServerTransport>(lifetimes_, *server_);
    download_ = std::make_unique<AssetDownload>(services());
  }

  void putAsset(const std::string& path) { ASSERT_TRUE(writeFile(assets_.path() + "/" + path, "bytes of " + path)); }

  DownloadServices services() {
    return {
        .kit = kit_,
        .keys = {.read = [this](std::string_view key) -> std::optional<std::string> {
                   const auto found = keys_.find(std::string(key));
                   if (found == keys_.end()) return std::nullopt;
                   return found->second;
                 },
                 .write = [this](std::string_view key, std::string_view text) { keys_[std::string(key)] = text; }},
        .files = files_,
        .http = *transport_,
        .alerts = alerts_,
        .device = device_,
        .random = random_,
        .layer = layer_,
        .listing =
            [this](const Json& args, ServiceAnswer answer) {
              post("dbiosql.php", "sql=loadfiles&args=" + formEncoded(args.dump()) + "&val=device", std::move(answer));
            },
        .location = [this](ServiceAnswer answer) { post("filedl.php", "type%40main", std::move(answer)); },
        .networkError = [this] { ++networkErrors_; },
        .loading = nullptr,
        .openMaster = [this](std::string_view name, const std::string&) { opened_.emplace_back(name); },
        .mastersOpened = [this] { ++lookupsFilled_; },
        .toTitle = [this] { ++toTitle_; },
    };
  }

  void post(const std::string& script, std::string body, ServiceAnswer answer) {
    transport_->send({.method = HttpMethod::post, .url = "http://127.0.0.1/hmrphp/" + script, .body = std::move(body)},
                     [answer = std::move(answer)](HttpReply reply) {
                       answer({.failed = reply.networkFailure, .text = std::move(reply.body)});
                     });
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_.advance();
      tweens_.advance();
      transport_->poll();
      listeners_.run();
    }
  }

  // Runs a pass until it is over, one way or the other.
  bool runPass(std::vector<int> types, TipsMode tips = TipsMode::none) {
    bool done = false;
    download_->networkFileDL({.types = std::move(types), .tips = tips, .done = [&] { done = true; }});
    for (int frame = 0; frame < 2000 && download_->running(); ++frame) {
      step();
      if (layer_.childCount() > 0) sawScreen_ = true;
    }
    return done;
  }

  bool onDevice(const std::string& path) const { return files_.doesFileExist(Folder::documents, path); }

  TemporaryFolder serverData_;
  TemporaryFolder assets_;
  TemporaryFolder documents_;
  TemporaryFolder resources_;
  Files files_{*Files::open({.dataDir = documents_.path(), .resourceDir = resources_.path()})};
  std::unique_ptr<server::LocalServer> server_;

  FrameClock clock_;
  Lifetimes lifetimes_;
  test::FakeResources resources;
  Display display_{resources};
  Tweens tweens_{display_, lifetimes_, clock_};
  FrameListeners listeners_{lifetimes_};
  Node layer_ = display_.stage().insert(display_.group()).child(0);
  Node alertLayer_ = display_.stage().insert(display_.group()).child(1);
  Alerts alerts_{display_, alertLayer_};
  Device device_{{}, {.language = "ja", .country = "JP"}};
  Random random_{7};
  Toolkit kit_{.display = display_,
               .tweens = tweens_,
               .frames = listeners_,
               .lifetimes = lifetimes_,
               .text = [](TextId id, const std::vector<std::string>&) { return fmt::format("text {}", id.value); }};
  std::map<std::string, std::string> keys_;
  std::unique_ptr<LocalServerTransport> transport_;
  std::unique_ptr<AssetDownload> download_;

  std::vector<std::string> opened_;
  int lookupsFilled_ = 0;
  int networkErrors_ = 0;
  int toTitle_ = 0;
  bool sawScreen_ = false;
};

}  // namespace hm::testing
