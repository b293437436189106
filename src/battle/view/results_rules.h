// The decisions of a battle's end, apart from its screens: how many stars fill, how an experience gauge counts up,
// where the heroes of the experience row stand, which two hints a defeat shows, and where the battle leads out.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/exchange/clear_result.h"
#include "core/posts.h"
#include "core/routes/startup.h"

namespace hm {

class Random;

// The stars that fill on the victory screen: none for 0 or less, never more than the three frames; a clear the
// server took counts at least one, as its report said.
int starsFilled(int starCount, bool reported);

// One 10 ms tick of a hero's experience gauge.
struct ExpTick {
  double shown = 0, need = 0;
  bool levelUp = false;  // The gauge passed its end on this tick and starts again from what was left over.
};
// The ticks from the experience before to the experience won, gained in steps of a thirtieth (rounded up).
std::vector<ExpTick> expCountUp(const HeroExperience& hero);

// A count from 0 to a total in 10 ms ticks: steps of a thirtieth, rounded up; the last tick shows the total.
std::vector<double> countUp(double total);

// The centres of `count` thumbnails in a row about the middle of the screen, 160/3 points apart.
std::vector<double> rowCentres(int count, double middle = 160, double apart = 160.0 / 3);

// Two different defeat hints, numbered 1 to 3.
std::pair<int, int> pickHints(Random& random);

// Why the battle is left.
enum class LeaveReason {
  end,       // the next button, or a scripted defeat's end
  replay,    // the repeat button
  withdraw,  // from the pause screen
  none,      // a guild war's failed report
};

// Where the battle leads out to: the request's end scene and post, as the reports may change them.
struct WayOutState {
  Route endScene = routes::mode_title;
  // Its repeat fields name the stage screen the repeat button returns to; the grand arena's series end is its result.
  BattleEndPost endPost;
  // The grand arena's next team: its battle starts whatever the reason.
  std::optional<int> nextGrandWave;
  std::string cid;  // the opponent of the grand arena's next team
};
struct WayOut {
  Route route;
  Post post;
};
WayOut wayOut(const WayOutState& state, LeaveReason reason);

}  // namespace hm
