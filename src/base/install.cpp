/*
 * Finds the build's root by dropping two parts from the running program's path: /b/bin/game gives
 * /b.
 */
#include "base/install.h"

#include <filesystem>

namespace hm::install {
namespace {

std::filesystem::path root() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

std::string resourceFolder() { return root() / "share/game"; }

std::string downloadFolder() { return root() / "share/server"; }

std::string sourceFolder() {
  std::error_code ignored;
  // A link that cannot be read gives an empty text.
  return std::filesystem::read_symlink(root() / "source", ignored);
}

}  // namespace hm::install
