// The names the game hears for the keys of a desktop keyboard: Escape is the phone's back key, and the paste shortcuts
// are one "paste" key, so a text field need not know which keyboard the player has.
#pragma once

#include <string>
#include <string_view>

namespace hm {

struct KeyModifiers {
  bool control = false;
  bool shift = false;
  // The Command key of an Apple keyboard, which pastes there as Control does elsewhere.
  bool command = false;
};

// From the key's name as SDL gives it ("Escape", "V", "Left"): "back", "paste", or the name in lower case.
std::string gameKeyName(std::string_view keyName, KeyModifiers modifiers);

}  // namespace hm
