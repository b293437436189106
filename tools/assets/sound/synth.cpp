/*
 * Turns note settings into samples and samples into WAV bytes. addNote mixes one voice into a mono
 * buffer: it makes a raw wave, low-passes it unless it is a kick, snare or hat, scales it by the
 * envelope and adds it to what is there. addReverb works on a stereo pair that is already mixed,
 * and wavBytes clips and packs the result, so sums above full scale survive until that last step.
 * Nothing is kept between calls: phases, filter state and noise start afresh for each note.
 */
#include "assets/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hm::assets {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Noise of our own, so that every machine draws the same.
struct Noise {
  // Must not be zero, for shifts and xors of zero give zero for ever. From any other state the
  // sequence stays off zero, so next() lies strictly between -1 and 1.
  std::uint32_t state = 0x9e3779b9;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1.0;
  }
};

// A step of the band-limited ramp correction: smooths the jump of a saw or square so it does not alias.
double polyBlep(double phase, double step) {
  // The correction climbs from -1 to 0 in the step after the wrap and from 0 to 1 in the step
  // before it. A saw jumps from 1 to -1 there, and subtracting this brings both ends to 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(const std::string& wave, double phase, double step) {
  if (wave == "saw") return 2 * phase - 1 - polyBlep(phase, step);
  if (wave == "square") {
    // The square jumps up at phase 0 and down at 0.5, so one correction is added and the other,
    // shifted by half a cycle, is taken away.
    double value = phase < 0.5 ? 1 : -1;
    value += polyBlep(phase, step);
    value -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
    return value * 0.8;
  }
  if (wave == "triangle") return 1 - 4 * std::abs(phase - 0.5);
  if (wave == "organ")
    return (std::sin(kTau * phase) + 0.5 * std::sin(2 * kTau * phase) + 0.25 * std::sin(3 * kTau * phase) +
            0.12 * std::sin(4 * kTau * phase)) /
           1.6;
  if (wave == "bell")
    return (std::sin(kTau * phase) + 0.6 * std::sin(2.76 * kTau * phase) + 0.3 * std::sin(5.4 * kTau * phase)) / 1.6;
  return std::sin(kTau * phase);
}

double envelope(const Tone& tone, double t, double length) {
  double level;
  if (t < tone.attack) {
    level = t / tone.attack;
  } else if (t < tone.attack + tone.decay) {
    level = 1 - (1 - tone.sustain) * (t - tone.attack) / tone.decay;
  } else {
    level = tone.sustain;
  }
  // The inner call passes length + 1, so its own t is not past the end and it recurses no further.
  if (t > length) {
    // Release from wherever the note was when it let go.
    const double held = envelope(tone, length, length + 1);
    level = held * std::max(0.0, 1 - (t - length) / tone.release);
  }
  return level;
}

}  // namespace

Tone toneFromJson(const Json& spec, const Tone& base) {
  Tone tone = base;
  tone.wave = spec["wave"].text(tone.wave);
  // The envelope divides by attack, decay and release. These floors keep them above zero, so a 0
  // in the JSON gives a ramp of 1 or 2 ms instead of a jump.
  tone.attack = std::max(0.001, spec["attack"].number(tone.attack));
  tone.decay = std::max(0.001, spec["decay"].number(tone.decay));
  tone.sustain = spec["sustain"].number(tone.sustain);
  tone.release = std::max(0.002, spec["release"].number(tone.release));
  tone.cutoff = spec["cutoff"].number(tone.cutoff);
  tone.cutoffEnd = spec["cutoffEnd"].number(tone.cutoffEnd);
  tone.detune = spec["detune"].number(tone.detune);
  tone.vibrato = spec["vibrato"].number(tone.vibrato);
  tone.glide = spec["glide"].number(tone.glide);
  tone.gain = spec["gain"].number(tone.gain);
  tone.pan = spec["pan"].number(tone.pan);
  return tone;
}

