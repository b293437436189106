// Whole files in and out. Paths are plain strings, which keeps <filesystem> out of the headers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace hm {

Result<std::string> readFile(const std::string& path);

enum class Flush {
  toDisk,  // Survives a power cut too. For what cannot be made again.
  no,
};

// Writes a temporary file and renames it, so the path holds the old bytes or the new, never a part of either.
// Missing folders are made.
Result<> writeFile(const std::string& path, std::string_view bytes, Flush flush = Flush::no);

bool fileExists(const std::string& path);
Result<> makeFolders(const std::string& path);
// The names in a folder, sorted; none when it cannot be read.
std::vector<std::string> listFolder(const std::string& path);
// Every file below a folder as a path relative to it, sorted.
std::vector<std::string> listFilesBelow(const std::string& path);

// A new private folder that is deleted, with all it holds, with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // False when the system had no room for one.
  explicit operator bool() const { return made_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool made_ = false;
};

}  // namespace hm
