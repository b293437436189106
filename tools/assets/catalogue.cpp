/*
 * Turns picture table entries into jobs and joins them with the sound, text and character jobs in
 * one list. Building the list paints no picture; that waits until a job's make is called. The
 * first failure, such as an unknown painter or an output claimed twice, gives up the whole list.
 */
#include "assets/catalogue.h"

#include <fmt/core.h>

#include <set>
#include <string_view>

#include "assets/chara/chara_art.h"
#include "assets/paint/canvas.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"

namespace hm::assets {

std::string shelfFolder(bool server) { return server ? "server" : "game"; }

Result<std::vector<Job>> pictureJobs(const SourceFolders& sources) {
  Result<std::vector<Picture>> pictures = readPictureTable(sources.pictureTable());
  if (!pictures) return pictures.failure();
  std::vector<Job> jobs;
  for (const Picture& picture : *pictures) {
    const Painter painter = findPainter(picture.painter);
    if (!painter) return Failure{fmt::format("{}: no painter is called {}", picture.path, picture.painter)};
    Job job;
    job.outputs = {shelfFolder(picture.shelf == Shelf::server) + "/" + picture.path};
    // Holds what the painter receives from the entry, params included, so editing any of these
    // changes the fingerprint.
    job.fingerprint = fmt::format("picture {} {}x{} {} {} {}", picture.path, picture.width, picture.height,
                                  picture.painter, picture.language, picture.params.dump());
    // Captures copies, because the table read above is gone once this function returns.
    job.make = [picture, painter]() -> Result<std::vector<std::string>> {
      Canvas canvas(picture.width, picture.height);
      painter(canvas, picture);
      return std::vector<std::string>{canvas.encodeFor(picture.path)};
    };
    jobs.push_back(std::move(job));
  }
  return jobs;
}

Result<std::vector<Job>> allJobs(const SourceFolders& sources) {
  std::vector<Job> jobs;
  for (auto* family : {soundJobs, textJobs, pictureJobs, characterJobs}) {
    Result<std::vector<Job>> made = family(sources);
    if (!made) return made.failure();
    for (Job& job : *made) jobs.push_back(std::move(job));
  }
  // Two sources making one file would overwrite each other in whatever order the jobs ran.
  std::set<std::string_view> outputs;
  // The set's views point into strings that jobs owns, so jobs must not grow or move while the set
  // is in use.
  for (const Job& job : jobs) {
    for (const std::string& output : job.outputs) {
      if (!outputs.insert(output).second) return Failure{fmt::format("{} is made by two sources", output)};
    }
  }
  return jobs;
}

}  // namespace hm::assets
