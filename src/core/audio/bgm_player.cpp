#include "core/audio/bgm_player.h"

#include <utility>

#include "base/strings.h"
#include "platform/files.h"
#include "platform/tween.h"

namespace hm {

BgmPlayer::BgmPlayer(Audio& audio, const Files& files, FrameListeners& frames, double volume)
    : volume(volume), audio_(audio), files_(files), frames_(frames) {
  listener_ = frames_.add([this] { step(); });
}

BgmPlayer::~BgmPlayer() {
  frames_.remove(listener_);
  // Stopped channels send no end notice, so none can reach this player once it is gone.
  if (next_bgm) audio_.stop(next_bgm->channel);
  if (current_) audio_.stop(current_->channel);
}

void BgmPlayer::loadPlay(std::string_view file, int frames) {
  if (file == filename_) return;
  ++loopGeneration_;
  filename_ = std::string(file);
  fadeFinish();
  bringIn(loadTrack(file), {.loops = kLoopForever}, 0);
  startFade(frames, volume);
}

void BgmPlayer::loadPlayABLoop(const std::vector<std::string>& intro, const std::vector<std::string>& main,
                               int frames) {
  const std::string key = join(intro, "__") + join(main, "__");
  if (key == filename_) return;
  ++loopGeneration_;
  filename_ = key;
  abLoop = {.intro = intro, .main = main, .inMain = false};
  goToPart(0, frames);
}

void BgmPlayer::load(std::string_view file) { loaded_ = loadTrack(file); }

void BgmPlayer::play(int frames) {
  ++loopGeneration_;
  fadeFinish();
  bringIn(std::exchange(loaded_, std::nullopt), {.loops = kLoopForever}, 0);
  startFade(frames, volume);
}

void BgmPlayer::stop(int frames) {
  // A stopped two-part loop stays stopped: its silent track ending must not start the next part.
  ++loopGeneration_;
  fadeFinish();
  if (frames > 0) {
    startFade(frames, 0);
  } else {
    free();
  }
}

void BgmPlayer::free() {
  ++loopGeneration_;
  drop(next_bgm);
  drop(current_);
  loaded_.reset();
  fade_start_flag = false;
  fade_time = 0;
  filename_.clear();
}

void BgmPlayer::changeVolume(double heard) {
  if (fade_start_flag && next_bgm) {
    setChannelVolume(next_bgm, heard);
  } else {
    setChannelVolume(current_, heard);
  }
}

bool BgmPlayer::isPlay() const { return current_ && audio_.playing(current_->channel); }

std::optional<int> BgmPlayer::currentChannel() const {
  if (!current_) return std::nullopt;
  return current_->channel;
}

std::optional<int> BgmPlayer::incomingChannel() const {
  if (!next_bgm) return std::nullopt;
  return next_bgm->channel;
}

// A fade of N frames sets N + 1 volume pairs, the last at the end volume, and completes on its (N + 1)-th frame.
void BgmPlayer::step() {
  if (!fade_start_flag) return;
  const int t = fade_time;
  if (fade_end_volume <= 0) {
    setChannelVolume(current_, fade_end_volume + fade_sub_volume * t);
  } else {
    setChannelVolume(current_, fade_sub_volume * t);
    setChannelVolume(next_bgm, fade_end_volume - fade_sub_volume * t);
  }
  if (t <= 0) fadeFinish();
  --fade_time;
}

void BgmPlayer::startFade(int frames, double endVolume) {
  fade_start_flag = true;
  if (frames <= 0) {
    fadeFinish();
    return;
  }
  fade_time = frames;
  fade_end_volume = endVolume;
  fade_sub_volume = volume / frames;
}

void BgmPlayer::fadeFinish() {
  if (!fade_start_flag) return;
  fade_start_flag = false;
  setChannelVolume(current_, 0);
  if (!next_bgm) return;  // the end of a fade-out: the track plays on, silent
  setChannelVolume(next_bgm, volume);
  drop(current_);
  current_ = std::exchange(next_bgm, std::nullopt);
}

std::optional<Sound> BgmPlayer::loadTrack(std::string_view file) {
  const Folder folder = file == kTitleMusic ? Folder::resource : Folder::documents;
  // A name from the server that leaves its folder counts as a missing file.
  const auto path = files_.path(folder, file);
  if (!path) return std::nullopt;
  auto sound = audio_.load(*path);
  if (!sound) return std::nullopt;
  return *sound;
}

void BgmPlayer::bringIn(const std::optional<Sound>& sound, PlayOptions options, double startVolume) {
  if (sound) {
    if (const auto channel = audio_.play(*sound, std::move(options))) {
      audio_.setVolume(*channel, startVolume);
      next_bgm = Track{.sound = *sound, .channel = *channel};
      return;
    }
  }
  next_bgm = std::exchange(current_, std::nullopt);
}

void BgmPlayer::goToPart(std::size_t index, int frames) {
  fadeFinish();
  if (!abLoop.inMain && index >= abLoop.intro.size()) {
    abLoop.inMain = true;
    index = 0;
  } else if (abLoop.inMain && index >= abLoop.main.size()) {
    index = 0;
  }
  const auto& part = abLoop.inMain ? abLoop.main : abLoop.intro;
  if (index >= part.size()) return;  // an empty main part: the loop ends with the intro
  const bool fadesIn = !abLoop.inMain && index == 0 && frames > 0;
  const std::uint64_t generation = loopGeneration_;
  PlayOptions options{.loops = 0,
                      .onEnd = [this, generation, index](int channel) { partEnded(generation, index, channel); }};
  bringIn(loadTrack(part[index]), std::move(options), fadesIn ? 0 : volume);
  startFade(frames, volume);
}

void BgmPlayer::partEnded(std::uint64_t generation, std::size_t index, int channel) {
  if (generation != loopGeneration_) {
    // The loop was replaced or stopped while this part still sounded. Its channel is free now and may soon carry
    // another sound, so forget it without touching it, and leave the new music alone.
    if (current_ && current_->channel == channel) current_.reset();
    if (next_bgm && next_bgm->channel == channel) next_bgm.reset();
    return;
  }
  if (current_ && current_->channel == channel) current_.reset();
  if (next_bgm && next_bgm->channel == channel) next_bgm.reset();
  TwoPartLoop loop = std::move(abLoop);
  free();
  abLoop = std::move(loop);
  goToPart(index + 1, 0);
}

void BgmPlayer::drop(std::optional<Track>& track) {
  if (!track) return;
  audio_.stop(track->channel);
  const auto shares = [&](const std::optional<Track>& other) {
    return other && &other != &track && other->sound.index == track->sound.index;
  };
  const bool stillUsed = shares(current_) || shares(next_bgm) || (loaded_ && loaded_->index == track->sound.index);
  if (!stillUsed) audio_.release(track->sound);
  track.reset();
}

void BgmPlayer::setChannelVolume(const std::optional<Track>& track, double value) {
  if (track) audio_.setVolume(track->channel, value);
}

}  // namespace hm
