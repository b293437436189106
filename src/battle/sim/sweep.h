// Many random fights, each replayed from its record under another seed and at another battle speed and compared step
// by step: the check that a replay is exact, takes no fresh draw and does not depend on how fast it is watched.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/sim/battle.h"

namespace hm {

struct SweepResult {
  std::int64_t battles = 0;
  std::int64_t mismatches = 0;  // Replays that parted from their fight or drew afresh.
  std::int64_t hangs = 0;       // Fights that did not play out within ten minutes of battle time.
  std::int64_t nans = 0;        // Fights in which a number of the state became no number.
  std::int64_t steps = 0;
  std::uint64_t hash = 0;  // Of every battle's last hash, in order.
  std::int64_t firstMismatchStep = -1;
  std::optional<std::uint64_t> firstFaultSeed;  // The seed of the first fight that parted, hung or held no number.
  // What the live fights named: every sound played and every picture a sprite showed.
  std::set<std::string> sounds, pictures;
};

// A line-up of one to five against one to five, drawn from `cast` with a chance source of its own.
BattleSetup randomSetup(const std::vector<HeroId>& cast, std::uint64_t seed);

// What a step left for the view, with the step's number.
struct SteppedEvent {
  std::int64_t step = 0;
  BattleEvent event;
};

// Steps until the fight has played out or `maxSteps`, reading stories, taking the next-wave arrow and closing
// tutorial prompts at once; the per-step hashes when `trace` is given, and every step's events when `events` is.
std::int64_t fightOut(Battle& battle, std::int64_t maxSteps, std::vector<std::uint64_t>* trace = nullptr,
                      SweepResult* named = nullptr, std::vector<SteppedEvent>* events = nullptr);

// Whether any number of the fight's state is no number.
bool holdsNaN(const Battle& battle);

// `scripts`: the characters' skill scripts, or plain blows for all.
SweepResult sweep(const std::vector<HeroId>& cast, const TableLookup& tables, int battles, std::uint64_t seed,
                  const ScriptLookup& scripts = {});

}  // namespace hm
