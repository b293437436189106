#include "server/downloads.h"

#include <sys/stat.h>

#include <algorithm>
#include <numeric>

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

// Compares the path `directory` + `name` with `path` without joining them.
int pathOrder(std::string_view directory, std::string_view name, std::string_view path) {
  const std::string_view head = path.substr(0, std::min(directory.size(), path.size()));
  if (const int order = directory.compare(head); order != 0) return order;
  if (directory.size() > path.size()) return 1;
  return name.compare(path.substr(directory.size()));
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
  const std::string_view wanted = *safe;
  // The files are in path order, so the path is found by halving.
  const auto found = std::partition_point(files.begin(), files.end(), [wanted](const DownloadFile& file) {
    return pathOrder(file.directory, file.name, wanted) < 0;
  });
  if (found == files.end() || pathOrder(found->directory, found->name, wanted) != 0) return Failure{"no such file"};
  return readFile(found->path);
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
  // Sorted by the whole relative path, each joined once rather than at every comparison.
  std::vector<std::string> paths;
  paths.reserve(downloads.files.size());
  for (const DownloadFile& file : downloads.files) paths.push_back(file.directory + file.name);
  std::vector<std::size_t> order(paths.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&paths](std::size_t a, std::size_t b) { return paths[a] < paths[b]; });
  std::vector<DownloadFile> sorted;
  sorted.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.push_back(std::move(downloads.files[i]));
    sorted.back().id = static_cast<int>(sorted.size());
  }
  downloads.files = std::move(sorted);
  return downloads;
}

LaterDownloads::LaterDownloads(std::string madeFolder, std::string assetFolder, Json rules)
    // Where no thread can be had, the listing is made by its first reader instead.
    : listed_(std::async(std::launch::async | std::launch::deferred,
                         [made = std::move(madeFolder), assets = std::move(assetFolder), rules = std::move(rules)] {
                           return listDownloads(made, assets, rules);
                         })) {}

}  // namespace hm::server
