// The digit sets: one picture per character, all of a set alike in size so that a row of them lines up.
#include <cairo.h>

#include <array>

#include "assets/paint/kit.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// The characters of a set come as names in the table ("0" to "9", "+", "-"); they are drawn as themselves.
void paintDigit(Canvas& canvas, const Picture& picture) {
  const std::string character = picture.params["char"].text("0");
  const std::string look = picture.params["look"].text("white");
  const double h = canvas.height();
  const double w = canvas.width();
  LetteringOptions options{.font = "M PLUS 2 Black", .size = h * 0.76, .outlineWidth = h * 0.07, .maxWidth = w * 0.86};
  if (look == "gold") {
    options.top = rgb(0xfff4c0);
    options.bottom = rgb(0xe0a030);
    options.outline = rgb(0x3a1e04);
  } else if (look == "ink") {
    // For parchment: dark letters with a light rim.
    options.top = rgb(0x6a2a10);
    options.bottom = rgb(0x3a1408);
    options.outline = rgb(0xfff2d0);
    options.shadow = false;
  } else if (look == "red") {
    options.top = rgb(0xffb0a0);
    options.bottom = rgb(0xe03040);
    options.outline = rgb(0x3c0610);
  } else if (look == "tint") {
    // Damage figures are tinted by kind on screen, so they are drawn in light greys that take any colour.
    options.top = rgb(0xffffff);
    options.bottom = rgb(0xd8d8d8);
    options.outline = rgb(0x1a1010);
  }
  options.size = h * (character == "+" || character == "-" ? 0.6 : 0.76);
  lettering(canvas, character, w / 2, h / 2, options);
}

constexpr std::array kPainters{PainterEntry{"digit", paintDigit}};

}  // namespace

std::span<const PainterEntry> digitPainters() { return kPainters; }

}  // namespace hm::assets
