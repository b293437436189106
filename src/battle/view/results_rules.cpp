/*
 * Works out what the end screens show and where they lead as plain values: tick lists, positions,
 * hint numbers and a route. The functions keep no state of their own and draw nothing, so a caller
 * plays the lists back at its own pace. An empty tick list means there is nothing to animate.
 */
#include "battle/view/results_rules.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "core/routes/battle.h"
#include "core/routes/events.h"

namespace hm {

int starsFilled(int starCount, bool reported) { return std::clamp(starCount, reported ? 1 : 0, 3); }

// With bexp 50, bmax 100, amax 120 and getexp 90 the step is 3: tick 17 reaches 101, so it shows 1
// of 120 and marks the level-up, and tick 30 ends at 40.
std::vector<ExpTick> expCountUp(const HeroExperience& hero) {
  std::vector<ExpTick> ticks;
  double shown = hero.bexp, need = hero.bmax, remaining = hero.getexp;
  const double step = std::ceil(hero.getexp / 30);
  if (step <= 0) return ticks;
  while (remaining > 0) {
    const double moved = std::min(step, remaining);
    remaining -= moved;
    shown += moved;
    ExpTick tick;
    // A gauge with nothing to fill (a hero at its cap) never passes its end.
    if (need > 0 && shown >= need) {
      shown -= need;
      need = hero.amax;
      tick.levelUp = true;
    }
    tick.shown = shown;
    tick.need = need;
    ticks.push_back(tick);
  }
  return ticks;
}

std::vector<double> countUp(double total) {
  std::vector<double> shown;
  const double step = std::ceil(total / 30);
  if (step <= 0) return shown;
  for (double value = 0; value < total;) {
    value = std::min(total, value + step);
    shown.push_back(value);
  }
  return shown;
}

std::vector<double> rowCentres(int count, double middle, double apart) {
  std::vector<double> centres;
  // Two centres 56 apart about 160 stand at 132 and 188; a count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) centres.push_back(middle + (i - (count - 1) / 2.0) * apart);
  return centres;
}

std::pair<int, int> pickHints(Random& random) {
  const int first = random.between(1, 3);
  int second = first;
  while (second == first) second = random.between(1, 3);
  return {first, second};
}

WayOut wayOut(const WayOutState& state, LeaveReason reason) {
  if (state.nextGrandWave) {
    return {routes::mode_battle, BattleRequest{.mode = "grandArena",
                                               .cid = state.cid,
                                               .endScene = routes::mode_grandArena,
                                               .referencePt = "garena",
                                               .wave = state.nextGrandWave}};
  }
  const BattleEndPost& post = state.endPost;
  if (reason == LeaveReason::replay && post.replayMode) {
    // The stage screen opens on the same stage.
    if (*post.replayMode == routes::mode_battle_prepare) {
      return {*post.replayMode, PrepareRequest{.kind = post.replayKind, .stage = std::to_string(post.replayStage)}};
    }
    return {*post.replayMode, post};
  }
  // A post equal to a default one carries nothing, so the scene opens with NoPost instead. A
  // replay without a replay mode also ends up here.
  if (post == BattleEndPost{}) return {state.endScene, NoPost{}};
  return {state.endScene, post};
}

}  // namespace hm