void addNote(std::vector<float>& into, int rate, double start, double length, double frequency, double velocity,
             const Tone& tone) {
  const bool drum = tone.wave == "kick" || tone.wave == "snare" || tone.wave == "hat" || tone.wave == "noise";
  // The release comes on top of the held length: 0.5 seconds held with a release of 0.25 fills
  // 33075 samples at 44.1 kHz.
  const double total = length + tone.release;
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
  const auto count = static_cast<std::size_t>(total * rate);
  // The buffer only grows, and samples are added rather than set, so notes may overlap and come in
  // any order.
  if (first + count > into.size()) into.resize(first + count, 0);

  Noise noise;
  // Seeded from pitch and start, so the same hit at another time draws other noise, while a
  // repeated run draws the same.
  noise.state ^= static_cast<std::uint32_t>(frequency * 1000 + start * 977);
  double phaseA = 0;
  double phaseB = 0;
  double low = 0;
  double band = 0;
  // A plucked string: a burst of noise circulating in a delay line, softened each round.
  std::vector<double> string;
  if (tone.wave == "pluck") {
    // One round of the line is one period: 440 Hz at 44100 gives 100 samples. The pitch is fixed
    // here, so glide and vibrato do not reach a plucked string. The floor of 20 Hz bounds the
    // length when the frequency is 0.
    string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(rate / std::max(frequency, 20.0))));
    for (double& value : string) value = noise.next();
  }
  const double spread = std::pow(2.0, tone.detune / 1200.0);
  for (std::size_t index = 0; index < count; ++index) {
    const double t = static_cast<double>(index) / rate;
    // Runs from 0 to 1 over the held time and the release together, so glide and cutoff reach
    // their end values only as the note dies away.
    const double along = std::min(t / std::max(total, 1e-3), 1.0);
    const double bend = std::pow(tone.glide, along) *
                        std::pow(2.0, tone.vibrato / 1200.0 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.3));
    const double freq = frequency * bend;
    double value;
    if (tone.wave == "kick") {
      const double sweep = 50 + 120 * std::exp(-t * 35);
      phaseA += sweep / rate;
      value = std::sin(kTau * phaseA) * std::exp(-t * 9);
    } else if (tone.wave == "snare") {
      phaseA += 190.0 / rate;
      value = (noise.next() * 0.7 * std::exp(-t * 22) + std::sin(kTau * phaseA) * 0.5 * std::exp(-t * 30));
    } else if (tone.wave == "hat") {
      value = noise.next() * std::exp(-t * 60);
    } else if (tone.wave == "noise") {
      value = noise.next();
    } else if (tone.wave == "pluck") {
      const std::size_t at = index % string.size();
      const double next = string[(index + 1) % string.size()];
      value = string[at];
      // Averaging neighbours dulls the string a little each round, and the factor below 1 makes it
      // fade.
      string[at] = 0.5 * (string[at] + next) * 0.996;
    } else {
      const double step = freq / rate;
      // The phase is summed step by step because the frequency may change at each sample; taking
      // it from t times the current frequency would make it jump.
      phaseA = std::fmod(phaseA + step, 1.0);
      phaseB = std::fmod(phaseB + step * spread, 1.0);
      value = oscillator(tone.wave, phaseA, step);
      if (tone.detune != 0) value = 0.5 * (value + oscillator(tone.wave, phaseB, step * spread));
    }
    if (!drum || tone.wave == "noise") {
      // A state-variable low-pass, its cutoff following the envelope from cutoff to cutoffEnd.
      const double cutoff = tone.cutoffEnd > 0 ? tone.cutoff + (tone.cutoffEnd - tone.cutoff) * along : tone.cutoff;
      // Capped at 0.24 of the rate, f stays near 1.37. With the damping of 0.7 used below, the
      // filter would grow without bound from about 1.42.
      const double f = 2 * std::sin(std::numbers::pi * std::min(cutoff, rate * 0.24) / rate);
      low += f * band;
      const double high = value - low - 0.7 * band;
      band += f * high;
      value = low;
    }
    // Kick, snare and hat carry their own decay, so attack and sustain do not shape them; length
    // and release only set where they are cut off.
    const double level =
        drum && tone.wave != "noise" ? (t < length + tone.release ? 1.0 : 0.0) : envelope(tone, t, length);
    into[first + index] += static_cast<float>(value * level * velocity * tone.gain);
  }
}

