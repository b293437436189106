// Everything the game asks of the machine, owned in one place and handed down by reference. Nothing here is global, so
// two games can run side by side in one test. Members are made in the order they are declared, each from those above
// it, and destroyed in the reverse order.
//
// The frame loop (window.h for a real window, the driver for a headless run) calls step() sixty times a game second,
// and hands the player's and the system's events to touch(), key(), system(), textInput() and textEditing().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/language.h"
#include "base/random.h"
#include "base/result.h"
#include "platform/alert.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/lifetime.h"
#include "platform/notifications.h"
#include "platform/pasteboard.h"
#include "platform/resources.h"
#include "platform/secure_random.h"
#include "platform/store.h"
#include "platform/text_engine.h"
#include "platform/text_field.h"
#include "platform/tween.h"
#include "platform/web_view.h"
#include "platform/web_view_browser.h"

namespace hm {

struct PlatformOptions {
  // Headless: no sound device and nothing on screen; the driver and the tests.
  bool headless = true;
  // The documents folder; empty for the user's data folder.
  std::string dataDir;
  // Empty for the installed resources.
  std::string resourceDir;
  bool simulator = false;
  // Nothing: the device's language.
  std::optional<Language> language;
  // Seeds the game's random source, so that a run can be repeated; nothing for an unpredictable seed.
  std::optional<std::uint64_t> seed;
};

// What the display asked for and did not find, for the driver's `state`. Wraps the real resources.
class MissingPictures final : public DisplayResources {
 public:
  explicit MissingPictures(DisplayResources& inner) : inner_(inner) {}
  std::optional<Size> pictureSize(const PicturePath& picture) override;
  Size measureText(std::string_view text, const TextStyle& style) override { return inner_.measureText(text, style); }
  double maskOpacity(const PicturePath& mask, Point fromCentre) override {
    return inner_.maskOpacity(mask, fromCentre);
  }
  std::uint32_t pictureKey(const PicturePath& picture) override { return inner_.pictureKey(picture); }
  const std::set<PicturePath>& missing() const { return missing_; }
  // A download wrote the picture: it is here now, whether or not anything asked again.
  void arrived(const PicturePath& picture) { missing_.erase(picture); }

 private:
  DisplayResources& inner_;
  std::set<PicturePath> missing_;
};

class Platform {
 public:
  static Result<std::unique_ptr<Platform>> create(const PlatformOptions& options, StoreOptions storeOptions = {});
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // One frame: the clock moves on, replies arrive, tweens and timers run, then the frame listeners, then the sound.
  void step();

  // The player's and the system's events. Native UI (an open alert, a focused text field) takes them first.
  void touch(const TouchEvent& event);
  // Off: one finger at a time. While one is down, the touches of any other are dropped, whole.
  void setMultitouch(bool on);
  void key(const KeyEvent& event);
  void system(SystemEvent event);
  // False when no text field has the keyboard.
  bool textInput(std::string_view text);
  bool textEditing(std::string_view composition, int cursor);

  // Where the game's core hears keys and system events. One listener each; setting one replaces the last.
  void onKey(std::function<void(const KeyEvent&)> listener) { keyListener_ = std::move(listener); }
  void onSystem(std::function<void(SystemEvent)> listener) { systemListener_ = std::move(listener); }

  const PlatformOptions options;
  FrameClock clock;
  // For what must not be guessed: ids and passwords.
  SecureRandom secureRandom;
  // The game's one random source for play: the request layer and the screens all draw from it.
  Random random;
  Lifetimes lifetimes;
  Files files;
  TextEngine text;
  Resources resources;
  MissingPictures seen;
  Display display;
  Tweens tweens;
  FrameListeners frameListeners;
  Audio audio;
  std::unique_ptr<HttpClient> http;
  // Native UI lies in a layer of its own, kept above everything the game draws.
  Node nativeLayer;
  Alerts alerts;
  TextFields textFields;
  SystemBrowser browser;
  WebView webView;
  Device device;
  Notifications notifications;
  Pasteboard pasteboard;
  // What the store sells and what becomes of a purchase is the game's to say: it sets them through storeOptions.
  Store store;

 private:
  Platform(const PlatformOptions& options, Files files, Language language, StoreOptions storeOptions);

  std::function<void(const KeyEvent&)> keyListener_;
  std::function<void(SystemEvent)> systemListener_;
  bool multitouch_ = true;
  // The one finger let through while multitouch is off.
  std::optional<std::int64_t> finger_;
};

}  // namespace hm
