#include "platform/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

class Chunk final : public MixerSound {
 public:
  explicit Chunk(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~Chunk() override { Mix_FreeChunk(chunk_); }
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;

  Mix_Chunk* get() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // A small buffer keeps what is heard close to what the clock says; 1024 frames is 23 ms at 44.1 kHz.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channels);
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerSound> MixerDevice::decode(std::string_view wav) {
  SDL_RWops* bytes = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!bytes) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes, 1);
  if (!chunk) return nullptr;
  // The mixer converts a sound to the device's rate in a buffer sized for the worst case, several times what the
  // samples take (a 4 MiB track at 22 kHz held 32 MiB), and keeps it whole. Only the samples are kept.
  if (chunk->allocated && chunk->alen > 0) {
    if (auto* shrunk = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = shrunk;
  }
  return std::make_unique<Chunk>(chunk);
}

void MixerDevice::play(int channel, const MixerSound& sound, int loops) {
  Mix_PlayChannel(channel, static_cast<const Chunk&>(sound).get(), loops);
}

void MixerDevice::halt(int channel) { Mix_HaltChannel(channel); }

void MixerDevice::setVolume(int channel, double volume) {
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerDevice::pause(int channel) { Mix_Pause(channel); }

void MixerDevice::resume(int channel) { Mix_Resume(channel); }

}  // namespace hm
