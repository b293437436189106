// The files the game may download: the master databases and level tables the server makes, and the pictures and
// sounds of the asset folder. Each is a row of the asset list the game asks for (`loadfiles`).
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::server {

struct DownloadFile {
  int id = 0;
  std::string directory;  // relative, with a trailing "/", or empty
  std::string name;
  int type = 0;
  std::int64_t modified = 0;
  std::string path;  // where the bytes lie on this machine
};

struct Downloads {
  std::vector<DownloadFile> files;  // in the order of their relative paths, which their ids follow
  std::string madeFolder;           // what the server made from the world
  std::string assetFolder;          // what the asset generator drew

  // The bytes of a file by its relative path; refuses a path that would leave both folders.
  Result<std::string> read(std::string_view relativePath) const;
};

// Lists both folders. `rules` (downloads.json of the world) give each asset path its asset type.
Downloads listDownloads(const std::string& madeFolder, const std::string& assetFolder, const Json& rules);

// The same listing made on a thread of its own, since stating thousands of files would hold up the start; whoever
// reads it first waits until it is made.
class LaterDownloads {
 public:
  LaterDownloads(std::string madeFolder, std::string assetFolder, Json rules);
  const Downloads& get() const { return listed_.get(); }

 private:
  std::shared_future<Downloads> listed_;
};

}  // namespace hm::server
