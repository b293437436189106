// Turns text from a server or another player into a path that stays inside its folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// The path with ".", ".." and doubled slashes worked out, or nothing when it is empty, absolute, holds a control
// character or climbs out of the folder it is relative to. "a/../b.png" is "b.png"; "../b.png" is refused.
std::optional<std::string> safeRelativePath(std::string_view path);

}  // namespace hm
