// Numbers drawn from digit pictures ("image/font/<prefix><character>.png"): ranks, levels, quantities, damage.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace hm {

struct Toolkit;

enum class DigitAlign {
  center,
  right,  // drawNumOld: from x to the right. drawNum: ending at x
  left,   // drawNumOld: ending one step left of x. drawNum: from one step right of x
};

struct DigitOptions {
  DigitAlign align = DigitAlign::center;
  // A negative number with no prefix takes the "-" set; only the shop's sets draw the sign.
  std::optional<std::string> prefix;
  double spacing = 16;
  double scale = 0.8;
  std::optional<Color> tint;
};

// Inserts one picture per character into group, last character first.
void drawNumOld(Toolkit& kit, Node group, double value, double x, double y, const DigitOptions& options = {});
void drawNumOld(Toolkit& kit, Node group, std::string_view value, double x, double y, const DigitOptions& options = {});

struct DigitRowOptions {
  std::string prefix;
  DigitAlign align = DigitAlign::center;
  double widthFactor = 1;
  double heightFactor = 1;
  bool keep = false;  // keep what group holds; otherwise it is emptied first
  Node target;        // where the pictures go, when not group
};

// The second digit drawer: steps of 19 x widthFactor, first character first. Gives the x of the last character.
double drawNum(Toolkit& kit, std::string_view value, Node group, double x, double y,
               const DigitRowOptions& options = {});

}  // namespace hm
