// Random play for finding crashes and screens one cannot leave: seeded touches weighted towards what is on screen,
// random points and drags, long presses, the back key, suspends, typing into an open text field, answers to alerts
// and now and then a wait for the screen to settle. The same seed plays the same game again.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "base/json.h"
#include "base/random.h"
#include "core/route.h"
#include "platform/clock.h"
#include "tools/drive/command.h"

namespace hm::drive {

class Driver;

// A scene that neither the back key nor any touch has left in ten game minutes is one a player cannot leave.
inline constexpr std::int64_t kTrapped = 10 * 60 * kFramesPerSecond;

class Monkey {
 public:
  // A scene neither the back key nor any touch has left in `trapped` frames fails the run.
  Monkey(Driver& driver, std::uint64_t seed, std::int64_t trapped = kTrapped);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays `frames` frames. The answer counts the frames and the visits to each scene, the longest stay on one
  // scene and the memory; a failure gives the seed, the frame, the scene and the last commands played.
  Json run(std::int64_t frames);

  // The last commands played, oldest first, one a line as a script writes them, each with its frame and scene.
  std::string recent() const;
  std::uint64_t seed() const { return seed_; }

 private:
  Command choose();
  Command touchSomething();
  // Runs it and keeps it in the recent list; the driver's failure, if any.
  std::optional<std::string> play(const Command& command);
  void watchScene();
  Json failure(const std::string& error) const;
  // Frames since the run began, across restarts.
  std::int64_t played() const;

  Driver* driver_;
  std::uint64_t seed_;
  std::int64_t trapped_;
  Random random_;
  // The game clock's frame when the run began, moved back at a restart so that played() counts on.
  std::int64_t start_ = 0;
  std::deque<std::string> recent_;
  std::map<std::string, int> visits_;
  std::optional<Route> route_;
  bool changing_ = false;
  // The frame the current scene was entered, and of the last back key the monkey pressed to leave it.
  std::int64_t enteredAt_ = 0;
  std::int64_t forcedBackAt_ = 0;
  std::int64_t longestStay_ = 0;
  std::string longestScene_;
  bool suspended_ = false;
  int restarts_ = 0;
};

}  // namespace hm::drive
