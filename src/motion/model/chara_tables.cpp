/*
 * Answers the players' lookups in a character's finished tables without changing them. Keys, judge
 * frames, part keys and motions are found by binary search, so they must already be sorted when
 * they get here. A missing entry comes back as a null pointer, an empty list or a stated fallback,
 * and the pointers and references returned point into the tables or at a shared constant.
 */
#include "motion/model/chara_tables.h"

#include <algorithm>

namespace hm {
namespace {

// One lasting empty list, so that lookups returning a reference have something to refer to when a
// name is absent.
const std::vector<std::string> kNoNames;

}  // namespace

std::optional<PartIndex> LayerTable::find(std::string_view name) const {
  if (name == "base") return kBase;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return static_cast<PartIndex>(i + 1);
  }
  return std::nullopt;
}

// With parent 3 and children 1, 2, 5 and 6 the result is 2, 1, 0, 5, 6, where 0 is the parent's
// own images.
std::vector<PartIndex> LayerTable::drawingOrder(PartIndex parent) const {
  // Children numbered below their parent stand behind its images, the highest furthest back; those above stand in
  // front in ascending order. The base has no images of its own, so its children simply ascend.
  std::vector<PartIndex> behind, front;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const auto part = static_cast<PartIndex>(i + 1);
    if (layers[i].pGroup != parent) continue;
    (parent != kBase && part < parent ? behind : front).push_back(part);
  }
  std::vector<PartIndex> order(behind.rbegin(), behind.rend());
  if (parent != kBase) order.push_back(kBase);
  order.insert(order.end(), front.begin(), front.end());
  return order;
}

// The base has no entry in the layer table, so it must be told apart before layer() is called.
double restValue(const LayerTable& rig, PartIndex part, Field field) {
  switch (field) {
    case Field::x: return part == kBase ? 0 : rig.layer(part).restX;
    case Field::y: return part == kBase ? 0 : rig.layer(part).restY;
    case Field::rotation: return 0;
    case Field::xScale:
    case Field::yScale:
    case Field::alpha: return 1;
  }
  return 0;
}

const PartKey* Key::find(PartIndex part) const {
  auto it = std::lower_bound(parts.begin(), parts.end(), part,
                             [](const PartKey& key, PartIndex wanted) { return key.part < wanted; });
  return it != parts.end() && it->part == part ? &*it : nullptr;
}

const Key* Motion::keyAt(int frame) const {
  auto it = std::lower_bound(keys.begin(), keys.end(), frame, [](const Key& key, int f) { return key.frame < f; });
  return it != keys.end() && it->frame == frame ? &*it : nullptr;
}

// Needs at least one key. With keys at 1, 10 and 20, frame 5 gives 1 and 10, frame 10 gives 10 and
// 20, and frame 25 gives 20 twice. Equal pointers tell the caller that there is nothing to glide
// towards.
std::pair<const Key*, const Key*> Motion::around(int frame) const {
  auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Key& key) { return f < key.frame; });
  const Key* previous = next == keys.begin() ? &keys.front() : &*(next - 1);
  return {previous, next == keys.end() ? previous : &*next};
}

const JudgeFrame* Motion::judgeAt(int frame) const {
  auto it = std::lower_bound(actions.begin(), actions.end(), frame,
                             [](const JudgeFrame& judged, int f) { return judged.frame < f; });
  return it != actions.end() && it->frame == frame ? &*it : nullptr;
}

// Values on the same frame keep their order in the list, so a frame with two values gives two
// pairs.
std::vector<std::pair<int, int>> Motion::judgeOrder() const {
  std::vector<std::pair<int, int>> order;
  for (const JudgeFrame& judged : actions) {
    for (int value : judged.values) order.emplace_back(judged.frame, value);
  }
  return order;
}

const std::vector<std::string>& EffectSetLists::forMotion(std::string_view motion) const {
  auto it = byMotion.find(motion);
  return it == byMotion.end() ? kNoNames : it->second;
}

// Searched from the front, as the occasions keep the table's order and are not sorted; the first
// of two equal names wins.
const std::vector<std::string>& VoiceLists::stems(std::string_view occasion) const {
  for (const auto& [name, list] : occasions) {
    if (name == occasion) return list;
  }
  return kNoNames;
}

const Motion* CharaTables::motion(std::string_view name) const {
  auto it = std::lower_bound(MotionData.begin(), MotionData.end(), name,
                             [](const Motion& motion, std::string_view wanted) { return motion.name < wanted; });
  return it != MotionData.end() && it->name == name ? &*it : nullptr;
}

// "idle" must be in the table: checkTables refuses a table that has motions but no "idle".
const Motion& CharaTables::motionOrIdle(std::string_view name) const {
  if (const Motion* found = motion(name)) return *found;
  return *motion("idle");
}

int CharaTables::length(std::string_view name) const {
  const Motion* found = motion(name);
  return found ? found->length() : 1;
}

bool CharaTables::hasActiveSkill() const {
  const Motion* skill = motion("a.skill");
  return skill && skill->keys.size() > 1;
}

// checkTimeline demands a frame 1, so an empty timeline is that single frame without sprites. Two
// frames without sprites do not count as empty.
bool EffectTimeline::empty() const { return frames.size() == 1 && frames.front().keyObj.empty(); }

const EffectTimeline* EffectSet::timeline(std::string_view motion) const {
  auto it = timelines.find(motion);
  return it == timelines.end() ? nullptr : &it->second;
}

}  // namespace hm
