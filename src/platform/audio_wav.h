// Reads what the audio needs to know of a WAV file without playing it: how long it lasts. The stepped clock ends a
// sound from this length, device or no device.
#pragma once

#include <string_view>

#include "base/result.h"

namespace hm {

struct WavFacts {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double lengthMs = 0;
};

// Fails on anything that is not a whole, uncompressed or floating-point WAV: a cut file, a missing or odd format
// chunk, sound data that runs past the end.
Result<WavFacts> readWavFacts(std::string_view bytes);

}  // namespace hm
