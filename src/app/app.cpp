#include "app/app.h"

#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "app/local_transport.h"
#include "base/install.h"
#include "core/app_events.h"
#include "core/game_settings.h"
#include "core/net/net_settings.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "core/store/store_info.h"
#include "platform/heap.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "server/local_server.h"
#include "server/seed/seed.h"
#include "server/world.h"
#include "startup/title_account.h"

namespace hm {
namespace {

// Dusk over the lake: what shows where no screen draws.
constexpr Color kDusk{22, 58, 66};
constexpr std::string_view kLoginFolder = "/hmrlogin/app/webroot/hmrphp/";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Every address of the settings on the local server's host.
void pointAt(Json& values, const std::string& host) {
  const NetSettings net = NetSettings::forHost(host);
  values.set("url_login", "http://" + host + std::string(kLoginFolder));
  values.set("url_main_name", net.url_main_name);
  values.set("url_php", net.url_php);
  values.set("url_main", net.url_main);
  values.set("url_main_sql", net.url_main_sql);
}

// Another server named by its login folder alone: its other addresses lie on the same host, under the same scheme,
// where the settings leave them empty.
void completeFromLogin(Json& values, std::string_view login) {
  const std::size_t schemeEnd = login.find("://");
  if (schemeEnd == std::string_view::npos) return;
  const std::string_view scheme = login.substr(0, schemeEnd);
  const std::size_t hostEnd = login.find('/', schemeEnd + 3);
  const std::string host(
      login.substr(schemeEnd + 3, hostEnd == std::string_view::npos ? login.npos : hostEnd - schemeEnd - 3));
  const NetSettings net = NetSettings::forHost(host);
  const auto withScheme = [&](const std::string& url) { return std::string(scheme) + url.substr(url.find("://")); };
  const auto fill = [&](std::string_view key, const std::string& value) {
    if (values[key].text("").empty()) values.set(key, value);
  };
  fill("url_main_name", net.url_main_name);
  fill("url_php", withScheme(net.url_php));
  fill("url_main", withScheme(net.url_main));
  fill("url_main_sql", withScheme(net.url_main_sql));
}

// The veteran's folder presents the prepared account's device id to the local server's one game server, so that the
// title logs that account in as it would any returning player's. Every local server holds that account, also one that
// runs alone (`harrowmere-server`), which is how a test plays the veteran over HTTP.
Result<> presentVeteran(Files& files, const std::string& device) {
  const std::string key = deviceKey(server::kLocalServerNo);
  if (Result<std::string> held = files.read(Folder::documents, key); held && *held == device) return {};
  if (Result<> written = files.write(Folder::documents, key, device, Flush::toDisk); !written) {
    return Failure{"cannot keep the veteran's device id: " + written.error()};
  }
  return {};
}

Result<std::string> worldVeteranDevice() {
  Result<server::World> world = server::loadWorld();
  if (!world) return world.failure();
  return server::veteranDevice(*world);
}

}  // namespace

Result<std::unique_ptr<App>> App::create(const GameOptions& options, Screen screen) {
  if (screen == Screen::window) {
    returnLargeBlocksWhenFreed();
    shareOneHeapAmongThreads();
  }
  const std::string resources = install::resourceFolder();
  Result<Settings> settings = loadSettings(resources + "/setting.json", options.settingsFile);
  if (!settings) return settings.failure();
  const std::string userFolder = documentsFolderFor(environment("XDG_DATA_HOME"), environment("HOME"));
  const std::string dataFolder = dataFolderFor(options, userFolder);
  Result<std::unique_ptr<Platform>> platform = Platform::create(
      {
          .headless = screen == Screen::headless,
          .dataDir = dataFolder,
          .resourceDir = resources,
          .simulator = options.simulator,
          .language = options.language,
          .seed = options.seed,
      },
      {.catalogue = productList(settings->values)});
  if (!platform) return platform.failure();

  if (options.veteran && !settings->urlLogin.empty()) {
    Result<std::string> device = worldVeteranDevice();
    if (!device) return Failure{"the veteran's account: " + device.error()};
    if (Result<> presented = presentVeteran((*platform)->files, *device); !presented) return presented.failure();
  }
  if (!settings->urlLogin.empty()) completeFromLogin(settings->values, settings->urlLogin);
  const bool local = settings->urlLogin.empty();
  const std::string serverFolder = (*platform)->files.folder(Folder::documents) + "/local_server";
  std::unique_ptr<server::LocalServer> server;
  if (local && screen == Screen::headless) {
    // A headless run is answered in-process on the stepped clock, so it is exact.
    Result<std::unique_ptr<server::LocalServer>> opened =
        server::LocalServer::open({.dataFolder = serverFolder, .assetFolder = {}, .clockStart = kHeadlessClockStart});
    if (!opened) return Failure{"the local server: " + opened.error()};
    server = std::move(*opened);
    if (options.veteran) {
      if (Result<> presented = presentVeteran((*platform)->files, server->veteranDevice()); !presented) {
        return presented.failure();
      }
    }
    pointAt(settings->values, "127.0.0.1");
    (*platform)->http = std::make_unique<LocalTransport>((*platform)->lifetimes, *server);
  }
  std::unique_ptr<App> app(new App(std::move(*settings), std::move(server), std::move(*platform)));
  if (screen == Screen::headless) {
    app->makeGame();
    return app;
  }
  // A window speaks real HTTP to the server on a free loopback port, as it would to any other. Opening the server
  // needs nothing of the game or the window, so it goes on while they are made; nothing else touches the server
  // until runWindow waits for it. Where no thread can be had, it is opened when waited for.
  app->veteran_ = options.veteran;
  if (local) {
    app->opening_ = std::async(
        std::launch::async | std::launch::deferred, [serverFolder]() -> Result<std::unique_ptr<server::LocalServer>> {
          Result<std::unique_ptr<server::LocalServer>> opened =
              server::LocalServer::open({.dataFolder = serverFolder, .assetFolder = {}, .clockStart = std::nullopt});
          if (!opened) return Failure{"the local server: " + opened.error()};
          if (Result<int> port = (*opened)->start(); !port) {
            return Failure{"the local server: " + port.error()};
          }
          return opened;
        });
  }
  return app;
}

App::App(Settings settings, std::unique_ptr<server::LocalServer> server, std::unique_ptr<Platform> platform)
    : settings_(std::move(settings)), server_(std::move(server)), platform_(std::move(platform)) {
  auto watched = std::make_unique<WatchedHttp>(platform_->lifetimes, std::move(platform_->http));
  watched_ = watched.get();
  platform_->http = std::move(watched);
  canvas_ = platform_->display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  canvas_.color(kDusk).toBack();
}

void App::makeGame() {
  game_ = std::make_unique<Game>(*platform_,
                                 GameSetup{.settings = settings_.values, .language = platform_->options.language});
  registerScenes(*game_);
  connectHooks(*game_);
  // The simulator stays open after the quit prompt; a device's game ends there.
  if (!platform_->device.isSimulator()) game_->events.quit = [this] { quitted_ = true; };
  // Every start begins at the logo.
  game_->scenes.setView(routes::mode_logo);
}

App::~App() {
  // A window that never opened may leave the server still opening; it ends before the rest goes.
  if (opening_.valid()) opening_.wait();
  game_.reset();
  if (server_) server_->stop();
}

Result<> App::finishOpening() {
  if (opening_.valid()) {
    Result<std::unique_ptr<server::LocalServer>> opened = opening_.get();
    if (!opened) return opened.failure();
    server_ = std::move(*opened);
    if (veteran_) {
      if (Result<> presented = presentVeteran(platform_->files, server_->veteranDevice()); !presented) {
        return presented.failure();
      }
    }
    pointAt(settings_.values, fmt::format("127.0.0.1:{}", server_->port()));
    // The game was made before the server had an address, and has sent nothing yet: no frame has run.
    game_->settings = GameSettings::fromJson(settings_.values);
  }
  return {};
}

void App::step() { platform_->step(); }

Result<> App::runWindow(std::function<bool()> presented) {
  // The game is made on another thread while this one opens the window, and the pictures of its first frame begin to
  // be read: making it calls nothing of the window's libraries, opening the window touches nothing of the game, and
  // nothing uses the game until it is made. Where no thread can be had, it is made once the window is open.
  std::future<void> made;
  if (!game_) {
    made = std::async(std::launch::async | std::launch::deferred, [this] {
      makeGame();
      platform_->resources.readAhead(platform_->display.model());
    });
  }
  Result<std::unique_ptr<Window>> window = Window::open();
  if (made.valid()) made.get();
  // A server that cannot open is reported before a window or a renderer that cannot.
  const auto refused = [this](const Failure& failure) -> Result<> {
    if (Result<> opened = finishOpening(); !opened) return opened;
    return failure;
  };
  if (!window) return refused(window.failure());
  Result<std::unique_ptr<Renderer>> renderer = Renderer::create(platform_->resources);
  if (!renderer) return refused(renderer.failure());
  platform_->device.setMaxTextureSize((*renderer)->maxTextureSize());
  platform_->system(SystemEvent::applicationStart);
  game_->events.textureBytes = [&renderer] { return (*renderer)->lastFrame().textures.bytes; };
  // The first picture needs nothing of the server, so it is shown while a first start still makes the server's state
  // and masters; the game is pointed at the server once it is, before the loop runs the next frame. The frames before
  // the first picture (at most the pacer's four) only begin the fade to the first screen, which asks nothing of a
  // server.
  bool pointed = false;
  Result<> server;
  (*window)->run(*platform_, {
                                 .step = [this] { step(); },
                                 .render =
                                     [&](const Letterbox& box) {
                                       (*renderer)->draw(platform_->display.model(),
                                                         {.framebufferWidth = box.drawableWidth,
                                                          .framebufferHeight = box.drawableHeight,
                                                          .scale = box.scale(),
                                                          .offsetX = static_cast<double>(box.left),
                                                          .offsetY = static_cast<double>(box.top)});
                                     },
                                 .presented =
                                     [&] {
                                       const bool more = !quitted_ && (!presented || presented());
                                       if (!pointed) {
                                         pointed = true;
                                         server = finishOpening();
                                       }
                                       return more && server;
                                     },
                             });
  game_->events.textureBytes = {};
  // Closed before its first picture: the server is still told of, and waited for.
  if (!pointed) server = finishOpening();
  return server;
}

}  // namespace hm
