#include "battle/sim/frame_tweens.h"

#include <cstring>

#include "battle/sim/sim_constants.h"

namespace hm {

void FrameTweens::ownTransSet(ObjectRef object, double ms, std::vector<Move> moves, TweenTag tag, Done done) {
  transList_.push_back(
      {.object = object, .time = steps(ms), .moves = std::move(moves), .tag = tag, .done = std::move(done)});
}

void FrameTweens::addPaced(ObjectRef object, double ms, Done pass) {
  transList_.push_back({.object = object, .time = steps(ms), .done = pass, .each = pass});
}

void FrameTweens::ownTransPlay(const Resolve& resolve) {
  // Completions may add tweens; those wait for the next pass, and the entries must not move under us meanwhile.
  const std::size_t present = transList_.size();
  for (std::size_t i = 0; i < present; ++i) {
    if (transList_[i].dropped || held(transList_[i].tag)) continue;
    Entry& entry = transList_[i];
    entry.now += 1;
    if (entry.now <= entry.time) {
      for (Move& move : entry.moves) {
        double* value = resolve(entry.object, move.field);
        if (!value) {
          entry.dropped = true;
          break;
        }
        if (!move.start) move.start = *value;
        double next = *move.start + (move.target - *move.start) / entry.time * entry.now;
        if (next == 0 && (move.field == TweenField::xScale || move.field == TweenField::yScale)) next = 0.0001;
        *value = next;
      }
      if (entry.each && !entry.dropped) {
        // The call may add entries and so move this one: a copy is called, and the entry is not touched after.
        Done each = entry.each;
        each();
      }
      continue;
    }
    entry.dropped = true;
    // The callback may add entries and so reallocate; take it out first.
    Done done = std::move(entry.done);
    if (done) done();
  }
  std::erase_if(transList_, [](const Entry& entry) { return entry.dropped; });
}

void FrameTweens::clear() {
  transList_.clear();
  battleHeld_ = specialHeld_ = false;
}

void FrameTweens::hold(TweenTag tag, bool held) {
  if (tag == TweenTag::battle) battleHeld_ = held;
  if (tag == TweenTag::special) specialHeld_ = held;
}

bool FrameTweens::held(TweenTag tag) const {
  return (tag == TweenTag::battle && battleHeld_) || (tag == TweenTag::special && specialHeld_);
}

std::uint64_t FrameTweens::hash(std::uint64_t h) const {
  const auto mix = [&h](const auto& value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    h = hashBytes({bytes, sizeof bytes}, h);
  };
  mix(transList_.size());
  for (const Entry& entry : transList_) {
    mix(entry.object.id);
    mix(entry.time);
    mix(entry.now);
    for (const Move& move : entry.moves) mix(move.start.value_or(-1e300));
  }
  mix(battleHeld_);
  mix(specialHeld_);
  return h;
}

}  // namespace hm
