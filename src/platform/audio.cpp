/*
 * Keeps a table of loaded sounds and a table of channels, timed by the frame clock; the mixer
 * device, when there is one, is only told to follow. load() fills a slot, play() turns its length
 * into an end time on a channel, and advance() compares those times with the clock, frees channels
 * and calls back. While pausedAt_ is set it stands in for the current time, until resumeAll()
 * shifts the stored times. Channels count from 1 here and from 0 at the device.
 */
#include "platform/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/file_io.h"
#include "platform/audio_mixer.h"
#include "platform/audio_wav.h"

namespace hm {
namespace {

// Clock times are sums of frame lengths in floating point; a sound that ends exactly on a frame must not slip to the
// next one by a rounding error.
constexpr double kSlackMs = 1e-6;

bool reached(double now, double at) { return now + kSlackMs >= at; }

}  // namespace

Audio::Audio(const FrameClock& clock, const Lifetimes& lifetimes, AudioOptions options)
    : clock_(clock), lifetimes_(lifetimes) {
  if (options.device == AudioDevice::ifAvailable) device_ = MixerDevice::open(kAudioChannels);
}

Audio::~Audio() {
  // Chunks go back to the mixer before it closes.
  sounds_.clear();
}

Result<Sound> Audio::load(const std::string& path) {
  if (const auto found = byPath_.find(path); found != byPath_.end()) {
    return Sound{found->second, sounds_[found->second].lengthMs};
  }
  auto bytes = readFile(path);
  if (!bytes) return bytes.failure();
  const auto facts = readWavFacts(*bytes);
  if (!facts) return Failure{fmt::format("cannot play {}: {}", path, facts.error())};
  Loaded loaded{.path = path, .lengthMs = facts->lengthMs};
  if (device_) {
    loaded.mixed = device_->decode(*bytes);
    if (!loaded.mixed) return Failure{fmt::format("cannot play {}: the mixer refused it", path)};
  }
  // The slot and the path entry are made only once everything has succeeded, so a failed load
  // leaves nothing behind and can be tried again.
  const auto index = static_cast<std::uint32_t>(sounds_.size());
  sounds_.push_back(std::move(loaded));
  byPath_.emplace(path, index);
  return Sound{index, facts->lengthMs};
}

void Audio::release(const Sound& sound) {
  if (sound.index >= sounds_.size() || sounds_[sound.index].path.empty()) return;
  // The channels must let go before the slot is cleared: clearing destroys the decoded sound,
  // which the device may still be playing.
  for (int number = 1; number <= kAudioChannels; ++number) {
    if (channel(number)->sound == sound.index) halt(number);
  }
  Loaded& loaded = sounds_[sound.index];
  byPath_.erase(loaded.path);
  // The empty path marks the slot as released. Loading the same path again takes a new slot, so
  // handles to the old one stay refused.
  loaded = Loaded{};
}

Result<int> Audio::play(const Sound& sound, PlayOptions options) {
  if (sound.index >= sounds_.size() || sounds_[sound.index].path.empty()) {
    return Failure{"cannot play a sound that was released"};
  }
  int number = options.channel;
  if (number == kAnyChannel) {
    const auto free = freeChannel();
    if (!free) return Failure{"every sound channel is busy"};
    number = *free;
  }
  if (!channel(number)) return Failure{fmt::format("there is no sound channel {}", number)};
  // Whatever the channel still plays is cut off without a notice, and a fade on it is dropped, so
  // the new sound starts at the channel's own volume.
  halt(number);

  const Loaded& loaded = sounds_[sound.index];
  // A sound started while everything is paused waits with the rest.
  const double start = pausedAt_.value_or(clock_.now());
  Channel& playing = *channel(number);
  playing.sound = sound.index;
  playing.forever = options.loops < 0;
  // A 1500 ms sound with loops 2 plays three times and ends 4500 ms after start.
  playing.endsAt = start + loaded.lengthMs * (std::max(options.loops, 0) + 1);
  playing.onEnd = std::move(options.onEnd);
  playing.lifetime = options.lifetime;
  if (device_) {
    device_->play(number - 1, *loaded.mixed, playing.forever ? -1 : options.loops);
    if (pausedAt_) device_->pause(number - 1);
  }
  return number;
}

void Audio::stop(int number) {
  if (channel(number)) halt(number);
}

void Audio::stopAll() {
  for (int number = 1; number <= kAudioChannels; ++number) halt(number);
}

bool Audio::playing(int number) const {
  const Channel* found = channel(number);
  return found && found->sound.has_value();
}

std::optional<int> Audio::freeChannel() const {
  for (int number = 1; number <= kAudioChannels; ++number) {
    if (!playing(number)) return number;
  }
  return std::nullopt;
}

void Audio::setVolume(int number, double volume) {
  Channel* found = channel(number);
  if (!found) return;
  // During a fade this only stores the level: volume() goes on giving the faded one, and the new
  // level counts once the fade is over.
  found->volume = std::clamp(volume, 0.0, 1.0);
  applyVolume(number);
}

double Audio::volume(int number) const {
  const Channel* found = channel(number);
  if (!found) return 0;
  if (!found->fadeStart) return found->volume;
  const double now = pausedAt_.value_or(clock_.now());
  // A fade from 0.8 over 1000 ms has 0.75 left after 250 ms, which gives 0.6.
  const double left = (found->fadeEnd - now) / (found->fadeEnd - *found->fadeStart);
  return found->fadeFrom * std::clamp(left, 0.0, 1.0);
}

void Audio::fadeOut(int number, double ms) {
  Channel* found = channel(number);
  if (!found || !found->sound) return;
  // A fade of no length would make volume() divide by zero, so it is a plain stop.
  if (ms <= 0) return halt(number);
  const double start = pausedAt_.value_or(clock_.now());
  // Read before fadeStart is overwritten, so that a second fade goes on from the level the first
  // has reached instead of jumping back up.
  found->fadeFrom = volume(number);
  found->fadeStart = start;
  found->fadeEnd = start + ms;
}

void Audio::pauseAll() {
  if (pausedAt_) return;
  pausedAt_ = clock_.now();
  if (device_) device_->pause(-1);
}

void Audio::resumeAll() {
  if (!pausedAt_) return;
  // What was left of each sound and fade is still left.
  const double gap = clock_.now() - *pausedAt_;
  for (Channel& each : channels_) {
    // Paused at 1000 and resumed at 3000, a sound due at 1200 becomes due at 3200, 200 ms away as
    // before.
    each.endsAt += gap;
    if (each.fadeStart) {
      *each.fadeStart += gap;
      each.fadeEnd += gap;
    }
  }
  pausedAt_.reset();
  if (device_) device_->resume(-1);
}

void Audio::advance() {
  if (pausedAt_) return;
  const double now = clock_.now();
  struct Ended {
    int channel;
    SoundEnded onEnd;
    LifetimeId lifetime;
  };
  std::vector<Ended> ended;
  for (int number = 1; number <= kAudioChannels; ++number) {
    Channel& each = *channel(number);
    if (!each.sound) continue;
    if (each.fadeStart) {
      if (reached(now, each.fadeEnd)) {
        halt(number);
      } else {
        applyVolume(number);
      }
    } else if (!each.forever && reached(now, each.endsAt)) {
      ended.push_back({number, std::move(each.onEnd), each.lifetime});
      // The device has played it out by itself; the channel is only marked free.
      each.sound.reset();
      each.onEnd = nullptr;
    }
  }
  // Notices go out once the channels are settled, so that one may start the next sound on the channel just freed.
  for (Ended& each : ended) {
    // The lifetime is asked just before each call, since an earlier callback in this loop may have
    // ended it.
    if (each.onEnd && lifetimes_.alive(each.lifetime)) each.onEnd(each.channel);
  }
}

Audio::Channel* Audio::channel(int number) {
  return number >= 1 && number <= kAudioChannels ? &channels_[number - 1] : nullptr;
}

const Audio::Channel* Audio::channel(int number) const {
  return number >= 1 && number <= kAudioChannels ? &channels_[number - 1] : nullptr;
}

void Audio::halt(int number) {
  Channel& each = *channel(number);
  const bool wasFading = each.fadeStart.has_value();
  each.sound.reset();
  each.fadeStart.reset();
  each.onEnd = nullptr;
  if (!device_) return;
  device_->halt(number - 1);
  // With fadeStart cleared, volume() gives the channel's own level again; otherwise the device
  // would keep the faded level for the next sound.
  if (wasFading) applyVolume(number);
}

void Audio::applyVolume(int number) {
  if (device_) device_->setVolume(number - 1, volume(number));
}

}  // namespace hm
