/*
 * Builds the game's services in one object and drives them. Platform::create() opens the folders
 * and settles the language, then the constructor wires the members to each other, after which
 * step() advances them frame by frame. Key presses go to a focused text field first and reach the
 * game's listener only if it declines them; touches go to the display. Picture lookups pass
 * through a wrapper that records those that found no size.
 */
#include "platform/platform.h"

#include "platform/http_curl.h"

namespace hm {

std::optional<Size> MissingPictures::pictureSize(const PicturePath& picture) {
  auto size = inner_.pictureSize(picture);
  // A download can bring a picture after it was first asked for; from then on it is here.
  if (!size) {
    missing_.insert(picture);
  } else if (!missing_.empty()) {
    missing_.erase(picture);
  }
  return size;
}

Result<std::unique_ptr<Platform>> Platform::create(const PlatformOptions& options, StoreOptions storeOptions) {
  // Opening the folders can fail, so it happens here, where a Failure can be returned, and not in
  // the constructor.
  Result<Files> files = Files::open({.dataDir = options.dataDir, .resourceDir = options.resourceDir});
  if (!files) return files.failure();
  // A passing Device: text needs the language long before the device member is made.
  const Device probe({.simulator = options.simulator});
  const Language language = options.language.value_or(gameLanguage(probe.language()));
  return std::unique_ptr<Platform>(new Platform(options, std::move(*files), language, std::move(storeOptions)));
}

// The paste callback reads pasteboard, which is declared after textFields, so it must not run
// until construction is over.
Platform::Platform(const PlatformOptions& options, Files openedFiles, Language language, StoreOptions storeOptions)
    : options(options),
      random(options.seed ? *options.seed : secureRandom.next()),
      files(std::move(openedFiles)),
      text(language),
      resources(folderLocator(files.folder(Folder::resource), files.folder(Folder::documents),
                              files.folder(Folder::temporary)),
                text),
      seen(resources),
      display(seen),
      tweens(display, lifetimes, clock),
      frameListeners(lifetimes),
      audio(clock, lifetimes, {.device = options.headless ? AudioDevice::none : AudioDevice::ifAvailable}),
      http(std::make_unique<CurlHttpClient>(lifetimes)),
      nativeLayer(display.group()),
      alerts(display, nativeLayer),
      textFields(display, seen, tweens, nativeLayer, [this] { return pasteboard.text(); }),
      webView(display, nativeLayer, [this](std::string_view url) { return browser.open(url); }),
      device({.simulator = options.simulator}),
      notifications(files),
      store(alerts, [&] {
        if (!storeOptions.files) storeOptions.files = &files;
        return std::move(storeOptions);
      }()) {}

void Platform::step() {
  clock.advance();
  http->poll();
  tweens.advance();
  frameListeners.run();
  audio.advance();
  // Screens add their layers to the stage as they open; native UI must stay above them all.
  if (display.stage().childCount() > 0 && display.stage().child(display.stage().childCount() - 1) != nativeLayer) {
    nativeLayer.toFront();
  }
}

// With multitouch off and finger 1 down, finger 2's began is dropped, and its later events fail
// the id test. Once finger 1 lifts, finger_ is empty, which equals no id, so finger 2 stays
// ignored until it begins anew.
void Platform::touch(const TouchEvent& event) {
  if (!multitouch_) {
    if (event.phase == TouchPhase::began) {
      if (finger_) return;
      finger_ = event.id;
    } else if (finger_ != event.id) {
      return;
    }
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) finger_.reset();
  }
  display.dispatchTouch(event);
}

void Platform::setMultitouch(bool on) {
  multitouch_ = on;
  finger_.reset();
}

void Platform::key(const KeyEvent& event) {
  // A focused field takes its editing keys; Escape there gives the keyboard up rather than leaving the screen.
  if (event.phase == KeyPhase::down && textFields.focused() && textFields.keyDown(event)) return;
  // Key-ups come here even while a field has focus.
  if (keyListener_) keyListener_(event);
}

void Platform::system(SystemEvent event) {
  if (event == SystemEvent::applicationSuspend) audio.pauseAll();
  if (event == SystemEvent::applicationResume) audio.resumeAll();
  if (systemListener_) systemListener_(event);
}

bool Platform::textInput(std::string_view text) { return textFields.textInput(text); }

bool Platform::textEditing(std::string_view composition, int cursor) {
  return textFields.textEditing(composition, cursor);
}

}  // namespace hm
