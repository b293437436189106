// Tweens and timers on the frame clock.
//
// Everything here happens in time order within a frame: a tween or timer started from another's end starts at the
// moment that one ended, not at the frame, so that chained 40 + 40 + 10 ms tweens take 90 ms. A tween whose object was
// removed still runs out and completes; a cancelled one never completes; one whose lifetime ended does nothing more.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/easing.h"
#include "platform/lifetime.h"

namespace hm {

// The values a tween moves to. What is left empty stays as it is.
struct TweenTarget {
  std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
  // The fill effect's parameters by index, which the object must already have.
  std::vector<std::pair<int, double>> effectParams;
  std::optional<Color> color;
};

struct TweenOptions {
  double time = 500;  // milliseconds
  double delay = 0;
  Easing easing = Easing::linear;
  // Target values are added to those the object has when the tween starts.
  bool delta = false;
  std::string tag;
  LifetimeId lifetime = kGameLifetime;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TweenId&) const = default;
};

class Tweens {
 public:
  Tweens(Display& display, Lifetimes& lifetimes, FrameClock& clock);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  TweenId to(Node node, TweenTarget target, TweenOptions options = {});
  // From the given values to those the object has now.
  TweenId from(Node node, TweenTarget start, TweenOptions options = {});
  // A one-shot timer; and one that repeats `count` times, or for ever when it is 0.
  TweenId after(double ms, std::function<void()> action, LifetimeId lifetime = kGameLifetime);
  TweenId every(double ms, std::function<void()> action, int count = 0, LifetimeId lifetime = kGameLifetime);

  void cancel(TweenId id);
  void cancel(std::string_view tag);
  void cancel(Node node);
  void pause(TweenId id);
  void pause(std::string_view tag);
  void pause(Node node);
  void resume(TweenId id);
  void resume(std::string_view tag);
  void resume(Node node);
  bool running(TweenId id) const;

  // The moment that what runs now was due: the frame's time, or inside a callback the moment it was due.
  double now() const;

  // Runs everything that falls due up to the clock's time, in order. The frame loop calls it once a frame.
  void advance();

 private:
  struct Entry;
  // Tweens and timers share one kind of entry: a timer is a tween of nothing whose end comes round again.
  TweenId add(std::unique_ptr<Entry> entry);
  Entry* find(TweenId id);
  const Entry* find(TweenId id) const;
  void fire(Entry& entry);
  void start(Entry& entry);
  void apply(Entry& entry, double time);
  void cancelWhere(const std::function<bool(const Entry&)>& match);
  void pauseWhere(const std::function<bool(const Entry&)>& match, bool pause);

  // The objects' own handles reach the tree, so nothing here needs it yet.
  [[maybe_unused]] Display& display_;
  Lifetimes& lifetimes_;
  FrameClock& clock_;
  // In the order they were made, so that equal due times keep it. Entries stay where they are while callbacks run.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t lastId_ = 0;
  bool advancing_ = false;
  double now_ = 0;
};

// Listeners that run once every frame, in the order they were added. One may add or remove any, itself included.
class FrameListeners {
 public:
  explicit FrameListeners(Lifetimes& lifetimes) : lifetimes_(lifetimes) {}

  std::uint64_t add(std::function<void()> listener, LifetimeId lifetime = kGameLifetime);
  void remove(std::uint64_t id);
  void run();

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::function<void()> listener;
    LifetimeId lifetime = kGameLifetime;
    bool removed = false;
  };

  Lifetimes& lifetimes_;
  // A deque, so that a listener added while another runs leaves the running one where it is.
  std::deque<Entry> entries_;
  std::uint64_t lastId_ = 0;
  bool running_ = false;
};

}  // namespace hm
