#include "assets/jobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "base/file_io.h"
#include "base/hash.h"
#include "base/json.h"
#include "base/strings.h"

namespace hm::assets {
namespace {

constexpr const char* kManifest = ".manifest.json";

std::string keyOf(const Job& job, std::uint64_t version) {
  std::uint64_t hash = hashBytes(job.fingerprint, version);
  for (const std::string& output : job.outputs) hash = hashBytes(output, hash);
  return fmt::format("{:016x}", hash);
}

std::map<std::string, std::string> readManifest(const std::string& path) {
  std::map<std::string, std::string> entries;
  const Result<Json> manifest = Json::parseFile(path);
  if (!manifest) return entries;
  for (const Json::Member& member : manifest->members()) entries[member.key] = member.value.text("");
  return entries;
}

bool upToDate(const Job& job, const std::string& key, const std::map<std::string, std::string>& manifest,
              const std::string& folder) {
  return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& output) {
    const auto found = manifest.find(output);
    return found != manifest.end() && found->second == key && fileExists(folder + "/" + output);
  });
}

Result<> makeJob(const Job& job, const std::string& folder) {
  Result<std::vector<std::string>> made = job.make();
  if (!made) return made.failure();
  if (made->size() != job.outputs.size()) return Failure{"made the wrong number of files"};
  for (std::size_t index = 0; index < made->size(); ++index) {
    const std::string path = folder + "/" + job.outputs[index];
    // Leave a file that already holds these bytes alone, so its time stamp tells the truth to other tools.
    if (const Result<std::string> old = readFile(path); old && *old == (*made)[index]) continue;
    if (Result<> written = writeFile(path, (*made)[index]); !written) return written;
  }
  return {};
}

}  // namespace

RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options) {
  const std::string manifestPath = options.outputFolder + "/" + kManifest;
  std::map<std::string, std::string> manifest = readManifest(manifestPath);

  std::vector<std::string> keys;
  std::vector<std::size_t> pending;
  RunReport report;
  for (std::size_t index = 0; index < jobs.size(); ++index) {
    keys.push_back(keyOf(jobs[index], options.generatorVersion));
    if (upToDate(jobs[index], keys.back(), manifest, options.outputFolder)) {
      ++report.skipped;
    } else {
      pending.push_back(index);
    }
  }

  // The largest jobs (music) come first in the catalogue, so handing them out in order keeps every thread busy.
  std::atomic<std::size_t> next = 0;
  std::mutex results;
  auto work = [&] {
    for (std::size_t taken = next++; taken < pending.size(); taken = next++) {
      const Job& job = jobs[pending[taken]];
      const Result<> made = makeJob(job, options.outputFolder);
      const std::lock_guard lock(results);
      if (made) {
        ++report.made;
        for (const std::string& output : job.outputs) manifest[output] = keys[pending[taken]];
      } else {
        report.failures.push_back(fmt::format("{}: {}", join(job.outputs, ", "), made.error()));
        for (const std::string& output : job.outputs) manifest.erase(output);
      }
    }
  };
  const int threads = std::clamp(options.threads, 1, static_cast<int>(std::max<std::size_t>(pending.size(), 1)));
  std::vector<std::thread> pool;
  for (int thread = 1; thread < threads; ++thread) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();

  // What an earlier run made and no job makes any more (a picture taken out of the table, a renamed track) goes, so
  // that the game and the server's downloads hold only what the sources describe. Files the generator did not make
  // are never touched.
  std::set<std::string> current;
  for (const Job& job : jobs) current.insert(job.outputs.begin(), job.outputs.end());
  for (auto entry = manifest.begin(); entry != manifest.end();) {
    if (current.contains(entry->first)) {
      ++entry;
      continue;
    }
    std::error_code ignored;
    std::filesystem::remove(options.outputFolder + "/" + entry->first, ignored);
    ++report.removed;
    entry = manifest.erase(entry);
  }

  std::sort(report.failures.begin(), report.failures.end());
  if (report.made > 0 || report.removed > 0 || !report.failures.empty()) {
    Json written = Json::object();
    for (const auto& [output, key] : manifest) written.set(output, key);
    if (Result<> saved = writeFile(manifestPath, written.dump()); !saved) report.failures.push_back(saved.error());
  }
  return report;
}

}  // namespace hm::assets
