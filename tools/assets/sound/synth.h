// The synthesiser: voices of a few oscillators through an envelope and a low-pass filter, percussion from noise, and
// a small room reverb. Everything is computed from its parameters alone, so a sound comes out the same every run.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace hm::assets {

struct Tone {
  std::string wave =
      "sine";  // sine, triangle, saw, square, organ (sine partials), bell, pluck, noise, kick, snare, hat
  double attack = 0.01, decay = 0.2, sustain = 0.6, release = 0.25;  // seconds; sustain is a level
  double cutoff = 6000;  // Hz; the filter opens to cutoff at the attack and falls towards cutoffEnd
  double cutoffEnd = 0;  // 0 keeps it at cutoff
  double detune = 0;     // cents between two oscillators, for width
  double vibrato = 0;    // cents
  double glide = 1;      // the pitch ends at this multiple of where it started
  double gain = 1;
  double pan = 0;  // -1 left to 1 right
};

// A tone's settings from JSON; what the JSON leaves out comes from `base`.
Tone toneFromJson(const Json& spec, const Tone& base);

// A mono buffer at a sample rate.
struct Signal {
  int rate = 44100;
  std::vector<float> samples;
};

// Adds one note to the buffer: starting at `start` seconds, held `length` seconds, then released.
void addNote(std::vector<float>& into, int rate, double start, double length, double frequency, double velocity,
             const Tone& tone);

// A room: a few combs and all-passes. `wet` is how much of the room is heard.
void addReverb(std::vector<float>& left, std::vector<float>& right, int rate, double wet, double size = 0.8);

// The frequency of a note name such as "A4", "C#5" or "Eb3". Zero when it is no note.
double noteFrequency(const std::string& name);

// WAV bytes, 16-bit PCM. Two channels when `right` is given.
std::string wavBytes(int rate, const std::vector<float>& left, const std::vector<float>* right = nullptr);

}  // namespace hm::assets
