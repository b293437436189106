// The battle's one source of chance. Every chance decision of a fight draws from it in a fixed order; a live battle
// writes each value down by position, and a replay takes the values back from that record, so it repeats the fight
// without one fresh draw. It owns its generator and its range mapping, apart from every other user of chance, so
// that a seed means the same fight on every machine and compiler.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace hm {

class BattleDraw {
 public:
  enum class Form : std::uint8_t {
    live,    // Bounds raised to whole numbers, every value recorded.
    replay,  // Values come from the record while they fit; a misfit draws afresh (and counts as fresh).
    demo,    // The scripted demo: bounds as given, nothing recorded.
  };

  BattleDraw(std::uint64_t seed, Form form = Form::live);
  // A replay of `record` whose misfits come from a generator seeded with `seed`.
  static BattleDraw replaying(std::vector<std::optional<std::int64_t>> record, std::uint64_t seed);
  // The record as it travels: whole numbers joined by ","; a piece that is no whole number is kept as a misfit.
  static std::vector<std::optional<std::int64_t>> parseRecord(std::string_view text);

  // A whole number from a to b inclusive. An empty range gives its lower bound and still takes its position.
  std::int64_t draw(double a, double b);

  Form form() const { return form_; }
  // Position of the next draw, from 1.
  std::int64_t drawIndex() const { return drawIndex_; }
  const std::vector<std::int64_t>& drawnRandoms() const { return drawnRandoms_; }
  std::string recordText() const;
  // Draws a replay had to take from its generator.
  std::int64_t freshDraws() const { return fresh_; }

 private:
  std::uint64_t next();
  std::int64_t uniform(std::int64_t low, std::int64_t high);

  Form form_;
  std::uint64_t state_;
  std::int64_t drawIndex_ = 1;
  std::vector<std::int64_t> drawnRandoms_;
  std::vector<std::optional<std::int64_t>> recordedRandoms_;
  std::int64_t fresh_ = 0;
};

}  // namespace hm
