// The sound jobs: each effect of assets/sounds/effects.json, each track of assets/music/, and the fight's sounds.
#include <fmt/core.h>

#include <set>

#include "assets/catalogue.h"
#include "assets/sound/battle_sounds.h"
#include "assets/sound/score.h"
#include "assets/sound/synth.h"
#include "base/file_io.h"

namespace hm::assets {

// Lists the music and effect jobs without rendering them: each carries its output path, a
// fingerprint of its input and a function that makes the bytes later. One file that does not
// parse, or a score without an output, fails the whole list instead of leaving that sound out.
Result<std::vector<Job>> soundJobs(const SourceFolders& sources) {
  std::vector<Job> jobs;
  // Music first: the longest jobs, begun first, finish with the rest.
  for (const std::string& file : listFolder(sources.music())) {
    if (!file.ends_with(".json")) continue;
    const std::string path = sources.music() + "/" + file;
    Result<Json> score = Json::parseFile(path);
    if (!score) return score.failure();
    const std::string output = (*score)["output"].text("");
    if (output.empty()) return Failure{fmt::format("{}: names no output", path)};
    Job job;
    job.outputs = {output};
    // The dump has to come before the capture below moves the score away.
    job.fingerprint = "music " + score->dump();
    job.make = [score = std::move(*score), path]() -> Result<std::vector<std::string>> {
      Result<Stereo> sound = renderScore(score);
      if (!sound) return Failure{fmt::format("{}: {}", path, sound.error())};
      return std::vector<std::string>{wavBytes(sound->rate, sound->left, &sound->right)};
    };
    jobs.push_back(std::move(job));
  }

  const std::string effectsPath = sources.sounds() + "/effects.json";
  Result<Json> effects = Json::parseFile(effectsPath);
  if (!effects) return effects.failure();
  // The rate stands beside the effects and not inside them, so it goes into each fingerprint too;
  // otherwise a new rate would leave the fingerprints as they were.
  const int rate = (*effects)["rate"].integer(44100);
  for (const Json::Member& effect : (*effects)["effects"].members()) {
    Job job;
    job.outputs = {effect.key};
    job.fingerprint = fmt::format("effect {} {}", rate, effect.value.dump());
    // Captures copies, since the parsed file is gone once this function returns and the job still
    // needs its entry.
    job.make = [effect = effect.value, rate, name = effect.key]() -> Result<std::vector<std::string>> {
      Result<std::vector<float>> samples = renderEffect(effect, rate);
      if (!samples) return Failure{fmt::format("{}: {}", name, samples.error())};
      return std::vector<std::string>{wavBytes(rate, *samples)};
    };
    jobs.push_back(std::move(job));
  }
  Result<std::vector<Job>> battle = battleSoundJobs(sources);
  if (!battle) return battle.failure();
  // A hand-written effect of the same name stands in for the fight's generated sound.
  std::set<std::string> written;
  // Collected before fight jobs join the list, so a fight sound is measured, by its first output,
  // against the music and effects alone.
  for (const Job& job : jobs) written.insert(job.outputs.begin(), job.outputs.end());
  for (Job& job : *battle) {
    if (!written.contains(job.outputs.front())) jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace hm::assets
