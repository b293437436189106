#include "core/audio/se_player.h"

#include <utility>

#include "platform/files.h"
#include "platform/tween.h"

namespace hm {

std::optional<int> SePlayer::play(const SoundEffect& effect) {
  ++asked_[effect.filename];
  auto cached = cache_.find(effect.filename);
  if (cached == cache_.end()) {
    // A name from the server or the data that leaves the documents folder counts as a missing file.
    const auto path = files_.path(Folder::documents, effect.filename);
    if (!path) return std::nullopt;
    auto sound = audio_.load(*path);
    if (!sound) return std::nullopt;
    cached = cache_.emplace(effect.filename, *sound).first;
  }
  if (!audio_.freeChannel()) return std::nullopt;
  const auto channel = audio_.play(cached->second, {.loops = effect.loops});
  if (!channel) return std::nullopt;
  audio_.setVolume(*channel, volume);
  return *channel;
}

SeSensor::SeSensor(const Audio& audio, FrameListeners& frames) : audio_(audio), frames_(frames) {
  listener_ = frames_.add([this] { check(); });
}

SeSensor::~SeSensor() { frames_.remove(listener_); }

bool SeSensor::isFinishWait(std::optional<int> channel, std::function<void()> onComplete) {
  if (!channel) return false;
  end_check_channel = channel;
  onComplete_ = std::move(onComplete);
  return true;
}

void SeSensor::check() {
  if (!end_check_channel || audio_.playing(*end_check_channel)) return;
  end_check_channel.reset();
  // The call-back may watch another channel at once.
  if (auto done = std::exchange(onComplete_, nullptr)) done();
}

}  // namespace hm
