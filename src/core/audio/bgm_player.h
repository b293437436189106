// The music player: one looping track at a time, changed by a cross-fade counted in frames, and the two-part loop
// (an intro played once, then a main part repeated for ever). Tracks play on channels of the shared pool; a change
// holds two. The fade moves on once a frame from its own frame listener, so it runs during scene changes too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace hm {

class Files;
class FrameListeners;

// The shipped title music, read from the resources; every other track comes from the documents folder.
inline constexpr std::string_view kTitleMusic = "bgm/M0.wav";
inline constexpr int kDefaultChangeFrames = 20;
inline constexpr int kDefaultFadeFrames = 100;

class BgmPlayer {
 public:
  // `volume` is the music volume the options keep (see volume.h).
  BgmPlayer(Audio& audio, const Files& files, FrameListeners& frames, double volume);
  ~BgmPlayer();
  BgmPlayer(const BgmPlayer&) = delete;
  BgmPlayer& operator=(const BgmPlayer&) = delete;

  // Every change fades towards it; the options switch it between 0 and 1, the battle restores it from `defVolume`.
  double volume = 1;
  static constexpr double defVolume = 1;

  // Changes to a looping track. Nothing when it is the last one asked for, even if that was faded out since.
  void loadPlay(std::string_view file, int frames = kDefaultChangeFrames);
  // Plays each file of `intro` once, then the files of `main` in turn for ever. The first comes in by a cross-fade,
  // the others follow at once.
  void loadPlayABLoop(const std::vector<std::string>& intro, const std::vector<std::string>& main,
                      int frames = kDefaultChangeFrames);
  // Loads a track without playing it, and starts what was loaded.
  void load(std::string_view file);
  void play(int frames = kDefaultFadeFrames);
  // Fades the current track to silence, where it goes on playing; 0 stops and forgets everything at once.
  void stop(int frames = kDefaultFadeFrames);
  // Stops both tracks, ends any fade and forgets the last file asked for.
  void free();
  // Sets what the track now heard sounds at (the incoming one during a change) without touching `volume`: the battle
  // lowers the music under a cut-in this way.
  void changeVolume(double heard);

  bool isPlay() const;
  bool isFade() const { return fade_start_flag; }
  // The last file asked for (for the two-part loop, its key); "" at start and after `free`.
  const std::string& filename() const { return filename_; }
  // For tests and the driver: the channels of the current and the incoming track.
  std::optional<int> currentChannel() const;
  std::optional<int> incomingChannel() const;

 private:
  struct Track {
    Sound sound;
    int channel = 0;
  };
  struct TwoPartLoop {
    std::vector<std::string> intro;
    std::vector<std::string> main;
    bool inMain = false;
  };

  // Once a frame.
  void step();
  void startFade(int frames, double endVolume);
  void fadeFinish();
  std::optional<Sound> loadTrack(std::string_view file);
  // Plays a loaded track silently or at `volume` and makes it the incoming one; with nothing loaded, the current track
  // becomes the incoming one, so the fade dips the same music and brings it back.
  void bringIn(const std::optional<Sound>& sound, PlayOptions options, double startVolume);
  void goToPart(std::size_t index, int frames);
  void partEnded(std::uint64_t loop, std::size_t index, int channel);
  void drop(std::optional<Track>& track);
  void setChannelVolume(const std::optional<Track>& track, double value);

  Audio& audio_;
  const Files& files_;
  FrameListeners& frames_;
  std::uint64_t listener_ = 0;

  std::optional<Track> current_;
  std::optional<Track> next_bgm;
  std::optional<Sound> loaded_;
  int fade_time = 0;
  double fade_end_volume = 0;
  double fade_sub_volume = 0;
  bool fade_start_flag = false;
  std::string filename_;
  TwoPartLoop abLoop;
  // Which request the two-part loop's end notices belong to: any other change makes the notices of the old loop's
  // tracks change nothing but the player's note of them.
  std::uint64_t loopGeneration_ = 0;
};

}  // namespace hm
