// Sound effects and voices: the player starts a downloaded sound on a free channel at the effect volume and gives the
// channel back; the sensor tells whether a channel still plays and can call back once it stops.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio.h"

namespace hm {

class Files;
class FrameListeners;

inline constexpr double kDefaultEffectFadeMs = 1000;

struct SoundEffect {
  std::string filename;
  int loops = 0;  // extra repeats; kLoopForever
};

class SePlayer {
 public:
  // `volume` is the effect volume the options keep (see volume.h).
  SePlayer(Audio& audio, const Files& files, double volume) : volume(volume), audio_(audio), files_(files) {}

  // Applies to effects started afterwards; those playing keep theirs. The battle's sound switch sets it without
  // storing it.
  double volume = 1;

  // The channel it plays on; nothing when the file is missing or every channel is busy. A file under `sound/` in the
  // documents folder, where the download puts them.
  std::optional<int> play(std::string_view file) { return play(SoundEffect{.filename = std::string(file)}); }
  std::optional<int> play(const SoundEffect& effect);
  // How often each file was asked for since the start, found or not: what a test counts when a screen must not
  // repeat a sound.
  const std::unordered_map<std::string, int>& asked() const { return asked_; }
  void stop(int channel) { audio_.stop(channel); }
  // To silence over `ms`, after which the channel stops.
  void fadeOut(int channel, double ms = kDefaultEffectFadeMs) { audio_.fadeOut(channel, ms); }

 private:
  Audio& audio_;
  const Files& files_;
  // Loaded on first use and kept for the run; a file that failed to load is tried again next time, since the
  // download may have brought it meanwhile.
  std::unordered_map<std::string, Sound> cache_;
  std::unordered_map<std::string, int> asked_;
};

class SeSensor {
 public:
  SeSensor(const Audio& audio, FrameListeners& frames);
  ~SeSensor();
  SeSensor(const SeSensor&) = delete;
  SeSensor& operator=(const SeSensor&) = delete;

  bool isPlay(std::optional<int> channel) const { return channel && audio_.playing(*channel); }
  // Watches one channel at a time: from the next frame on, calls `onComplete` once the channel no longer plays. A
  // second call replaces the first. False, and nothing watched, without a channel.
  bool isFinishWait(std::optional<int> channel, std::function<void()> onComplete);
  std::optional<int> watched() const { return end_check_channel; }

 private:
  void check();

  const Audio& audio_;
  FrameListeners& frames_;
  std::uint64_t listener_ = 0;
  std::optional<int> end_check_channel;
  std::function<void()> onComplete_;
};

}  // namespace hm
