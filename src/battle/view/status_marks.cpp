/*
 * Keeps a picture on the units for the states they carry. afterStep compares the units' state
 * lists with the marks it holds: it adds marks for new states, moves the running ones on by a tick
 * and removes those whose state is gone. draw only places what afterStep has made, so a new mark
 * has no position or scale until draw runs. A unit's marks hang in one holder node inside the
 * unit's own group, and the holder is kept when its marks end, ready for the next one.
 */
#include "battle/view/status_marks.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <string_view>

#include "battle/sim/sim_constants.h"
#include "core/game.h"
#include "core/ui/frame_animation.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"

namespace hm {
namespace {

constexpr double kMsm = motionSizeMaster;

struct Frames {
  std::string_view name;
  int last;
};
constexpr Frames kFrames[] = {
    {"animSpeedminus", 9},
    {"animSpeedplus", 9},
    {"aroundFire", 8},
    {"atbKiller_1", 9},
    {"atbKiller_2", 9},
    {"atbKiller_3", 9},
    {"atbKiller_4", 9},
    {"atbKiller_5", 9},
    {"atbKiller_6", 9},
    {"atkCriticalplus", 11},
    {"atkminus", 9},
    {"atkplus", 9},
    {"confusion", 2},
    {"criticalPlusplus", 9},
    {"defAlone", 7},
    {"defminus", 8},
    {"defplus", 9},
    {"evaEnergy", 7},
    {"fallHit_f", 8},
    {"fallHit_m", 8},
    {"energyRecoverminus", 8},
    {"energyRecoverplus", 9},
    {"evaminus", 9},
    {"evaplus", 9},
    {"fire", 9},
    {"freeze", 6},
    {"hitminus", 9},
    {"hitplus", 9},
    {"hpAbsorptionminus", 8},
    {"hpAbsorptionplus", 9},
    {"hpRecoverminus", 9},
    {"hpRecoverplus", 9},
    {"invincible", 8},
    {"physicsAbsorption", 14},
    {"physicsDisabled", 14},
    {"physicsIntercept", 0},
    {"magicAbsorption", 14},
    {"magicDisabled", 14},
    {"magicIntercept", 0},
    {"matkminus", 9},
    {"matkplus", 9},
    {"mrminus", 8},
    {"mrplus", 9},
    {"noFlinch", 7},
    {"shield", 8},
    {"skillIntercept", 0},
    {"stun", 7},
};

// A sprite without a row in the table gets 0 and so stands as one still picture.
int lastFrameOf(std::string_view sprite) {
  for (const Frames& f : kFrames) {
    if (f.name == sprite) return f.last;
  }
  return 0;
}

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The head's icon row leaves out what stands beside or over the body.
bool inRow(StateKey key, std::string_view name) {
  // These keys are matched exactly, while the return below goes by parts of the state's name, so a
  // new state whose name contains one of those words leaves the row too.
  if (key == StateKey::noFlinch || key == StateKey::stop || key == StateKey::confusion || key == StateKey::invincible ||
      key == StateKey::magicAbsorption || key == StateKey::physicsAbsorption || key == StateKey::NoRecovery ||
      key == StateKey::evaEnergy)
    return false;
  return !has(name, "Disabled") && !has(name, "Reduction") && !has(name, "continuedDamage");
}

// Frame 0 carries no number in its file name. crackground lies outside the effect folders and has
// just the one picture.
std::string markPicture(const std::string& sprite, int frame) {
  if (sprite == "crackground") return "image/battle/crackground.png";
  return fmt::format("image/battle/effect/{0}/{0}{1}.png", sprite, frame == 0 ? std::string() : std::to_string(frame));
}

}  // namespace

std::vector<std::string> statusMarkPictures() {
  // crackground has no row in kFrames and is added by hand. A new sprite needs a row there both to
  // move and to be listed here.
  std::vector<std::string> all{markPicture("crackground", 0)};
  for (const Frames& f : kFrames) {
    for (int frame = 0; frame <= f.last; ++frame) all.push_back(markPicture(std::string(f.name), frame));
  }
  return all;
}

// The kind picks the place first, then the sprite or the state's name refines it. Negative y is
// up, so -1.5 * h is over the head, and x 40 is to the side that draw chooses by the unit's
// facing.
MarkLook markLook(StateKey key, const std::string& sprite) {
  const std::string name = stateName(key);
  MarkLook look{.lastFrame = lastFrameOf(sprite), .inRow = inRow(key, name)};
  const double h = unitHeight;
  const auto set = [&](double scale, double x, double y) {
    look.scale = scale;
    look.x = x;
    look.y = y;
  };
  switch (key.kind) {
    case StateKind::plus:
    case StateKind::minus: set(0.5 * kMsm, 0, -1.5 * h); break;
    case StateKind::stop:
      if (sprite == "stun") {
        set(0.5 * kMsm, 0, -h);
        // Stun has eight frames, so at two ticks each it loops in 16 steps; at the usual three it
        // would take 24.
        look.ticksPerFrame = 2;
      } else if (sprite == "freeze") {
        set(0.5 * kMsm, 0, -0.65 * h);
      } else {
        set(0.5, 0, 0);
      }
      break;
    case StateKind::continuedDamage:
      if (sprite == "aroundFire")
        set(kMsm, 40, -0.5 * h);
      else
        set(kMsm, 0, -20);
      break;
    case StateKind::magicAbsorption:
    case StateKind::physicsAbsorption: set(kMsm, 40, -0.5 * h); break;
    default:
      // The order of these tests matters, because the last branch takes whatever is left as a
      // small icon over the head.
      if (has(name, "Disabled") || has(name, "Reduction") || has(name, "Only") || key == StateKey::noFlinch) {
        set(kMsm, 40, -0.5 * h);
      } else if (key == StateKey::invincible) {
        set(kMsm, 0, -0.5 * h);
      } else if (key == StateKey::evaEnergy || key == StateKey::defAlone) {
        set(0.5, 0, -0.5 * h);
      } else if (key.kind == StateKind::fallHit) {
        set(0.5 * kMsm, 0, -1.5 * h);
      } else {
        set(0.4 * kMsm, 0, -1.5 * h);
      }
  }
  return look;
}

// Three icons stand at -20, 0 and 20, two at -10 and 10, and a single one at 0.
double markRowX(int k, int n) { return 20.0 * k - 20.0 * (0.5 * n + 0.5); }

StatusMarks::~StatusMarks() {
  // The holders hang in the units' groups, which this object does not own, so they would stay on
  // screen with their marks if they were not removed here.
  for (auto& [unit, holder] : holders_) holder.remove();
}

void StatusMarks::afterStep() {
  Game& g = c_.game;
  // Collects the keys seen in this step; a mark whose key is not in it is removed at the end.
  std::set<Key> present;
  for (const auto& u : battle_.units) {
    // Enemies of another wave are passed over and so lose their marks, while units on the player's
    // side are looked at whatever their wave.
    if (u->wave != battle_.wave && u->side == Side::enemy) continue;
    for (const AbnormalState& state : u->abn.list) {
      if (state.sprite.empty()) continue;
      // A broken barrier loses its picture while its state runs on.
      if ((state.key == StateKey::magicAbsorption || state.key == StateKey::physicsAbsorption) && u->barrier <= 0)
        continue;
      // Kind and argument share one number, kind 2 with argument 5 giving 517. Arguments have to
      // stay within 0 to 255 to keep the kinds apart. States of one unit with the same key share a
      // mark.
      const Key key{u->id, static_cast<int>(state.key.kind) * 256 + state.key.arg};
      // Noted before the skip test below, so marks that already stand survive while new ones are
      // held back.
      present.insert(key);
      auto found = marks_.find(key);
      if (found != marks_.end()) {
        Mark& mark = found->second;
        // Marks stand while the fight is paused, as the fight's own waits do.
        if (!battle_.paused && mark.look.lastFrame > 0 && ++mark.ticks >= mark.look.ticksPerFrame) {
          mark.ticks = 0;
          mark.frame = (mark.frame + 1) % (mark.look.lastFrame + 1);
          // The animation counts its frames from 1, the mark from 0.
          mark.anim.stopAtFrame(mark.frame + 1);
        }
        continue;
      }
      if (battle_.skip()) continue;
      // The lookup leaves an empty holder behind when the unit has no node yet; the state is then
      // tried again on the next step, and draw passes over the empty holder.
      Node& holder = holders_[u->id];
      if (!holder.live()) {
        Node unitNode = c_.field->unitNode(u->id);
        if (!unitNode) continue;
        holder = g.platform.display.group();
        unitNode.insert(holder);
      }
      Mark mark{.look = markLook(state.key, state.sprite)};
      std::vector<std::string> frames;
      for (int n = 0; n <= mark.look.lastFrame; ++n) frames.push_back(markPicture(state.sprite, n));
      mark.anim = newAnim(g.kit, frames);
      mark.node = mark.anim.node();
      holder.insert(mark.node);
      marks_.emplace(key, mark);
    }
  }
  // erase returns the next entry, so the iterator moves on by hand only when a mark stays.
  for (auto it = marks_.begin(); it != marks_.end();) {
    if (present.contains(it->first)) {
      ++it;
      continue;
    }
    it->second.node.remove();
    it = marks_.erase(it);
  }
}

void StatusMarks::draw() {
  // The map is sorted by key, so icons line up by kind and argument and not by when their states
  // began.
  std::map<int, std::vector<Mark*>> rows;
  for (auto& [key, mark] : marks_) {
    if (mark.look.inRow) rows[key.first].push_back(&mark);
  }
  for (auto& [unit, holder] : holders_) {
    if (!holder.live()) continue;
    const BattleUnit& u = battle_.unit(unit);
    // The unit's group carries its picture's size and facing; the marks keep their own and face its way.
    const double sx = u.imgScaleX != 0 ? u.imgScaleX : 1, sy = u.imgScaleY != 0 ? u.imgScaleY : 1;
    // A unit drawn at -1.2 gets a holder at -1 / 1.2, and the product is 1, so the marks are
    // neither enlarged nor mirrored with it. A scale of 0 counts as 1 to avoid dividing by zero.
    holder.scale(1 / sx, 1 / sy);
  }
  for (auto& [key, mark] : marks_) {
    const BattleUnit& u = battle_.unit(key.first);
    const double facing = u.d * u.direction;
    // The position follows d alone, while the picture is mirrored by d and direction together.
    mark.node.scale(mark.look.scale * facing, mark.look.scale).at(mark.look.x * u.d, mark.look.y);
  }
  // Has to follow the loop above, which sets x from the look and would otherwise put the icons of
  // a row on top of each other.
  for (auto& [unit, row] : rows) {
    const int n = static_cast<int>(row.size());
    for (int k = 1; k <= n; ++k) row[static_cast<std::size_t>(k - 1)]->node.x(markRowX(k, n));
  }
}

}  // namespace hm
