/*
 * Walks the chunks of a WAV held in memory and works out how long its sound lasts, from the data
 * chunk's size and the format chunk's byte rate. The format must come before the data, other
 * chunks are stepped over, and the first data chunk ends the walk.
 */
#include "platform/audio_wav.h"

#include <cstdint>
#include <optional>

namespace hm {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xfffe;

// Builds the number from its last byte down to its first: 44 AC 00 00 gives 0xAC44, which is
// 44100. The caller must have checked that at + size lies within bytes.
std::uint32_t little(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

Failure damaged(std::string_view why) { return {"not a usable WAV file: " + std::string(why)}; }

}  // namespace

Result<WavFacts> readWavFacts(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return damaged("no RIFF WAVE header");
  }
  std::optional<WavFacts> facts;
  std::uint32_t byteRate = 0;
  // Chunks follow the header, each an id, a size and its bytes, padded to an even length.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    // Held in 64 bits so that body + size cannot wrap round and slip past the length checks below.
    const std::uint64_t size = little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + size > bytes.size()) return damaged("a cut format chunk");
      const std::uint32_t format = little(bytes, body, 2);
      if (format != kPcm && format != kFloat && format != kExtensible) return damaged("a compressed format");
      facts = WavFacts{.channels = static_cast<int>(little(bytes, body + 2, 2)),
                       .sampleRate = static_cast<int>(little(bytes, body + 4, 4)),
                       .bitsPerSample = static_cast<int>(little(bytes, body + 14, 2))};
      byteRate = little(bytes, body + 8, 4);
      const std::uint32_t blockAlign = little(bytes, body + 12, 2);
      if (facts->channels == 0 || facts->sampleRate == 0 || blockAlign == 0 ||
          byteRate != blockAlign * static_cast<std::uint32_t>(facts->sampleRate)) {
        return damaged("inconsistent format fields");
      }
    } else if (id == "data") {
      if (!facts) return damaged("sound data before its format");
      if (body + size > bytes.size()) return damaged("the sound data is cut short");
      // Mono 16-bit sound at 22050 Hz has a byte rate of 44100, so 88200 bytes last 2000 ms.
      facts->lengthMs = static_cast<double>(size) * 1000.0 / byteRate;
      return *facts;
    }
    // After a 5-byte chunk comes one pad byte, so the next starts at body + 6. A size that runs
    // past the end just ends the loop.
    at = body + size + (size & 1);
  }
  return damaged("no sound data");
}

}  // namespace hm
