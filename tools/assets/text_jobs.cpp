// The text table as one of the generator's jobs: rewritten whenever an id or a wording changes.
#include <fmt/core.h>

#include "assets/catalogue.h"
#include "assets/texts/text_table.h"

namespace hm::assets {

Result<std::vector<Job>> textJobs(const SourceFolders& sources) {
  Result<std::vector<TextEntry>> entries = readTexts(sources.texts());
  if (!entries) return entries.failure();
  std::string fingerprint = "texts";
  for (const TextEntry& entry : *entries)
    fingerprint += fmt::format("\n{}\t{}\t{}\t{}", entry.id, entry.ja, entry.zHs, entry.zHt);
  Job job;
  job.outputs = {"game/text/hmr_text_data.sqlite"};
  job.fingerprint = std::move(fingerprint);
  job.make = [entries = std::move(*entries)]() -> Result<std::vector<std::string>> {
    Result<std::string> file = textTableFile(entries);
    if (!file) return file.failure();
    return std::vector<std::string>{std::move(*file)};
  };
  return std::vector<Job>{std::move(job)};
}

}  // namespace hm::assets
