#include "assets/catalogue.h"

namespace hm::assets {

Result<std::vector<Job>> soundJobs(const SourceFolders& sources) {
  (void)sources;
  return std::vector<Job>{};
}

}  // namespace hm::assets
