/*
 * Draws numbers as rows of character pictures, one picture per character, with the file name made
 * from a prefix and the character. The drawNumOld overloads settle the text and prefix and leave
 * the placing to drawCharacters, which works from the last character back. drawNum has its own
 * step, its own reading of the alignments and its own order of insertion, so the two are not
 * interchangeable.
 */
#include "core/ui/digits.h"

#include <cmath>

#include "base/numbers.h"
#include "core/ui/pictures.h"

namespace hm {
namespace {

void drawCharacters(Toolkit& kit, Node group, std::string_view text, const std::string& prefix, double x, double y,
                    const DigitOptions& options) {
  const double n = static_cast<double>(text.size());
  // Counts down without letting the unsigned index go below 0; an empty text draws nothing.
  for (std::size_t index = text.size(); index-- > 0;) {
    const double i = static_cast<double>(text.size() - index);  // 1 for the last character
    Node digit = setImage(kit, "image/font/" + prefix + std::string(1, text[index]) + ".png");
    if (options.tint) digit.color(*options.tint);
    // For "123" at x 100 with spacing 16, left puts the digits at 52, 68 and 84, center at 84, 100
    // and 116, and right at 100, 116 and 132.
    double at = x - i * options.spacing;
    if (options.align == DigitAlign::center)
      at = x + options.spacing / 2 + n * options.spacing / 2 - i * options.spacing;
    if (options.align == DigitAlign::right) at = x + n * options.spacing - i * options.spacing;
    digit.scale(options.scale).at(at, y);
    group.insert(digit);
  }
}

}  // namespace

void drawNumOld(Toolkit& kit, Node group, double value, double x, double y, const DigitOptions& options) {
  std::string prefix = options.prefix.value_or(value < 0 ? "-" : "");
  // The sign is taken off here because it is shown by the prefix: -5 without a prefix draws
  // "image/font/-5.png".
  std::string text = numberText(std::abs(value));
  if (value < 0 && (prefix == "shop_l_" || prefix == "shop_")) text = "-" + text;
  drawCharacters(kit, group, text, prefix, x, y, options);
}

void drawNumOld(Toolkit& kit, Node group, std::string_view value, double x, double y, const DigitOptions& options) {
  drawCharacters(kit, group, value, options.prefix.value_or(""), x, y, options);
}

double drawNum(Toolkit& kit, std::string_view value, Node group, double x, double y, const DigitRowOptions& options) {
  // Empties group even when the pictures go to another target.
  if (!options.keep) group.allDelete();
  const double step = 19 * options.widthFactor;
  const double n = static_cast<double>(value.size());
  // An empty value returns x unchanged.
  double last = x;
  for (std::size_t index = 0; index < value.size(); ++index) {
    const double i = static_cast<double>(index + 1);
    Node digit = setImage(kit, "image/font/" + options.prefix + std::string(1, value[index]) + ".png");
    (options.target ? Node(options.target) : group).insert(digit);
    digit.toFront();
    // For three characters at x 100 and a step of 19, center gives 81, 100 and 119, left 119, 138
    // and 157, and right 62, 81 and 100.
    last = x - step / 2 - n * step / 2 + i * step;
    if (options.align == DigitAlign::left) last = x + i * step;
    if (options.align == DigitAlign::right) last = x - n * step + i * step;
    digit.at(last, y).scale(options.widthFactor / 2, options.heightFactor / 2);
  }
  return last;
}

}  // namespace hm
