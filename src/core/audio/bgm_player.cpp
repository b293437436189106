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
  if (incoming_) audio_.stop(incoming_->channel);
  if (current_) audio_.stop(current_->channel);
}

void BgmPlayer::loadPlay(std::string_view file, int frames) {
  if (file == filename_) return;
  ++loopGeneration_;
  filename_ = std::string(file);
  finishFade();
  bringIn(loadTrack(file), {.loops = kLoopForever}, 0);
  startFade(frames, volume);
}

void BgmPlayer::loadPlayTwoPart(const std::vector<std::string>& intro, const std::vector<std::string>& main,
                                int frames) {
  const std::string key = join(intro, "__") + join(main, "__");
  if (key == filename_) return;
  ++loopGeneration_;
  filename_ = key;
  loop_ = {.intro = intro, .main = main, .inMain = false};
  goToPart(0, frames);
}

void BgmPlayer::load(std::string_view file) { loaded_ = loadTrack(file); }

void BgmPlayer::play(int frames) {
  ++loopGeneration_;
  finishFade();
  bringIn(std::exchange(loaded_, std::nullopt), {.loops = kLoopForever}, 0);
  startFade(frames, volume);
}

void BgmPlayer::stop(int frames) {
  // A stopped two-part loop stays stopped: its silent track ending must not start the next part.
  ++loopGeneration_;
  finishFade();
  if (frames > 0) {
    startFade(frames, 0);
  } else {
    free();
  }
}

void BgmPlayer::free() {
  ++loopGeneration_;
  drop(incoming_);
  drop(current_);
  loaded_.reset();
  fading_ = false;
  fadeTime_ = 0;
  filename_.clear();
}

void BgmPlayer::changeVolume(double heard) {
  if (fading_ && incoming_) {
    setChannelVolume(incoming_, heard);
  } else {
    setChannelVolume(current_, heard);
  }
}

void BgmPlayer::checkBGM(const std::optional<Json>& appMasters, std::string_view key, int frames) {
  if (!appMasters || key.empty()) return;
  const Json table = (*appMasters)["bgm"].decoded();
  if (!table.isObject()) return;
  const auto stem = table[key].text();
  if (!stem || stem->empty()) return;
  const std::string track = "bgm/" + *stem + ".wav";
  if (track != filename_) loadPlay(track, frames);
}

bool BgmPlayer::isPlay() const { return current_ && audio_.playing(current_->channel); }

std::optional<int> BgmPlayer::currentChannel() const {
  if (!current_) return std::nullopt;
  return current_->channel;
}

std::optional<int> BgmPlayer::incomingChannel() const {
  if (!incoming_) return std::nullopt;
  return incoming_->channel;
}

// A fade of N frames sets N + 1 volume pairs, the last at the end volume, and completes on its (N + 1)-th frame.
void BgmPlayer::step() {
  if (!fading_) return;
  const int t = fadeTime_;
  if (fadeEndVolume_ <= 0) {
    setChannelVolume(current_, fadeEndVolume_ + fadeSubVolume_ * t);
  } else {
    setChannelVolume(current_, fadeSubVolume_ * t);
    setChannelVolume(incoming_, fadeEndVolume_ - fadeSubVolume_ * t);
  }
  if (t <= 0) finishFade();
  --fadeTime_;
}

void BgmPlayer::startFade(int frames, double endVolume) {
  fading_ = true;
  if (frames <= 0) {
    finishFade();
    return;
  }
  fadeTime_ = frames;
  fadeEndVolume_ = endVolume;
  fadeSubVolume_ = volume / frames;
}

void BgmPlayer::finishFade() {
  if (!fading_) return;
  fading_ = false;
  setChannelVolume(current_, 0);
  if (!incoming_) return;  // the end of a fade-out: the track plays on, silent
  setChannelVolume(incoming_, volume);
  drop(current_);
  current_ = std::exchange(incoming_, std::nullopt);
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
      incoming_ = Track{.sound = *sound, .channel = *channel};
      return;
    }
  }
  incoming_ = std::exchange(current_, std::nullopt);
}

void BgmPlayer::goToPart(std::size_t index, int frames) {
  finishFade();
  if (!loop_.inMain && index >= loop_.intro.size()) {
    loop_.inMain = true;
    index = 0;
  } else if (loop_.inMain && index >= loop_.main.size()) {
    index = 0;
  }
  const auto& part = loop_.inMain ? loop_.main : loop_.intro;
  if (index >= part.size()) return;  // an empty main part: the loop ends with the intro
  const bool fadesIn = !loop_.inMain && index == 0 && frames > 0;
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
    if (incoming_ && incoming_->channel == channel) incoming_.reset();
    return;
  }
  if (current_ && current_->channel == channel) current_.reset();
  if (incoming_ && incoming_->channel == channel) incoming_.reset();
  TwoPartLoop loop = std::move(loop_);
  free();
  loop_ = std::move(loop);
  goToPart(index + 1, 0);
}

void BgmPlayer::drop(std::optional<Track>& track) {
  if (!track) return;
  audio_.stop(track->channel);
  const auto shares = [&](const std::optional<Track>& other) {
    return other && &other != &track && other->sound.index == track->sound.index;
  };
  const bool stillUsed = shares(current_) || shares(incoming_) || (loaded_ && loaded_->index == track->sound.index);
  if (!stillUsed) audio_.release(track->sound);
  track.reset();
}

void BgmPlayer::setChannelVolume(const std::optional<Track>& track, double value) {
  if (track) audio_.setVolume(track->channel, value);
}

}  // namespace hm
