// Music from note lists and effects from layer lists, as hand-written in assets/music/*.json and
// assets/sounds/effects.json.
//
// A part's notes are tokens "pitch/beats": "E5/1", "r/0.5" (a rest), "C4+E4+G4/4" (a chord), "x/0.5" (a drum hit);
// "|" between bars is ignored. A looping track is rendered twice over and its second pass kept, so that the tails
// of its last notes and its reverb ring on into its start, and the loop has no seam.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::assets {

struct Stereo {
  int rate = 22050;
  std::vector<float> left, right;
};

struct NoteEvent {
  double beat = 0;
  double beats = 0;
  std::vector<double> frequencies;  // empty for a rest; one 0 for a drum hit
};

Result<std::vector<NoteEvent>> parseNotes(const std::string& notes);
Result<Stereo> renderScore(const Json& score);

// An effect: layers of tones, each with its pitch, start and length. Every effect is brought to the same loudness,
// so that no button is louder than another.
Result<std::vector<float>> renderEffect(const Json& effect, int rate);

// The loudest 50 ms of a sound, as root mean square.
double loudness(const std::vector<float>& samples, int rate);

}  // namespace hm::assets
