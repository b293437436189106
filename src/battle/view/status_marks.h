// The marks of the units' states: each state that has a picture shows it over or beside its unit as a looping
// flip-book, and the small icons above the head stand in a row centred on the unit. They follow the units' state
// lists after every battle step and stand while the fight is paused.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/battle_context.h"
#include "core/ui/frame_animation.h"

namespace hm {

// Where and how large a state's picture stands in its unit's own space, and how many frames it has.
struct MarkLook {
  double scale = 0;
  double x = 0, y = 0;  // x before the unit's facing sign
  int lastFrame = 0;    // pictures <name>.png, then <name>1.png up to this
  int ticksPerFrame = 3;
  bool inRow = false;  // one of the icons above the head
};
MarkLook markLook(StateKey key, const std::string& sprite);
// Every picture a state's mark may show, frame by frame.
std::vector<std::string> statusMarkPictures();
// The x of the k-th of n icons in the row (from 1), 20 apart and centred on the unit.
double markRowX(int k, int n);

class StatusMarks {
 public:
  explicit StatusMarks(BattleContext& context) : c_(context), battle_(*context.battle) {}
  ~StatusMarks();

  void afterStep();
  void draw();

 private:
  struct Mark {
    FrameAnimation anim;
    Node node;
    MarkLook look;
    int frame = 0;
    int ticks = 0;
  };
  using Key = std::pair<int, int>;  // unit, the state's kind and argument

  BattleContext& c_;
  Battle& battle_;
  std::map<int, Node> holders_;  // per unit, in the unit's drawn group, undoing its size and facing
  std::map<Key, Mark> marks_;
};

}  // namespace hm
