// What the widgets' tests share: a display tree over pictures of known sizes, the stepped clock with its tweens and
// frame listeners, and a toolkit that records the sounds it plays and answers texts by their number.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/toolkit_base.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/tween.h"

namespace hm::test {

// Pictures are given in pixels and shown one point a pixel, as the real ones are. Each character of a text is half its
// size wide and a line is its size high.
class UiResources : public DisplayResources {
 public:
  std::map<std::string, Size> pixels{
      {"image/ui/white.png", {16, 16}},
      {"image/ui/button.png", {110, 56}},
      {"image/ui/window/line_1.png", {1, 16}},
      {"image/ui/window/corner_1.png", {52, 52}},
      {"image/ui/gauge/edge.png", {16, 32}},
      {"image/ui/gauge/gauge_line.png", {100, 4}},
      {"image/ui/gauge/gauge_bar.png", {100, 8}},
      {"image/ui/general/thum_star.png", {44, 44}},
      {"image/mask/mask_c.png", {128, 128}},
      {"image/mask/mask_100.png", {100, 100}},
      {"image/ui/button_yes.png", {220, 84}},
      {"image/ui/button_no.png", {220, 84}},
      {"image/ui/general/close_button.png", {64, 64}},
  };

  std::optional<Size> pictureSize(const PicturePath& picture) override {
    auto found = pixels.find(picture.path);
    if (found == pixels.end()) return std::nullopt;
    return found->second;
  }
  Size measureText(std::string_view text, const TextStyle& style) override {
    double widest = 0;
    double lines = 1;
    double current = 0;
    for (char c : text) {
      if (c == '\n') {
        ++lines;
        current = 0;
        continue;
      }
      current += style.size / 2;
      widest = std::max(widest, current);
    }
    if (style.boxWidth > 0) return {style.boxWidth, std::max(lines, std::ceil(widest / style.boxWidth)) * style.size};
    return {widest, lines * style.size};
  }
  // The two masks as they are drawn: light but for a dark round hole, and light inside a dark border. Beyond the
  // picture its edge pixels go on.
  double maskOpacity(const PicturePath& mask, Point fromCentre) override {
    auto found = pixels.find(mask.path);
    if (found == pixels.end()) return 0;
    const double halfWidth = found->second.width / 2, halfHeight = found->second.height / 2;
    const double x = std::clamp(fromCentre.x, -halfWidth, halfWidth - 1);
    const double y = std::clamp(fromCentre.y, -halfHeight, halfHeight - 1);
    if (mask.path == "image/mask/mask_c.png") return std::hypot(x, y) <= 40 ? 0 : 1;
    if (mask.path == "image/mask/mask_100.png") return std::max(std::abs(x), std::abs(y)) >= halfWidth - 4 ? 0 : 1;
    return 1;
  }
};

class UiTest : public testing::Test {
 protected:
  UiResources resources;
  Display display{resources};
  Lifetimes lifetimes;
  FrameClock clock;
  Tweens tweens{display, lifetimes, clock};
  FrameListeners frameListeners{lifetimes};
  std::vector<std::string> sounds;
  std::map<std::string, std::string> keyFiles;
  std::vector<std::string> missing;
  Toolkit kit{.display = display,
              .tweens = tweens,
              .frames = frameListeners,
              .lifetimes = lifetimes,
              .playSound = [this](std::string_view path) { sounds.emplace_back(path); },
              .text =
                  [](TextId id, const std::vector<std::string>& arguments) {
                    std::string text = "#" + std::to_string(id.value);
                    for (const std::string& argument : arguments) text += "|" + argument;
                    return text;
                  },
              .keys = {.read = [this](std::string_view key) -> std::optional<std::string> {
                         auto found = keyFiles.find(std::string(key));
                         if (found == keyFiles.end()) return std::nullopt;
                         return found->second;
                       },
                       .write = [this](std::string_view key,
                                       std::string_view value) { keyFiles[std::string(key)] = std::string(value); }},
              .onMissingPicture = [this](const PicturePath& picture) { missing.push_back(picture.path); }};

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.advance();
      tweens.advance();
      frameListeners.run();
    }
  }
  void until(double ms) {
    while (clock.now() < ms) step();
  }

  std::int64_t touchId = 0;
  void touch(TouchPhase phase, Point at, Point start) {
    display.dispatchTouch({.phase = phase,
                           .x = at.x,
                           .y = at.y,
                           .xStart = start.x,
                           .yStart = start.y,
                           .time = clock.now(),
                           .id = touchId});
  }
  // A touch that begins, stays and ends where it began: a tap.
  void tap(Point at) {
    ++touchId;
    touch(TouchPhase::began, at, at);
    touch(TouchPhase::ended, at, at);
  }
  // A finger that goes down at one point and moves to the others, one frame each.
  void drag(Point from, const std::vector<Point>& path, bool release = true) {
    ++touchId;
    touch(TouchPhase::began, from, from);
    for (Point at : path) {
      step();
      touch(TouchPhase::moved, at, from);
    }
    if (release) touch(TouchPhase::ended, path.empty() ? from : path.back(), from);
  }

  // Every text on screen, in drawing order.
  std::vector<std::string> texts(Node root) {
    std::vector<std::string> found;
    collectTexts(root, found);
    return found;
  }
  static void collectTexts(Node node, std::vector<std::string>& found) {
    if (node.kind() == NodeKind::text) found.push_back(node.text());
    for (Node child : node.children()) collectTexts(child, found);
  }
};

}  // namespace hm::test
