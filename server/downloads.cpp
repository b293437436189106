#include "server/downloads.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/file_io.h"
#include "base/safe_path.h"
#include "base/strings.h"

namespace hm::server {
namespace {

std::int64_t modifiedSeconds(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 1;
  return std::max<std::int64_t>(1, status.st_mtime);
}

// The first rule whose prefix starts the path decides; the start set takes the rest, so that nothing a new player
// meets before the main set arrives is missing.
int typeOf(std::string_view relative, const Json& rules) {
  for (const Json& rule : rules["rules"].items()) {
    if (relative.starts_with(rule["prefix"].text(""))) return rule["type"].integer(5);
  }
  return rules["otherwise"].integer(5);
}

void addFolder(const std::string& folder, const Json& rules, std::vector<DownloadFile>& files) {
  for (const std::string& relative : listFilesBelow(folder)) {
    if (relative.find('/') == std::string::npos || relative.starts_with(".")) continue;
    const std::size_t slash = relative.rfind('/');
    DownloadFile file;
    file.directory = relative.substr(0, slash + 1);
    file.name = relative.substr(slash + 1);
    file.type = file.directory == "localdb/" ? 1 : typeOf(relative, rules);
    file.path = folder + "/" + relative;
    file.modified = modifiedSeconds(file.path);
    files.push_back(std::move(file));
  }
}

}  // namespace

Result<std::string> Downloads::read(std::string_view relativePath) const {
  const auto safe = safeRelativePath(relativePath);
  if (!safe) return Failure{"a path that leaves the download folder"};
  for (const DownloadFile& file : files) {
    if (file.directory + file.name == *safe) return readFile(file.path);
  }
  return Failure{"no such file"};
}

Downloads listDownloads(const std::string& madeFolder, const std::string& assetFolder, const Json& rules) {
  Downloads downloads{.madeFolder = madeFolder, .assetFolder = assetFolder};
  addFolder(madeFolder, rules, downloads.files);
  std::vector<DownloadFile> assets;
  addFolder(assetFolder, rules, assets);
  // What the server made stands in for an asset of the same path.
  for (DownloadFile& asset : assets) {
    const bool shadowed = std::any_of(downloads.files.begin(), downloads.files.end(), [&](const DownloadFile& made) {
      return made.directory == asset.directory && made.name == asset.name;
    });
    if (!shadowed) downloads.files.push_back(std::move(asset));
  }
  std::sort(downloads.files.begin(), downloads.files.end(),
            [](const DownloadFile& a, const DownloadFile& b) { return a.directory + a.name < b.directory + b.name; });
  for (std::size_t i = 0; i < downloads.files.size(); ++i) downloads.files[i].id = static_cast<int>(i) + 1;
  return downloads;
}

}  // namespace hm::server
