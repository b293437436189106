// One unit of generation work and the runner that does the ones whose sources changed, on a few threads, remembering
// what it made in a manifest so that the next run can skip it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"

namespace hm::assets {

struct Job {
  // The files it writes, relative to the output folder (share/), in the order `make` returns their bytes.
  std::vector<std::string> outputs;
  // Everything that shapes the bytes: the recipe's name, its parameters, the sources it reads. Equal fingerprints
  // promise equal bytes, so a job whose fingerprint is in the manifest and whose files exist is skipped.
  std::string fingerprint;
  std::function<Result<std::vector<std::string>>()> make;
};

struct RunOptions {
  std::string outputFolder;
  // Mixed into every fingerprint, so a new generator redraws everything.
  std::uint64_t generatorVersion = 0;
  int threads = 1;
};

struct RunReport {
  int made = 0;
  int skipped = 0;
  int removed = 0;                    // files of earlier runs that no job makes any more
  std::vector<std::string> failures;  // "path: reason"
};

// Makes the jobs that are out of date, and removes what earlier runs made that no job makes now. A failed job leaves
// its old files and is tried again next run.
RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options);

}  // namespace hm::assets
