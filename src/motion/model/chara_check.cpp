// The rules that every loaded character keeps, so that the players never meet a table they cannot play.
#include <fmt/format.h>

#include <set>

#include "base/strings.h"
#include "motion/model/sheet_reader.h"

namespace hm {
namespace {

// Stops at the first fault found. Messages number the layers from 1, as pGroup does.
Result<> checkRig(const LayerTable& rig) {
  if (rig.layers.empty()) return Failure{"the rig has no layers"};
  std::set<std::string> names;
  for (std::size_t i = 0; i < rig.layers.size(); ++i) {
    const Layer& layer = rig.layers[i];
    const std::string where = fmt::format("layer {} \"{}\"", i + 1, layer.name);
    // Names become file stems in the art folder, so they hold letters, digits and "_" only.
    if (!isIdentifier(layer.name) || layer.name == "base") return Failure{where + ": no usable layer name"};
    if (!names.insert(layer.name).second) return Failure{where + ": the name stands twice"};
    // 0 is the base and a valid parent; a layer may also hang on one numbered above itself, but
    // not on itself.
    if (layer.pGroup < 0 || layer.pGroup > static_cast<int>(rig.layers.size()) ||
        layer.pGroup == static_cast<int>(i + 1)) {
      return Failure{fmt::format("{}: no layer {} to hang on", where, layer.pGroup)};
    }
  }
  // Only once every parent is known to exist may the chains be followed up to the base.
  for (std::size_t i = 0; i < rig.layers.size(); ++i) {
    int up = rig.layers[i].pGroup;
    for (std::size_t depth = 0; up != kBase; ++depth) {
      if (depth > rig.layers.size()) {
        return Failure{fmt::format("layer {} \"{}\": its parents hang in a ring", i + 1, rig.layers[i].name)};
      }
      up = rig.layer(up).pGroup;
    }
  }
  return {};
}

// `parts` is the number of layers in the rig. The test for missing keys comes first because
// front() and length() both need at least one key.
Result<> checkMotion(const Motion& motion, std::size_t parts) {
  const std::string where = "motion \"" + motion.name + "\"";
  if (motion.keys.empty() || motion.keys.front().frame != 1) return Failure{where + ": it has no key 1"};
  // Frames must rise strictly: keyAt and around search the keys by halving, and two keys on one
  // frame would leave no distance to glide over.
  for (std::size_t i = 1; i < motion.keys.size(); ++i) {
    if (motion.keys[i].frame <= motion.keys[i - 1].frame) return Failure{where + ": its keys are out of order"};
  }
  for (const Key& key : motion.keys) {
    for (const PartKey& part : key.parts) {
      // Part 0 is the base, so `parts` itself is still in range: a rig of three layers accepts 0
      // to 3.
      if (part.part < 0 || static_cast<std::size_t>(part.part) > parts) return Failure{where + ": a key names no part"};
    }
  }
  for (const JudgeFrame& judged : motion.actions) {
    if (judged.frame < 1 || judged.frame > motion.length()) {
      return Failure{
          fmt::format("{}: judge values at frame {}, outside 1 to {}", where, judged.frame, motion.length())};
    }
  }
  return {};
}

// Like a motion, a timeline must begin at frame 1 and rise strictly from there.
Result<> checkTimeline(const std::string& motion, const EffectTimeline& timeline) {
  const std::string where = "effect of \"" + motion + "\"";
  if (timeline.frames.empty() || timeline.frames.front().frame != 1) return Failure{where + ": it has no frame 1"};
  for (std::size_t i = 1; i < timeline.frames.size(); ++i) {
    if (timeline.frames[i].frame <= timeline.frames[i - 1].frame) return Failure{where + ": a frame stands twice"};
  }
  for (const EffectFrame& frame : timeline.frames) {
    for (const EffectSprite& sprite : frame.keyObj) {
      // idMax is one past the highest id allowed: with idMax 4, ids 1 to 3 pass.
      if (sprite.id < 1 || sprite.id >= timeline.idMax) return Failure{where + ": a sprite id out of range"};
      // A sprite without an image entry passes. AnimMin may be above AnimMax, which charaPictures
      // allows for.
      if (sprite.image && (sprite.image->baseImg.empty() || sprite.image->AnimMin < 0 || sprite.image->AnimMax < 0)) {
        return Failure{fmt::format("{}: sprite {} at frame {} names no image", where, sprite.id, frame.frame)};
      }
    }
  }
  return {};
}

}  // namespace

// The rig goes first because the motions are checked against its layer count. The first failure is
// returned as it is; CharaLibrary::load puts the path in front.
Result<> checkTables(const CharaTables& tables) {
  if (auto rig = checkRig(tables.LoadData); !rig) return rig;
  // This return also skips the effect sets and their lists.
  if (tables.MotionData.empty()) return {};  // The rig alone, before its motions are read.
  // motionOrIdle dereferences its lookup of "idle" without a test and counts on this check. The
  // lookup itself needs MotionData sorted by name.
  if (!tables.motion("idle")) return Failure{"there is no \"idle\", which every screen falls back to"};
  for (const Motion& motion : tables.MotionData) {
    if (auto checked = checkMotion(motion, tables.LoadData.layers.size()); !checked) return checked;
  }
  for (const auto& [name, set] : tables.effectSets) {
    for (const auto& [motion, timeline] : set.timelines) {
      if (auto checked = checkTimeline(motion, timeline); !checked) return checked;
    }
  }
  for (const auto& [motion, sets] : tables.effectData.byMotion) {
    for (const std::string& set : sets) {
      if (!tables.effectSets.contains(set))
        return Failure{"\"" + motion + "\" lists the effect set \"" + set + "\", which is not there"};
    }
  }
  return {};
}

}  // namespace hm
