// Sound effects, voices and music on 32 numbered channels. The frame clock, not the sound card, decides when a sound
// has ended or a fade is done, so a run without a device (tests, the driver, a server with no sound) holds channels
// and sends end notices at the same frames as one with a device.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "platform/clock.h"
#include "platform/lifetime.h"

namespace hm {

class MixerDevice;
class MixerSound;

inline constexpr int kAudioChannels = 32;
// Asks play() for the lowest free channel.
inline constexpr int kAnyChannel = 0;
inline constexpr int kLoopForever = -1;

enum class AudioDevice {
  ifAvailable,  // plays through the system's sound device when one opens, silently otherwise
  none,
};

struct AudioOptions {
  AudioDevice device = AudioDevice::ifAvailable;
};

// A loaded sound. Loading the same path again gives the same sound.
struct Sound {
  std::uint32_t index = 0;
  double lengthMs = 0;
};

// Called with the channel when its sound played to its end. A sound that is stopped or faded out sends none.
using SoundEnded = std::function<void(int channel)>;

struct PlayOptions {
  int channel = kAnyChannel;  // 1 to 32
  int loops = 0;              // repeats after the first play; kLoopForever
  SoundEnded onEnd;
  LifetimeId lifetime = kGameLifetime;
};

class Audio {
 public:
  Audio(const FrameClock& clock, const Lifetimes& lifetimes, AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool hasDevice() const { return device_ != nullptr; }

  // A damaged or missing file is a failure, never a crash.
  Result<Sound> load(const std::string& path);
  // Stops the channels that play it and forgets it, so the next load reads the file again.
  void release(const Sound& sound);

  // The channel it plays on, or a failure when the channel is out of range or none is free.
  Result<int> play(const Sound& sound, PlayOptions options = {});
  void stop(int channel);
  void stopAll();
  bool playing(int channel) const;
  // The lowest channel that plays nothing, or nothing when all are busy.
  std::optional<int> freeChannel() const;

  // From 0 to 1. It stays with the channel for the sounds played on it later.
  void setVolume(int channel, double volume);
  // What the channel sounds at now, a running fade included.
  double volume(int channel) const;
  // Lowers the channel to silence over `ms` and then stops it.
  void fadeOut(int channel, double ms);

  void pauseAll();
  void resumeAll();
  bool paused() const { return pausedAt_.has_value(); }

  // Once a frame, after the clock moved: ends the sounds and fades whose time has come, then sends the end notices.
  void advance();

 private:
  struct Loaded {
    std::string path;
    double lengthMs = 0;
    std::unique_ptr<MixerSound> mixed;  // only with a device
  };
  struct Channel {
    std::optional<std::uint32_t> sound;
    double endsAt = 0;  // clock ms; unused when looping for ever
    bool forever = false;
    double volume = 1;
    // A fade runs from fadeFrom at fadeStart down to 0 at fadeEnd.
    std::optional<double> fadeStart;
    double fadeEnd = 0;
    double fadeFrom = 0;
    SoundEnded onEnd;
    LifetimeId lifetime = kGameLifetime;
  };

  Channel* channel(int number);
  const Channel* channel(int number) const;
  void halt(int number);
  void applyVolume(int number);

  const FrameClock& clock_;
  const Lifetimes& lifetimes_;
  std::unique_ptr<MixerDevice> device_;
  std::vector<Loaded> sounds_;  // slots of released sounds stay, empty, so indices keep their meaning
  std::unordered_map<std::string, std::uint32_t> byPath_;
  std::array<Channel, kAudioChannels> channels_;
  std::optional<double> pausedAt_;
};

}  // namespace hm
