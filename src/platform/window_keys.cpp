/*
 * Folds the key names of different keyboards into the few the game listens for, matching special
 * keys by exact name before anything is lowercased.
 */
#include "platform/window_keys.h"

#include <algorithm>
#include <cctype>

namespace hm {

std::string gameKeyName(std::string_view keyName, KeyModifiers modifiers) {
  if (keyName == "Escape" || keyName == "AC Back") return "back";
  const bool shortcut = modifiers.control || modifiers.command;
  if (keyName == "Paste" || (shortcut && keyName == "V") || (modifiers.shift && keyName == "Insert")) return "paste";
  std::string name(keyName);
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace hm
