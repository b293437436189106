// What the sound channels and the HTTP client cost each frame, when busy and when idle.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "base/file_io.h"
#include "platform/audio.h"
#include "platform/http_curl.h"

namespace hm {
namespace {

// Times Audio::advance with sounds looping on the channels, and the HTTP client's poll when no
// request has been started. The sound is a WAV of zero samples built in memory, written to a
// temporary folder and loaded back from there. All of this setup runs before the timed loops.
std::string silentWav() {
  std::string out = "RIFF";
  const auto put = [&out](std::uint32_t value, int size) {
    // Low byte first, as WAV wants: 8000 goes out as 40 1f 00 00.
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  };
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
  // header, then the 16000 of samples.
  put(36 + 16000, 4);
  out += "WAVEfmt ";
  for (const auto& [value, size] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {8000u, 4}, {16000u, 4}, {2u, 2}, {16u, 2}}) {
    put(value, size);
  }
  out += "data";
  put(16000, 4);
  out.append(16000, '\0');
  return out;
}

// Every channel busy with a looping sound, half of them fading.
void BM_AudioAdvanceWithEveryChannelBusy(benchmark::State& state) {
  const TemporaryFolder folder;
  if (!writeFile(folder.path() + "/loop.wav", silentWav())) state.SkipWithError("cannot write the sound");
  FrameClock clock;
  Lifetimes lifetimes;
  Audio audio(clock, lifetimes, {.device = AudioDevice::none});
  const Sound sound = *audio.load(folder.path() + "/loop.wav");
  for (int channel = 1; channel <= kAudioChannels; ++channel) {
    (void)audio.play(sound, {.channel = channel, .loops = kLoopForever, .onEnd = [](int) {}});
    if (channel % 2 == 0) audio.fadeOut(channel, 1e12);
  }
  for (auto _ : state) {
    clock.advance();
    audio.advance();
  }
}
BENCHMARK(BM_AudioAdvanceWithEveryChannelBusy);

void BM_HttpPollWithNothingOut(benchmark::State& state) {
  Lifetimes lifetimes;
  CurlHttpClient client(lifetimes);
  for (auto _ : state) client.poll();
}
BENCHMARK(BM_HttpPollWithNothingOut);

}  // namespace
}  // namespace hm
