// Copies a file byte for byte between the game's folders, for tools and upkeep that move a shipped or downloaded file
// into place. It says which of its four outcomes happened, so a caller can tell "already there" from "failed".
#pragma once

#include <string_view>

#include "platform/display_model.h"

namespace hm {

class Files;

enum class CopyOutcome {
  sourceMissing,  // nothing to copy
  kept,           // the target was there and was not to be replaced
  copied,
  failed,  // the source could not be read or the target not written
};

struct CopyTarget {
  Folder folder = Folder::documents;
  std::string_view name;
};

CopyOutcome copyFile(Files& files, CopyTarget from, CopyTarget to, bool overwrite);

}  // namespace hm
