// What every widget needs from the rest of the game, and the little state the widgets share across screens: the
// button whose tap is running (which blocks every other button), the toast shown and the message box open.
//
// The game owns one Toolkit; tests make their own over a display of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "base/language.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

namespace hm {

// How texts sit on their line differs between the two phone systems; the desktop behaves as Android.
enum class TextLayout { android, ios };

using SoundPlayer = std::function<void(std::string_view path)>;
using TextLookup = std::function<std::string(TextId id, const std::vector<std::string>& arguments)>;

// The key files that the widgets keep (a show-once message box's mark).
struct KeyValues {
  std::function<std::optional<std::string>(std::string_view key)> read;
  std::function<void(std::string_view key, std::string_view value)> write;
};

struct OwnedHero {
  int lv = 0;
  int rank = 0;
  int color = 1;
};

// What the widgets read of the player's tables and the masters. Each answers nothing when it does not know.
struct ToolkitLookups {
  std::function<std::optional<int>(int soulNo)> soulLevel;
  std::function<std::optional<std::int64_t>(int itemNo)> ownedQuantity;  // souls and items alike
  std::function<std::optional<int>(int itemNo)> itemColor;
  std::function<std::optional<std::string>(int itemNo)> itemName;
  std::function<std::optional<OwnedHero>(int heroNo)> ownedHero;
  std::function<std::optional<int>(int heroNo)> heroType;
  std::function<std::optional<std::string>(int heroNo)> heroName;
  std::function<std::optional<std::string>(int stageNo)> stageName;
  std::function<std::optional<std::string>(int stageNo)> stageMapPicture;  // the `img` of the stage's map
  // The home screen's cached state, which an unlocked facility makes stale.
  std::function<void()> forgetHomeState;
};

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
  ToolkitLookups lookups;
  // Told of every picture that was asked for and not found (the driver lists them).
  std::function<void(const PicturePath&)> onMissingPicture;
  // Saves a picture of an object to a file (the renderer's capture); nothing where there is no renderer.
  std::function<void(Node object, std::string_view fileName, Folder folder)> capture;
  // Where toasts and touch blockers go: above every scene layer. The stage when empty.
  Node overlay;

  // Shared state.
  Node tapPushFlag;  // the button whose tap animation runs; blocks all buttons while it is live
  struct Toast {
    Node group;
    TweenId transObj;  // the wait, then the fade
  } MNW_POINTA;        // the toast shown
  // The rest scales of objects that run a tween loop, so a pulsing button is pressed from its rest size.
  std::vector<std::pair<Node, Point>> restScales;
  Node messageCover;  // the open message box's cover; a box removed with its layer counts as closed
  bool messageClosing = false;
  // A long press's pending transition. Whatever starts one leaves it here, so that the end of any touch (at the
  // scene manager or a button) cancels it and a press that was let go never fires.
  TweenId longTouch;

  Node top() { return overlay ? overlay : display.stage(); }
  void play(std::string_view sound) const {
    if (playSound) playSound(sound);
  }
  std::string lookup(TextId id, const std::vector<std::string>& arguments = {}) const {
    return text ? text(id, arguments) : std::string();
  }
  bool messageOpen() const { return messageCover.live() && !messageClosing; }
  bool buttonsBlocked() const { return tapPushFlag.live(); }
  void cancelLongTouch() {
    if (longTouch) tweens.cancel(std::exchange(longTouch, TweenId{}));
  }

  void setRestScale(Node node, Point scale) {
    std::erase_if(restScales, [&](const auto& entry) { return !entry.first.live() || entry.first == node; });
    restScales.emplace_back(node, scale);
  }
  std::optional<Point> restScale(Node node) const {
    for (const auto& [object, scale] : restScales) {
      if (object == node && object.live()) return scale;
    }
    return std::nullopt;
  }
};

}  // namespace hm
