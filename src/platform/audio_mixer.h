// The sound card, through SDL_mixer: only what Audio needs, and no SDL type in sight. Audio keeps the timing; this
// only makes the sound heard.
#pragma once

#include <memory>
#include <string_view>

namespace hm {

// A decoded sound, ready for the device.
class MixerSound {
 public:
  virtual ~MixerSound() = default;
};

class MixerDevice {
 public:
  // Nothing when the system has no sound device to open.
  static std::unique_ptr<MixerDevice> open(int channels);
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  std::unique_ptr<MixerSound> decode(std::string_view wav);
  // Channels count from 0 here. `loops` as Audio's: -1 for ever.
  void play(int channel, const MixerSound& sound, int loops);
  void halt(int channel);
  void setVolume(int channel, double volume);
  // -1 for every channel.
  void pause(int channel);
  void resume(int channel);

 private:
  MixerDevice() = default;
};

}  // namespace hm
