// Listeners run once a frame.
#include "platform/tween.h"

namespace hm {

std::uint64_t FrameListeners::add(std::function<void()> listener, LifetimeId lifetime) {
  entries_.push_back({.id = ++lastId_, .listener = std::move(listener), .lifetime = lifetime});
  return lastId_;
}

void FrameListeners::remove(std::uint64_t id) {
  for (Entry& entry : entries_) {
    if (entry.id == id) entry.removed = true;
  }
  // A listener may remove itself; it is let go of once it has returned.
  if (!running_) std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

void FrameListeners::run() {
  running_ = true;
  // Those added from here on wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.removed) continue;
    if (!lifetimes_.alive(entry.lifetime)) {
      entry.removed = true;
      continue;
    }
    entry.listener();
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

}  // namespace hm