void addReverb(std::vector<float>& left, std::vector<float>& right, int rate, double wet, double size) {
  // Freely tuned delays (in samples at 44.1 kHz), different per side so that the room is wide.
  static constexpr int kCombs[2][4] = {{1116, 1277, 1422, 1557}, {1139, 1300, 1445, 1580}};
  static constexpr int kPasses[2][2] = {{556, 341}, {579, 364}};
  // Mixed down before either side is written, since the loop below changes left first and the
  // right side must hear the same input. Both sides must be equally long.
  const std::vector<float> dry = [&] {
    std::vector<float> sum(left.size());
    for (std::size_t index = 0; index < left.size(); ++index) sum[index] = 0.5f * (left[index] + right[index]);
    return sum;
  }();
  for (int side = 0; side < 2; ++side) {
    std::vector<float>& out = side == 0 ? left : right;
    std::vector<double> room(dry.size(), 0);
    for (const int length : kCombs[side]) {
      std::vector<double> line(std::max(1, length * rate / 44100), 0);
      double damped = 0;
      for (std::size_t index = 0; index < dry.size(); ++index) {
        const std::size_t at = index % line.size();
        const double delayed = line[at];
        damped = delayed * 0.6 + damped * 0.4;
        // Each round comes back scaled by size, so size must stay below 1 for the room to die
        // away.
        line[at] = dry[index] + damped * size;
        room[index] += delayed;
      }
    }
    for (const int length : kPasses[side]) {
      std::vector<double> line(std::max(1, length * rate / 44100), 0);
      for (std::size_t index = 0; index < room.size(); ++index) {
        const std::size_t at = index % line.size();
        const double delayed = line[at];
        line[at] = room[index] + delayed * 0.5;
        room[index] = delayed - room[index] * 0.5;
      }
    }
    // The buffers are not lengthened, so the caller must leave silence at the end for the tail to
    // ring in.
    for (std::size_t index = 0; index < out.size(); ++index) out[index] += static_cast<float>(room[index] * wet * 0.25);
  }
}

double noteFrequency(const std::string& name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int step = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#')
    ++step, ++at;
  else if (name[at] == 'b')
    --step, ++at;
  if (at >= name.size() || name[at] < '0' || name[at] > '8') return 0;
  const int octave = name[at] - '0';
  // Semitones from A4: C5 is 12 + 0 - 9 = 3, about 523.25 Hz. A flat may take step to -1, so Cb4
  // gives -10, the same as B3.
  const int fromA4 = (octave - 4) * 12 + step - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::string wavBytes(int rate, const std::vector<float>& left, const std::vector<float>* right) {
  const int channels = right ? 2 : 1;
  const std::uint32_t frames = static_cast<std::uint32_t>(left.size());
  const std::uint32_t dataSize = frames * channels * 2;
  std::string bytes;
  auto word = [&](std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>((value >> (8 * byte)) & 255));
  };
  bytes += "RIFF";
  // The size field leaves out its own four bytes and the "RIFF" before it: 44 header bytes less 8.
  word(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  word(16, 4);
  word(1, 2);
  word(channels, 2);
  word(rate, 4);
  word(rate * channels * 2, 4);
  word(channels * 2, 2);
  word(16, 2);
  bytes += "data";
  word(dataSize, 4);
  auto sample = [](float value) {
    // Clipped before scaling, so a loud sum flattens at the limit and does not wrap to the
    // opposite sign. A value of -1 becomes -32767, whose low two bytes are written as 01 80.
    const double clipped = std::clamp(static_cast<double>(value), -1.0, 1.0);
    return static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(clipped * 32767)));
  };
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    word(sample(left[frame]), 2);
    if (right) word(sample((*right)[frame]), 2);
  }
  return bytes;
}

}  // namespace hm::assets
