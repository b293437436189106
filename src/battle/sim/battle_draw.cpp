/*
 * Produces the fight's random numbers from a seeded generator, or hands back those of a recorded
 * fight. A draw rounds its bounds, claims the next position outside a demo, then takes the
 * recorded value or maps a generator value into the range. Live values are written out as text and
 * parsed again for a replay, so both must make the same draws in the same order.
 */
#include "battle/sim/battle_draw.h"

#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {

BattleDraw::BattleDraw(std::uint64_t seed, Form form) : form_(form), state_(seed) {}

BattleDraw BattleDraw::replaying(std::vector<std::optional<std::int64_t>> record, std::uint64_t seed) {
  BattleDraw source(seed, Form::replay);
  source.recordedRandoms_ = std::move(record);
  return source;
}

std::vector<std::optional<std::int64_t>> BattleDraw::parseRecord(std::string_view text) {
  std::vector<std::optional<std::int64_t>> record;
  if (text.empty()) return record;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    // A piece that cannot be read still gets an entry, because the index is the draw's position:
    // in "4,x,7" the 7 stays third.
    record.push_back(toInt64(piece));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return record;
}

// SplitMix64: small, fast and fully defined by its seed, which is all a replay needs.
std::uint64_t BattleDraw::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// Rejection keeps every value of the range equally likely, whatever its width.
std::int64_t BattleDraw::uniform(std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  // A span of 0 would make the modulus below divide by zero.
  if (span == 0) return static_cast<std::int64_t>(next());
  // Cuts the generator's range to a multiple of span. If its largest value were 15 and span 6, the
  // limit would be 12, and 0 to 11 give each remainder twice.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value = next();
  while (value >= limit) value = next();
  return low + static_cast<std::int64_t>(value % span);
}

std::int64_t BattleDraw::draw(double a, double b) {
  if (form_ == Form::demo) {
    // For bounds 1 and 2.5 the demo picks from 1 to 2, the other forms from 1 to 3.
    const auto low = static_cast<std::int64_t>(std::ceil(a)), high = static_cast<std::int64_t>(std::floor(b));
    return low > high ? low : uniform(low, high);
  }
  const auto low = static_cast<std::int64_t>(std::ceil(a)), high = static_cast<std::int64_t>(std::ceil(b));
  const std::size_t at = static_cast<std::size_t>(drawIndex_ - 1);
  ++drawIndex_;
  if (low > high) {
    // Nothing to choose: the lower bound, at its own position, so that the record stays aligned.
    if (form_ == Form::live) drawnRandoms_.push_back(low);
    return low;
  }
  // A misfit still uses up its position: with record "4,9" and two draws from 1 to 6, the first
  // gives 4 and the second a fresh value.
  if (form_ == Form::replay && at < recordedRandoms_.size() && recordedRandoms_[at] && low <= *recordedRandoms_[at] &&
      *recordedRandoms_[at] <= high) {
    return *recordedRandoms_[at];
  }
  const std::int64_t value = uniform(low, high);
  if (form_ == Form::replay)
    ++fresh_;
  else
    drawnRandoms_.push_back(value);
  return value;
}

// Empty for a replay or a demo, as only live draws are stored.
std::string BattleDraw::recordText() const {
  std::string text;
  for (std::size_t i = 0; i < drawnRandoms_.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(drawnRandoms_[i]);
  }
  return text;
}

}  // namespace hm
