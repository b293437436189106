// The Toolkit that every widget takes: the display it draws on, the tweens, frames and lifetimes that move it, the
// game's language, its sounds and its texts. These change rarely, so every screen may include this.
//
// What the widgets share across screens and what they read of the player's tables grows with the widgets; it lives
// in toolkit.h, which only the files that read it include.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "base/language.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

namespace hm {

struct WidgetState;
struct ToolkitLookups;

// How texts sit on their line differs between the two phone systems; the desktop behaves as Android.
enum class TextLayout { android, ios };

using SoundPlayer = std::function<void(std::string_view path)>;
using TextLookup = std::function<std::string(TextId id, const std::vector<std::string>& arguments)>;

// The key files that the widgets keep (a show-once message box's mark).
struct KeyValues {
  std::function<std::optional<std::string>(std::string_view key)> read;
  std::function<void(std::string_view key, std::string_view value)> write;
};

// Frees a part of the toolkit where its definition is seen, so that holding one needs only its name.
struct ToolkitPartDeleter {
  void operator()(WidgetState* part) const;
  void operator()(ToolkitLookups* part) const;
};
template <class Part>
using ToolkitPart = std::unique_ptr<Part, ToolkitPartDeleter>;

ToolkitPart<WidgetState> newWidgetState();
ToolkitPart<ToolkitLookups> newToolkitLookups();

inline constexpr std::string_view kClickSound = "sound/click.wav";

struct Toolkit {
  Display& display;
  Tweens& tweens;
  FrameListeners& frames;
  Lifetimes& lifetimes;
  Language language = Language::ja;
  TextLayout layout = TextLayout::android;
  SoundPlayer playSound;
  TextLookup text;
  KeyValues keys;
  // Told of every picture that was asked for and not found (the driver lists them).
  std::function<void(const PicturePath&)> onMissingPicture;
  // Saves a picture of an object to a file (the renderer's capture); nothing where there is no renderer.
  std::function<void(Node object, std::string_view fileName, Folder folder)> capture;
  // Where toasts and touch blockers go: above every scene layer. The stage when empty.
  Node overlay;
  // The state the widgets share across screens, and what they read of the player's tables (toolkit.h).
  ToolkitPart<WidgetState> shared = newWidgetState();
  ToolkitPart<ToolkitLookups> lookups = newToolkitLookups();

  Node top() { return overlay ? overlay : display.stage(); }
  void play(std::string_view sound) const {
    if (playSound) playSound(sound);
  }
  std::string lookup(TextId id, const std::vector<std::string>& arguments = {}) const {
    return text ? text(id, arguments) : std::string();
  }
  // Whether a message box is open (and not closing); while one is, screens hold back what would cover it.
  bool messageOpen() const;
  // While a button's tap animation runs, no other button takes a tap.
  bool buttonsBlocked() const;
  void cancelLongTouch();
  // The rest scale of an object that runs a tween loop, so a pulsing button is pressed from its rest size.
  void setRestScale(Node node, Point scale);
  std::optional<Point> restScale(Node node) const;
};

}  // namespace hm
