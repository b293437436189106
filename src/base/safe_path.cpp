/*
 * Rebuilds a path from its names, held as a stack so that ".." removes the name before it.
 */
#include "base/safe_path.h"

#include <algorithm>

#include "base/strings.h"

namespace hm {

std::optional<std::string> safeRelativePath(std::string_view path) {
  // Taken as unsigned, or UTF-8 bytes from 0x80 up could be negative and count as controls.
  const auto isControl = [](unsigned char c) { return c < 0x20; };
  if (path.starts_with('/') || std::any_of(path.begin(), path.end(), isControl)) return std::nullopt;

  std::vector<std::string> kept;
  for (std::string& name : split(path, "/")) {
    if (name == "..") {
      // "a/../../b" ends here, at its second "..".
      if (kept.empty()) return std::nullopt;
      kept.pop_back();
    } else if (!name.empty() && name != ".") {
      kept.push_back(std::move(name));
    }
  }
  if (kept.empty()) return std::nullopt;
  return join(kept, "/");
}

}  // namespace hm
