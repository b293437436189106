// Everything that calls back later (a tween's end, a timer, a frame listener, a reply, a sound's end) may belong to a
// lifetime: a scene's visit, a popup. When the lifetime ends, none of its callbacks runs again.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace hm {

// 0 is the lifetime of the whole game, which never ends.
using LifetimeId = std::uint64_t;
inline constexpr LifetimeId kGameLifetime = 0;

class Lifetimes {
 public:
  LifetimeId open() {
    open_.insert(++last_);
    return last_;
  }
  void close(LifetimeId id) { open_.erase(id); }
  bool alive(LifetimeId id) const { return id == kGameLifetime || open_.contains(id); }

 private:
  LifetimeId last_ = 0;
  std::unordered_set<LifetimeId> open_;
};

// Owns one lifetime and ends it when destroyed, so a scene or popup that holds one as a member needs no tear-down code.
class Lifetime {
 public:
  explicit Lifetime(Lifetimes& lifetimes) : lifetimes_(&lifetimes), id_(lifetimes.open()) {}
  ~Lifetime() { end(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifetimeId id() const { return id_; }
  bool alive() const { return lifetimes_->alive(id_); }
  void end() { lifetimes_->close(id_); }

 private:
  Lifetimes* lifetimes_;
  LifetimeId id_;
};

}  // namespace hm
