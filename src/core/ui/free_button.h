// A small plum button face with a caption squeezed to fit, for the few lists that give a row its own button; it takes
// no touches until given push().
#pragma once

#include <string_view>

#include "core/ui/text_style.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

struct FreeButtonOptions {
  Color color = color::white;
  Outline outline = Outline::full;
};
Node makeFreeButton(Toolkit& kit, Node parent, std::string_view caption, const FreeButtonOptions& options = {});

}  // namespace hm
