/*
 * Renders music and effects from JSON into samples. For music, `parseNotes` turns each part's text
 * into timed events, and `renderScore` plays them into one voice per part, pans the voices into a
 * stereo mix, then adds reverb, cuts loops and sets the level, in that order. `renderEffect` is
 * the mono counterpart for short sounds: its layers share one buffer, and `loudness` helps to
 * bring them all to a like volume. Bad notes and empty input come back as a `Failure`.
 */
#include "assets/sound/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "assets/sound/synth.h"
#include "base/strings.h"

namespace hm::assets {

// Each event starts where the previous one ends: "x/1 | r/0.5 x/0.5" gives starts at 0, 1 and 1.5,
// and the bar line takes no time. An "x" is stored as frequency 0, for a hit without pitch,
// whereas a named note must be above 0.
Result<std::vector<NoteEvent>> parseNotes(const std::string& notes) {
  std::vector<NoteEvent> events;
  double beat = 0;
  for (const std::string& token : words(notes)) {
    if (token == "|") continue;
    const std::size_t slash = token.find('/');
    if (slash == std::string::npos) return Failure{fmt::format("note \"{}\" has no length", token)};
    char* end = nullptr;
    const double beats = std::strtod(token.c_str() + slash + 1, &end);
    // `strtod` gives 0 when no number follows the slash, so "x/" fails the first test. Text left
    // over, as in "x/1s", fails the second.
    if (beats <= 0 || *end != '\0') return Failure{fmt::format("note \"{}\" has a bad length", token)};
    NoteEvent event{beat, beats, {}};
    const std::string pitch = token.substr(0, slash);
    if (pitch == "x") {
      event.frequencies.push_back(0);
    } else if (pitch != "r") {
      for (const std::string& name : split(pitch, "+")) {
        const double frequency = noteFrequency(name);
        if (frequency <= 0) return Failure{fmt::format("\"{}\" is no note", name)};
        event.frequencies.push_back(frequency);
      }
    }
    // A rest is stored too, with no frequencies, so that a rest at the end of a part still counts
    // towards its length when the part repeats.
    events.push_back(std::move(event));
    beat += beats;
  }
  return events;
}

Result<Stereo> renderScore(const Json& score) {
  Stereo out;
  out.rate = score["rate"].integer(22050);
  const double beat = 60.0 / score["tempo"].number(90);
  const double lengthBeats = score["beats"].number(0);
  if (lengthBeats <= 0) return Failure{"the score gives no length in beats"};
  const bool loop = score["loop"].flag();
  const double length = lengthBeats * beat;
  // A loop is played twice and only the second pass is kept, so its beginning already carries the
  // notes and reverb still sounding from the first. At tempo 120 and rate 22050, 8 beats are 88200
  // frames: 176400 are rendered and the last 88200 remain.
  const int passes = loop ? 2 : 1;
  const auto frames = static_cast<std::size_t>(std::lround(length * out.rate));
  const std::size_t tail = loop ? 0 : static_cast<std::size_t>(score["tail"].number(2.0) * out.rate);
  out.left.assign(frames * passes + tail, 0);
  out.right.assign(frames * passes + tail, 0);

  for (const Json& part : score["parts"].items()) {
    const Tone tone = toneFromJson(score["tones"][part["tone"].text("")], Tone{});
    Result<std::vector<NoteEvent>> events = parseNotes(part["notes"].text(""));
    if (!events) return Failure{fmt::format("part {}: {}", part["tone"].text("?"), events.error())};
    double partBeats = 0;
    for (const NoteEvent& event : *events) partBeats = std::max(partBeats, event.beat + event.beats);
    // A part shorter than the track repeats to fill it.
    const int repeats = partBeats > 0 ? static_cast<int>(std::ceil(lengthBeats / partBeats - 1e-9)) : 0;
    const double velocity = part["gain"].number(1);
    const double legato = part["legato"].number(0.9);
    std::vector<float> voice(out.left.size(), 0);
    for (int pass = 0; pass < passes; ++pass) {
      for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const NoteEvent& event : *events) {
          const double at = event.beat + repeat * partBeats;
          // The last repeat may run past the end. A 3-beat part in an 8-beat track starts at 0, 3
          // and 6, and its notes from beat 8 on are dropped. The small margin absorbs rounding.
          if (at >= lengthBeats - 1e-9) continue;
          for (const double frequency : event.frequencies)
            addNote(voice, out.rate, (pass * lengthBeats + at) * beat, event.beats * beat * legato, frequency, velocity,
                    tone);
        }
      }
    }
    // `addNote` may lengthen the buffer for a note that rings past the end; cutting it back keeps
    // the indexes below within the mix.
    voice.resize(out.left.size());
    // Equal-power panning.
    const double angle = (tone.pan + 1) * std::numbers::pi / 4;
    // Pan -1 gives an angle of 0, so all goes left; pan 0 gives about 0.707 to each side.
    const float toLeft = static_cast<float>(std::cos(angle));
    const float toRight = static_cast<float>(std::sin(angle));
    for (std::size_t index = 0; index < voice.size(); ++index) {
      out.left[index] += voice[index] * toLeft;
      out.right[index] += voice[index] * toRight;
    }
  }
  addReverb(out.left, out.right, out.rate, score["reverb"].number(0.3));
  // The cut comes after the reverb, so the echo of the first pass is kept, and before the peak is
  // measured, so the level fits what is actually returned.
  if (loop) {
    out.left.erase(out.left.begin(), out.left.begin() + static_cast<std::ptrdiff_t>(frames));
    out.right.erase(out.right.begin(), out.right.begin() + static_cast<std::ptrdiff_t>(frames));
  }
  // Bring the peak to a fixed level, so that tracks sit alike and none clips.
  float peak = 1e-6f;
  for (std::size_t index = 0; index < out.left.size(); ++index)
    peak = std::max({peak, std::abs(out.left[index]), std::abs(out.right[index])});
  // One gain for both channels preserves the panning. The peak starts at 1e-6, so silence does not
  // divide by zero.
  const float gain = static_cast<float>(score["level"].number(0.8)) / peak;
  for (float& sample : out.left) sample *= gain;
  for (float& sample : out.right) sample *= gain;
  if (!loop) {
    // Fade the last tenth of a second of an intro's tail, so it does not end on a cut.
    const std::size_t fade = std::min<std::size_t>(out.left.size(), out.rate / 10);
    for (std::size_t index = 0; index < fade; ++index) {
      const float keep = static_cast<float>(index) / fade;
      out.left[out.left.size() - 1 - index] *= keep;
      out.right[out.right.size() - 1 - index] *= keep;
    }
  }
  return out;
}

