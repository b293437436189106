// The fight's sounds: the shared ones the scripts and the battle play ("common/slash"), each character's own that
// its scripts name, and every voice of each character's voice list, all drawn from a few kinds of sound.
#pragma once

#include <vector>

#include "assets/catalogue.h"
#include "assets/jobs.h"
#include "base/result.h"

namespace hm::assets {

Result<std::vector<Job>> battleSoundJobs(const SourceFolders& sources);

}  // namespace hm::assets
