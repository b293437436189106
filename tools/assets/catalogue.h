// Everything the generator makes, as jobs: the pictures of the picture table, the sounds and music, the text table.
// Paths of outputs are relative to the build's share/ folder: "game/..." ships, "server/..." is offered for download.
#pragma once

#include <string>
#include <vector>

#include "assets/jobs.h"
#include "base/result.h"

namespace hm::assets {

// The hand-written sources below the source tree's assets/ folder.
struct SourceFolders {
  std::string assets;  // <source>/assets

  std::string pictureTable() const { return assets + "/pictures.json"; }
  std::string texts() const { return assets + "/texts"; }
  std::string sounds() const { return assets + "/sounds"; }
  std::string music() const { return assets + "/music"; }
};

Result<std::vector<Job>> pictureJobs(const SourceFolders& sources);
Result<std::vector<Job>> soundJobs(const SourceFolders& sources);
Result<std::vector<Job>> textJobs(const SourceFolders& sources);

// All of them, the longest first.
Result<std::vector<Job>> allJobs(const SourceFolders& sources);

// Where a shelf's files go below share/.
std::string shelfFolder(bool server);

}  // namespace hm::assets
