/*
 * Turns sound names into jobs that each write one WAV file. A name is matched to a kind, the
 * kind's recipe becomes a JSON effect, and `soundJob` wraps that effect so that nothing is
 * rendered until the job runs. Voices skip the recipes: `voiceOf` builds their effect from hashes
 * of the character and the stem. No random source is used, so the same names give the same effects
 * on each run. `battleSoundJobs` collects the jobs and keeps one for each output path.
 */
#include "assets/sound/battle_sounds.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "assets/sound/score.h"
#include "assets/sound/synth.h"
#include "base/hash.h"
#include "motion/model/chara_library.h"
#include "motion/model/roster.h"
#include "skills/script_art.h"

namespace hm::assets {
namespace {

// One tone of a sound: its wave, pitch and envelope, in the terms of the effect layers.
struct Layer {
  const char* wave;
  // The recipes fill these fields by position, so a field moved or inserted here changes the
  // meaning of every row. The second layer of "slash" reads: frequency 1400, start 0, length 0.05,
  // attack 0.001, decay 0.06, sustain 0, release 0.05, cutoff 5000 falling to 800, glide 0.35,
  // gain 0.5.
  double freq, start, length;
  double attack = 0.002, decay = 0.1, sustain = 0, release = 0.08;
  double cutoff = 6000, cutoffEnd = 0, glide = 1, gain = 1, vibrato = 0;
};

using Recipe = std::vector<Layer>;

// The fight's sounds by kind; a character's own sounds are variations of these.
const std::map<std::string, Recipe, std::less<>>& recipes() {
  // Built once, on the first call, and kept to the end of the program, so the views of its keys
  // that `kindOf` returns stay valid. `std::less<>` allows lookups by `string_view`.
  static const std::map<std::string, Recipe, std::less<>> all = {
      {"slash",
       {{"noise", 1, 0, 0.05, 0.001, 0.08, 0, 0.06, 9000, 2500},
        {"saw", 1400, 0, 0.05, 0.001, 0.06, 0, 0.05, 5000, 800, 0.35, 0.5}}},
      {"blow",
       {{"kick", 120, 0, 0.08, 0.001, 0.12, 0, 0.1, 2000},
        {"noise", 1, 0, 0.04, 0.001, 0.06, 0, 0.05, 2500, 600, 1, 0.7}}},
      {"spell",
       {{"bell", 880, 0, 0.08, 0.003, 0.25, 0.2, 0.25, 7000},
        {"bell", 1320, 0.06, 0.08, 0.003, 0.25, 0.2, 0.25, 7000, 0, 1, 0.7},
        {"sine", 1760, 0.12, 0.2, 0.02, 0.3, 0.3, 0.3, 8000, 0, 1, 0.4, 25}}},
      {"damage_magic",
       {{"noise", 1, 0, 0.12, 0.002, 0.15, 0.1, 0.1, 4000, 900, 1, 0.8},
        {"square", 520, 0, 0.12, 0.002, 0.12, 0.1, 0.1, 3000, 600, 0.4, 0.4}}},
      {"buff_up",
       {{"triangle", 523, 0, 0.06, 0.002, 0.1, 0.3, 0.08},
        {"triangle", 659, 0.07, 0.06, 0.002, 0.1, 0.3, 0.08},
        {"triangle", 784, 0.14, 0.12, 0.002, 0.15, 0.3, 0.15}}},
      {"buff_down",
       {{"triangle", 784, 0, 0.06, 0.002, 0.1, 0.3, 0.08},
        {"triangle", 622, 0.07, 0.06, 0.002, 0.1, 0.3, 0.08},
        {"triangle", 466, 0.14, 0.14, 0.002, 0.15, 0.3, 0.15, 3000}}},
      {"arrow",
       {{"noise", 1, 0, 0.1, 0.02, 0.08, 0.2, 0.05, 7000, 2000, 1, 0.6}, {"pluck", 330, 0, 0.05, 0.001, 0.1, 0, 0.08}}},
      {"shoot",
       {{"snare", 200, 0, 0.05, 0.001, 0.08, 0, 0.06, 6000},
        {"square", 900, 0, 0.06, 0.001, 0.06, 0, 0.04, 4000, 800, 0.5, 0.4}}},
      {"cannon",
       {{"kick", 70, 0, 0.2, 0.001, 0.3, 0, 0.2, 1500},
        {"noise", 1, 0, 0.25, 0.002, 0.3, 0.1, 0.25, 1800, 300, 1, 0.8}}},
      {"heal",
       {{"bell", 1047, 0, 0.1, 0.005, 0.3, 0.2, 0.3, 8000, 0, 1, 0.8},
        {"bell", 1319, 0.08, 0.1, 0.005, 0.3, 0.2, 0.3, 8000, 0, 1, 0.6},
        {"sine", 1568, 0.16, 0.25, 0.05, 0.3, 0.3, 0.3, 8000, 0, 1, 0.4, 15}}},
      {"askill",
       {{"noise", 1, 0, 0.3, 0.15, 0.1, 0.5, 0.15, 1200, 8000, 1, 0.6},
        {"saw", 220, 0, 0.35, 0.1, 0.2, 0.5, 0.2, 1500, 5000, 2, 0.3, 10},
        {"bell", 1760, 0.3, 0.1, 0.002, 0.4, 0.2, 0.4, 9000}}},
      {"break",
       {{"bell", 2637, 0, 0.05, 0.001, 0.15, 0, 0.15, 10000},
        {"noise", 1, 0, 0.08, 0.001, 0.1, 0, 0.08, 10000, 4000, 1, 0.7},
        {"bell", 3136, 0.03, 0.05, 0.001, 0.15, 0, 0.15, 10000, 0, 1, 0.6}}},
      {"enmax",
       {{"sine", 880, 0, 0.05, 0.002, 0.08, 0.4, 0.08},
        {"sine", 1175, 0.05, 0.05, 0.002, 0.08, 0.4, 0.08},
        {"bell", 1760, 0.1, 0.12, 0.002, 0.25, 0.2, 0.25}}},
  };
  return all;
}

// Which kind of sound a name is: the common ones by their own name, a character's by what its name says.
std::string_view kindOf(std::string_view name) {
  // Keeps what follows the last slash: "common/slash" becomes "slash". Without a slash `rfind`
  // gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  const std::string_view last = name.substr(name.rfind('/') + 1);
  if (recipes().contains(last)) return recipes().find(last)->first;
  // The map is walked in alphabetical order and the first kind found inside the name wins, so a
  // name holding both "arrow" and "shoot" is an arrow. A new kind can therefore change the sound
  // of existing names.
  for (const auto& [kind, recipe] : recipes()) {
    if (last.find(kind) != std::string_view::npos) return kind;
  }
  // Both fallbacks must remain keys of `recipes()`, because the callers use the result of `find`
  // without testing it.
  if (last.starts_with("attack")) return "blow";
  return "spell";
}

Json effectOf(const Recipe& recipe, double pitch) {
  Json layers = Json::array();
  for (const Layer& l : recipe) {
    // Pitch moves only the layers that have one. At 1.2 the saw of "slash" goes from 1400 to 1680
    // while its noise layer keeps the frequency 1.
    const bool pitched = std::string_view(l.wave) != "noise";
    layers.push(Json::object({{"wave", l.wave},
                              {"freq", pitched ? l.freq * pitch : l.freq},
                              {"start", l.start},
                              {"length", l.length},
                              {"attack", l.attack},
                              {"decay", l.decay},
                              {"sustain", l.sustain},
                              {"release", l.release},
                              {"cutoff", l.cutoff},
                              {"cutoffEnd", l.cutoffEnd},
                              {"glide", l.glide},
                              {"gain", l.gain},
                              {"vibrato", l.vibrato}}));
  }
  Json effect = Json::object();
  effect.set("layers", std::move(layers));
  return effect;
}

// A few syllables of a sung cry, its pitch and shape from the character and the occasion: a short shout for an
// attack, a longer call for a skill, a falling sigh for a death.
Json voiceOf(HeroId character, std::string_view occasion, std::string_view stem) {
  // The seed depends on character and stem, so each cry has its own shape. The base, 170 to 329,
  // depends on the character alone, so all cries of one character share a register.
  const std::uint64_t seed = hashBytes(fmt::format("{} {}", character.value, stem));
  const double base = 170 + static_cast<double>(hashBytes(std::to_string(character.value)) % 160);
  const bool dying = occasion == "die";
  const bool skill = occasion.starts_with("a.skill") || occasion.starts_with("skill");
  // Two syllables for a death, three for a skill, and one or two for the rest, depending on
  // whether the seed is even or odd.
  const int syllables = dying ? 2 : skill ? 3 : 1 + static_cast<int>(seed % 2);
  Json layers = Json::array();
  double start = 0;
  for (int s = 0; s < syllables; ++s) {
    // Each syllable reads the seed shifted by four more bits. The remainder 0 to 4 gives a step of
    // 0.8, 0.92, 1.04, 1.16 or 1.28 times the base.
    const double step = 1 + 0.12 * static_cast<double>((seed >> (s * 4)) % 5) - 0.2;
    const double length = dying ? 0.22 : skill ? 0.12 : 0.1;
    // Glide is 0.7 throughout a death. Otherwise it is 1.05 until the last syllable, which takes
    // 1.25 in a skill and 0.85 in other cries.
    const double glide = dying ? 0.7 : s + 1 == syllables ? (skill ? 1.25 : 0.85) : 1.05;
    // Each syllable is two layers: a saw at the pitch itself and a quieter triangle at 2.01 times
    // it, slightly off the octave.
    for (const double formant : {1.0, 2.01}) {
      layers.push(Json::object({{"wave", formant == 1.0 ? "saw" : "triangle"},
                                {"freq", base * step * formant},
                                {"start", start},
                                {"length", length},
                                {"attack", 0.015},
                                {"decay", 0.08},
                                {"sustain", 0.6},
                                {"release", 0.07},
                                {"cutoff", 1600 + 200.0 * (seed % 4)},
                                {"cutoffEnd", 700},
                                {"glide", glide},
                                {"gain", formant == 1.0 ? 1 : 0.35},
                                {"vibrato", 18}}));
    }
    // Leaves 0.04 between the end of one syllable's length and the next start, so a skill's
    // syllables begin at 0, 0.16 and 0.32.
    start += length + 0.04;
  }
  Json effect = Json::object();
  effect.set("layers", std::move(layers));
  return effect;
}

Job soundJob(std::string output, Json effect, int rate) {
  Job job;
  job.outputs = {output};
  // The effect's full text is part of the fingerprint, so any change to a recipe, pitch or rate
  // changes it. It must be taken before the next statement, which moves `effect` away.
  job.fingerprint = fmt::format("battle sound {} {}", rate, effect.dump());
  // The closure owns the effect and the output name, because it runs after this function has
  // returned.
  job.make = [effect = std::move(effect), rate, output]() -> Result<std::vector<std::string>> {
    Result<std::vector<float>> samples = renderEffect(effect, rate);
    if (!samples) return Failure{fmt::format("{}: {}", output, samples.error())};
    return std::vector<std::string>{wavBytes(rate, *samples)};
  };
  return job;
}

}  // namespace

Result<std::vector<Job>> battleSoundJobs(const SourceFolders& sources) {
  constexpr int kRate = 22050;
  std::vector<Job> jobs;
  // The first job for an output wins. The common sounds are added first, so a script naming one of
  // them again adds nothing.
  std::set<std::string> made;
  auto add = [&](const std::string& name, Json effect) {
    const std::string output = fmt::format("server/sound/{}.wav", name);
    if (made.insert(output).second) jobs.push_back(soundJob(output, std::move(effect), kRate));
  };
  for (const std::string& name : skills::commonSounds()) add(name, effectOf(recipes().find(kindOf(name))->second, 1));
  for (const skills::CharaScripts& row : skills::castScripts()) {
    for (const std::string& name : row.sounds) {
      // Each character's sounds are its own: the same kind a little higher or lower.
      const double pitch = name.starts_with("common/") ? 1 : 0.8 + static_cast<double>(hashBytes(name) % 50) / 100;
      // The hash of the name picks one of fifty pitches from 0.8 to 1.29, so a sound keeps its
      // pitch from run to run. Shared sounds stay at 1.
      add(name, effectOf(recipes().find(kindOf(name))->second, pitch));
    }
  }
  // The voices, from each character's own voice list. A sheet that does not load is the character pictures' fault
  // to report; it has no voices to make.
  CharaLibrary library(sources.assets + "/../data");
  for (const HeroId id : wholeCast()) {
    const Result<const CharaTables*> tables = library.load(id);
    if (!tables) continue;
    for (const auto& [occasion, stems] : (*tables)->voices.occasions) {
      // A stem listed under several occasions is made once, in the shape of the occasion met
      // first.
      for (const std::string& stem : stems) add(fmt::format("{}/{}", id.value, stem), voiceOf(id, occasion, stem));
    }
  }
  return jobs;
}

}  // namespace hm::assets
