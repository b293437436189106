// Everything that calls back later (a tween's end, a timer, a frame listener, a reply, a sound's end) may belong to a
// lifetime: a scene's visit, a popup. When the lifetime ends, none of its callbacks runs again, and what asked to be
// told of its end (a popup drawn above the screens) is taken down.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hm {

// 0 is the lifetime of the whole game, which never ends.
using LifetimeId = std::uint64_t;
inline constexpr LifetimeId kGameLifetime = 0;

class Lifetimes {
 public:
  LifetimeId open() {
    open_[++last_];
    return last_;
  }
  void close(LifetimeId id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return;
    std::vector<std::function<void()>> endings = std::move(found->second);
    open_.erase(found);
    for (const auto& ending : endings) ending();
  }
  bool alive(LifetimeId id) const { return id == kGameLifetime || open_.contains(id); }
  // Runs `ending` when the lifetime closes, or at once when it has closed already. The game's never does.
  void whenClosed(LifetimeId id, std::function<void()> ending) {
    if (id == kGameLifetime) return;
    const auto found = open_.find(id);
    if (found == open_.end()) return ending();
    found->second.push_back(std::move(ending));
  }

 private:
  LifetimeId last_ = 0;
  std::unordered_map<LifetimeId, std::vector<std::function<void()>>> open_;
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
