#include "app/app.h"

#include <cstdlib>

#include "base/install.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace hm {
namespace {

// Dusk over the lake: what shows where no screen draws yet.
constexpr Color kDusk{22, 58, 66};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Result<std::unique_ptr<App>> App::create(const GameOptions& options, Screen screen) {
  const std::string resources = install::resourceFolder();
  Result<Settings> settings = loadSettings(resources + "/setting.json", options.settingsFile);
  if (!settings) return settings.failure();
  const std::string userFolder = documentsFolderFor(environment("XDG_DATA_HOME"), environment("HOME"));
  Result<std::unique_ptr<Platform>> platform = Platform::create({
      .headless = screen == Screen::headless,
      .dataDir = dataFolderFor(options, userFolder),
      .resourceDir = resources,
      .simulator = options.simulator,
      .language = options.language,
      .seed = options.seed,
  });
  if (!platform) return platform.failure();
  return std::unique_ptr<App>(new App(std::move(*settings), std::move(*platform)));
}

App::App(Settings settings, std::unique_ptr<Platform> platform)
    : settings_(std::move(settings)), platform_(std::move(platform)) {
  // Until the screens come, the canvas shows an empty dusk sky.
  canvas_ = platform_->display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  canvas_.color(kDusk).toBack();
}

void App::step() { platform_->step(); }

Result<> App::runWindow(std::function<bool()> presented) {
  Result<std::unique_ptr<Window>> window = Window::open();
  if (!window) return window.failure();
  Result<std::unique_ptr<Renderer>> renderer = Renderer::create(platform_->resources);
  if (!renderer) return renderer.failure();
  platform_->system(SystemEvent::applicationStart);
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
                                 .presented = std::move(presented),
                             });
  return {};
}

}  // namespace hm
