// The story player: one story at a time over whatever screen is current, in the story layer. Pictures come and go on
// a dimmed stage, the message window spells out each line a character a tick, tails point at the speaker, and a
// touch shows the whole line or goes on. It swallows every touch while it is up, fades out after the last step or the
// skip button, and then calls back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/language.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/lifetime.h"
#include "story/story_steps.h"

namespace hm {

struct Toolkit;

class BgmPlayer;
class LoadingCover;

// What a story plays over: the story layer, the music, the scene's loading cover (stopped once the story is up) and
// the player's language and name. The frame routine belongs to `lifetime`: when that ends, the story is taken down
// without calling back.
struct StoryStage {
  Toolkit& kit;
  Node layer;
  BgmPlayer& music;
  LoadingCover& loading;
  Language language = Language::ja;
  std::string playerName;
  LifetimeId lifetime = kGameLifetime;
};

enum class StoryPhase { start, fadingIn, running, ending, fadingOut, done };

inline constexpr double kStoryFadeMs = 500;
inline constexpr std::string_view kStoryWindow = "image/ui/adv/window.png";
inline constexpr std::string_view kStorySkip = "image/ui/adv/skip.png";

class StoryPlayer {
 public:
  StoryPlayer(StoryStage stage, std::vector<AdvStep> steps, std::function<void()> onEnd);
  // Takes down whatever of the story is still up; pending movements and the callback are dropped.
  ~StoryPlayer();
  StoryPlayer(const StoryPlayer&) = delete;
  StoryPlayer& operator=(const StoryPlayer&) = delete;

  // Once a frame.
  void messageLoop();

  StoryPhase phase() const { return phase_; }
  // From 0.
  std::size_t stepIndex() const { return step_; }
  bool textComplete() const { return textComplete_; }
  bool movesEnded() const { return movesEnded_; }
  // The object shown under a name ("bg", a figure, "messageWindow", "skip", "mGText"); empty when none is.
  Node shown(const std::string& name) const;
  Node group() const { return group_; }
  Node dim() const { return dim_; }
  // The text now in the window.
  const std::string& shownText() const { return shownText_; }
  std::size_t tailCount() const { return tails_.size(); }
  Node tail(std::size_t index) const { return index < tails_.size() ? tails_[index].node : Node{}; }

 private:
  friend std::weak_ptr<const StoryPlayer> makeADV(StoryStage, std::vector<AdvStep>, std::function<void()>);

  struct Tail {
    Node node;
    Node linked;  // the picture it follows, if any
  };

  void tick();
  void drawStep();
  void removePictures(const AdvStep& step);
  void showPictures(const AdvStep& step);
  void startMoves(const AdvStep& step);
  // How long the movement holds the step.
  double move(Node object, const StoryMove& movement);
  void shake(Node object, double home, int leg);
  void makeTails(const AdvStep& step);
  Node makeTail(double x);
  void reveal();
  bool tryAdvance();
  void finish();
  bool onTouch(const TouchEvent& event);
  bool isShown(Node object) const { return object.live() && object.visible(); }

  StoryStage stage_;
  std::vector<AdvStep> steps_;
  std::function<void()> onEnd_;
  Lifetime own_;
  std::uint64_t listener_ = 0;

  Node group_, backdrops_, dim_, pictures_, windowBack_, tailGroup_, window_, skip_, text_;
  std::map<std::string, Node> objects_;
  std::vector<Tail> tails_;

  StoryPhase phase_ = StoryPhase::start;
  std::size_t step_ = 0;
  int countdown_ = 0;
  std::size_t textPos_ = 0;
  bool drawn_ = false;
  bool textComplete_ = false;
  bool movesEnded_ = false;
  bool fastShow_ = false;
  std::string shownText_;
};

// Starts a story over the stage. The player lives as long as its frame routine: until the story has faded out and
// called back, or until the stage's lifetime ends. One story runs at a time: while another is up, this one is not
// shown and `onEnd` is called at once. The handle lets tests watch it.
std::weak_ptr<const StoryPlayer> makeADV(StoryStage stage, std::vector<AdvStep> steps, std::function<void()> onEnd);

}  // namespace hm
