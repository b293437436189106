// A stand-in for the renderer's side of the display tree: pictures of fixed sizes, a monospace text measure and a mask
// that is opaque within a disc.
#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace hm::test {

class FakeResources : public DisplayResources {
 public:
  // Each character is half the font size wide, and a line is the font size high.
  static constexpr double kCharWidth = 0.5;
  static constexpr double kMaskRadius = 10;

  std::map<std::string, Size> pictures{
      {"hero.png", {40, 60}}, {"frame1.png", {20, 10}}, {"frame2.png", {20, 10}}, {"disc_mask.png", {40, 40}}};

  std::optional<Size> pictureSize(const PicturePath& picture) override {
    auto found = pictures.find(picture.path);
    if (found == pictures.end()) return std::nullopt;
    return found->second;
  }

  Size measureText(std::string_view text, const TextStyle& style) override {
    const double lineWidth = static_cast<double>(text.size()) * style.size * kCharWidth;
    if (style.boxWidth <= 0) return {lineWidth, style.size};
    const double lines = std::max(1.0, std::ceil(lineWidth / style.boxWidth));
    return {std::min(lineWidth, style.boxWidth), lines * style.size};
  }

  double maskOpacity(const PicturePath& mask, Point fromCentre) override {
    if (mask.path != "disc_mask.png") return 0;
    return std::hypot(fromCentre.x, fromCentre.y) <= kMaskRadius ? 1 : 0;
  }
};

}  // namespace hm::test