// Returns the highest root mean square over windows of a twentieth of a second, each starting a
// quarter window after the last. A window cut short by the end is still divided by its full size,
// so very brief sounds count as quieter.
double loudness(const std::vector<float>& samples, int rate) {
  const std::size_t window = std::max(1, rate / 20);
  double loudest = 0;
  for (std::size_t start = 0; start < samples.size(); start += window / 4) {
    double sum = 0;
    const std::size_t end = std::min(samples.size(), start + window);
    for (std::size_t index = start; index < end; ++index) sum += static_cast<double>(samples[index]) * samples[index];
    loudest = std::max(loudest, std::sqrt(sum / window));
  }
  return loudest;
}

Result<std::vector<float>> renderEffect(const Json& effect, int rate) {
  std::vector<float> samples;
  for (const Json& layer : effect["layers"].items()) {
    const Tone tone = toneFromJson(layer, Tone{});
    // A "note" takes precedence over "freq"; with neither, the layer sounds at 440.
    const double frequency = layer.has("note") ? noteFrequency(layer["note"].text("")) : layer["freq"].number(440);
    if (frequency <= 0) return Failure{fmt::format("layer note \"{}\" is no note", layer["note"].text(""))};
    addNote(samples, rate, layer["start"].number(0), layer["length"].number(0.1), frequency, 1, tone);
  }
  if (samples.empty()) return Failure{"an effect without layers"};
  // Level: the same loudness for all, then no peak above the ceiling.
  const double target = 0.2;
  // With loudness 0.1 and peak 0.6 the gain would be 2 and the peak 1.2, so the ceiling brings the
  // gain down to about 1.48.
  double gain = target / std::max(loudness(samples, rate), 1e-6);
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  gain = std::min(gain, 0.89 / std::max(peak, 1e-6f));
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
  // A few milliseconds of fade at both ends keep the speaker from clicking.
  const std::size_t fade = std::min<std::size_t>(samples.size() / 2, rate / 500);
  // Each fade covers at most half the samples, so the two never overlap in a very short sound.
  for (std::size_t index = 0; index < fade; ++index) {
    const float keep = static_cast<float>(index) / fade;
    samples[index] *= keep;
    samples[samples.size() - 1 - index] *= keep;
  }
  return samples;
}

}  // namespace hm::assets
