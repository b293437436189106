// The waits that a screen would time by the clock but that change a running fight: the start of a wave, the wave
// change, the victory pose, a corpse's fade. Here they count battle steps at their length at speed 1, so the fight
// is the same at every speed and with or without a screen. A pause holds the battle waits running at that moment;
// one started afterwards runs on until the next pause.
#pragma once

#include <functional>
#include <vector>

namespace hm {

class StepTimers {
 public:
  using Done = std::function<void()>;
  // `pausable`: a battle wait, held by pauses.
  void add(double ms, bool pausable, Done done);
  // One step: every wait present at the start of the step that is not held.
  void tick();
  void pause();
  void resume();
  void clear() { timers_.clear(); }
  std::size_t size() const { return timers_.size(); }
  // Steps left of each wait, for hashing.
  template <class Mix>
  void hash(Mix&& mix) const {
    for (const Timer& timer : timers_) {
      mix(timer.left);
      mix(timer.held);
    }
  }

 private:
  struct Timer {
    double left;
    bool pausable;
    bool held = false;
    Done done;
    bool finished = false;
  };
  std::vector<Timer> timers_;
};

}  // namespace hm
