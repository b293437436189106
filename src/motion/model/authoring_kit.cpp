/*
 * Reads body plans and motion templates from JSON, samples a template at one frame, and turns the
 * resulting figure pose into values for the layers of a rig. A plan or template is parsed on first
 * request and kept, so the pointers handed out stay good while the kit lives. sampleTemplate mixes
 * the two keys around a frame, and its FigureFrame then goes into poseInRig with the plan and one
 * role per layer. Poses are in figure space but layer values are relative to the rig parent, so
 * poseInRig first places the layers in figure space and then converts back.
 */
#include "motion/model/authoring_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/json.h"
#include "base/strings.h"

namespace hm {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

Failure failIn(const std::string& path, const std::string& why) { return {path + ": " + why}; }

// A field left out takes its rest value. "scale" stands in for whichever axis is not given itself:
// scale 2 with yScale 1 reads as xScale 2, yScale 1.
RolePose readPose(const Json& json) {
  RolePose pose;
  pose.rotation = json["rotation"].number(0);
  pose.dx = json["dx"].number(0);
  pose.dy = json["dy"].number(0);
  pose.xScale = json["xScale"].number(json["scale"].number(1));
  pose.yScale = json["yScale"].number(json["scale"].number(1));
  pose.alpha = json["alpha"].number(1);
  return pose;
}

// Angles are mixed as plain numbers, not by the shorter way round: halfway from 350 to 10 degrees
// is 180, not 0.
RolePose mix(const RolePose& a, const RolePose& b, double t) {
  auto lerp = [t](double from, double to) { return from + (to - from) * t; };
  return {lerp(a.rotation, b.rotation), lerp(a.dx, b.dx),         lerp(a.dy, b.dy),
          lerp(a.xScale, b.xScale),     lerp(a.yScale, b.yScale), lerp(a.alpha, b.alpha)};
}

// A role the pose does not name is at rest. kRest is static because a reference to it is returned.
const RolePose& poseOf(const std::map<std::string, RolePose, std::less<>>& pose, std::string_view role) {
  static const RolePose kRest;
  auto it = pose.find(role);
  return it == pose.end() ? kRest : it->second;
}

}  // namespace

const BodyRole* BodyPlan::role(std::string_view wanted) const {
  for (const BodyRole& r : roles) {
    if (r.name == wanted) return &r;
  }
  return nullptr;
}

Result<const BodyPlan*> AuthoringKit::plan(const std::string& name) {
  if (auto it = plans_.find(name); it != plans_.end()) return it->second.get();
  // The name becomes part of a file path, so it is checked before any file is opened.
  if (!isIdentifier(name)) return Failure{"no body plan named \"" + name + "\""};
  const std::string path = folder_ + "/plans/" + name + ".json";
  auto json = Json::parseFile(path);
  if (!json) return json.failure();
  auto plan = std::make_unique<BodyPlan>();
  plan->name = name;
  for (const Json::Member& member : (*json)["roles"].members()) {
    const Json& role = member.value;
    plan->roles.push_back({.name = member.key,
                           .parent = role["parent"].text(""),
                           .pivotX = role["at"].at(0).number(0),
                           .pivotY = role["at"].at(1).number(0),
                           .imageX = role["image"].at(0).number(0),
                           .imageY = role["image"].at(1).number(0)});
  }
  if (plan->roles.empty()) return failIn(path, "the plan has no roles");
  for (const BodyRole& role : plan->roles) {
    // Walking up from every role must reach the base within the plan's size, or the plan hangs in a ring.
    const BodyRole* at = &role;
    for (std::size_t depth = 0; at && !at->parent.empty(); ++depth) {
      if (depth > plan->roles.size()) return failIn(path, "role \"" + role.name + "\" hangs in a ring");
      const BodyRole* up = plan->role(at->parent);
      // Names the role whose parent is missing, which may lie further up the chain than the role
      // the walk began from.
      if (!up) return failIn(path, "role \"" + at->name + "\" hangs on an unknown role \"" + at->parent + "\"");
      at = up;
    }
  }
  // Stored only once the whole plan has passed, so a failed plan is not remembered and the next
  // call reads the file again. The map holds pointers, so later additions do not move a plan
  // already handed out.
  return plans_.emplace(name, std::move(plan)).first->second.get();
}

Result<const MotionTemplate*> AuthoringKit::motionTemplate(const std::string& name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  if (!isIdentifier(name)) return Failure{"no motion template named \"" + name + "\""};
  const std::string path = folder_ + "/motions/" + name + ".json";
  auto json = Json::parseFile(path);
  if (!json) return json.failure();
  auto motion = std::make_unique<MotionTemplate>();
  motion->name = name;
  motion->loop = (*json)["loop"].flag();
  for (const Json& entry : (*json)["keys"].items()) {
    TemplateKey key;
    if (entry.has("at")) key.at = std::clamp(entry["at"].number(0), 0.0, 1.0);
    if (entry.has("strike")) key.fromStrike = entry["strike"].integer(0);
    // Equal flags mean that a key gives both places or neither; sampleTemplate relies on exactly
    // one being set, since it reads fromStrike whenever "at" is absent.
    if (key.at.has_value() == key.fromStrike.has_value()) {
      return failIn(path, "each key stands either \"at\" a part of the motion or at frames from its \"strike\"");
    }
    for (const Json::Member& role : entry["pose"].members()) key.pose.emplace(role.key, readPose(role.value));
    motion->keys.push_back(std::move(key));
  }
  if (motion->keys.empty()) return failIn(path, "the template has no keys");
  return templates_.emplace(name, std::move(motion)).first->second.get();
}

// Frames count from 1. Before the first placed key its pose is held, and from the last one on that
// key's pose is held.
FigureFrame sampleTemplate(const MotionTemplate& motion, int frame, int length, int strike) {
  std::vector<std::pair<double, const TemplateKey*>> placed;
  for (const TemplateKey& key : motion.keys) {
    // Fraction 0 falls on frame 1 and fraction 1 on the last frame: with length 21, 0.5 gives 1 +
    // 0.5 * 20 = 11. A key at -4 from a strike on frame 12 stands at 8.
    const double at = key.at ? 1 + *key.at * (length - 1) : static_cast<double>(strike + *key.fromStrike);
    // A wind-up or follow-through that does not fit the motion is cut: pressed onto frame 1 or the last frame it
    // would take the place of the motion's own first or last pose.
    if (!key.at && (at < 1 || at > length)) continue;
    placed.emplace_back(std::clamp(at, 1.0, static_cast<double>(length)), &key);
  }
  if (placed.empty()) return {};
  // The sort is stable so that keys on the same frame keep the template's order; the last of them
  // is then the one that counts from that frame on.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto next = std::find_if(placed.begin(), placed.end(), [frame](const auto& p) { return p.first > frame; });
  if (next == placed.begin()) return {next->second->pose};
  auto previous = next - 1;
  if (next == placed.end() || next->first - previous->first <= 0) return {previous->second->pose};
  const double t = (frame - previous->first) / (next->first - previous->first);
  FigureFrame mixed;
  // Walks the roles of both keys, because a role named in just one of them must still glide to or
  // from rest. A role in both is worked out twice with the same result.
  for (const auto* key : {previous->second, next->second}) {
    for (const auto& [role, pose] : key->pose) {
      mixed.pose[role] = mix(poseOf(previous->second->pose, role), poseOf(next->second->pose, role), t);
    }
  }
  return mixed;
}

// Needs one entry in `roles` for each layer, in layer order. The result has one entry more than
// the rig has layers: the base at 0, then layer i at i.
std::vector<PartValues> poseInRig(const LayerTable& rig, const BodyPlan& plan, const std::vector<std::string>& roles,
                                  const FigureFrame& frame) {
  const std::size_t count = rig.layers.size();
  struct Placed {
    double x = 0, y = 0, turn = 0;
    bool done = false;
  };
  // Slot 0 is never read, as both passes below treat the base apart.
  std::vector<Placed> world(count + 1);

  // The layer that carries a role for `layer`: its nearest ancestor in the rig with that role, else the first layer
  // that has it. Templates pose in the plan's chain, whichever way this rig happens to nest.
  auto carrier = [&](PartIndex layer, std::string_view role) -> PartIndex {
    for (PartIndex up = rig.layer(layer).pGroup; up != kBase; up = rig.layer(up).pGroup) {
      if (roles[static_cast<std::size_t>(up - 1)] == role) return up;
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (roles[i] == role && static_cast<PartIndex>(i + 1) != layer) return static_cast<PartIndex>(i + 1);
    }
    return kBase;
  };
  // The layer this one swings with in figure space.
  auto anchor = [&](PartIndex layer) -> PartIndex {
    const BodyRole* role = plan.role(roles[static_cast<std::size_t>(layer - 1)]);
    if (!role) return rig.layer(layer).pGroup;
    // Plan roles that no other layer of this rig carries are passed over: if a hand hangs on a
    // forearm and that on an arm, a rig without a forearm layer swings the hand with the arm.
    for (const BodyRole* up = plan.role(role->parent); up; up = plan.role(up->parent)) {
      if (PartIndex found = carrier(layer, up->name); found != kBase) return found;
    }
    return kBase;
  };

  // Places the anchor before the layer itself, since a layer may be numbered below the one it
  // swings with. `done` also keeps a layer from being placed twice.
  std::function<void(PartIndex, std::size_t)> place = [&](PartIndex layer, std::size_t depth) {
    Placed& at = world[static_cast<std::size_t>(layer)];
    if (at.done) return;
    at.done = true;  // Set first, so that a plan and a rig that disagree cannot recurse for ever.
    const Layer& own = rig.layer(layer);
    const RolePose& pose = poseOf(frame.pose, roles[static_cast<std::size_t>(layer - 1)]);
    const PartIndex up = depth < count ? anchor(layer) : kBase;
    double x = own.pivotX, y = own.pivotY, turn = 0;
    if (up != kBase) {
      place(up, depth + 1);
      const Placed& parent = world[static_cast<std::size_t>(up)];
      const Layer& anchorLayer = rig.layer(up);
      const double dx = own.pivotX - anchorLayer.pivotX, dy = own.pivotY - anchorLayer.pivotY;
      const double c = std::cos(parent.turn * kDegree), s = std::sin(parent.turn * kDegree);
      // The rest offset between the two pivots is swung by the anchor's whole turn: an offset of
      // (10, 0) under a turn of 90 degrees becomes (0, 10).
      x = parent.x + dx * c - dy * s;
      y = parent.y + dx * s + dy * c;
      turn = parent.turn;
    }
    // The pose's own move is added after the swing, so it runs along the figure's axes however far
    // the anchor has turned. The summed turn is what layers anchored here inherit.
    at.x = x + pose.dx;
    at.y = y + pose.dy;
    at.turn = turn + pose.rotation;
  };
  for (std::size_t i = 1; i <= count; ++i) place(static_cast<PartIndex>(i), 0);

  std::vector<PartValues> values(count + 1);
  const RolePose& base = poseOf(frame.pose, "base");
  auto fill = [](PartValues& v, double x, double y, double rotation, const RolePose& pose) {
    v.set(Field::x, x);
    v.set(Field::y, y);
    v.set(Field::rotation, rotation);
    v.set(Field::xScale, pose.xScale);
    v.set(Field::yScale, pose.yScale);
    v.set(Field::alpha, pose.alpha);
  };
  // The base's pose goes here alone and is left out of the layers' places; adding it there too
  // would move the figure twice.
  fill(values[0], base.dx, base.dy, base.rotation, base);
  for (std::size_t i = 1; i <= count; ++i) {
    const Layer& own = rig.layers[i - 1];
    const Placed& at = world[i];
    double x = at.x, y = at.y, rotation = at.turn;
    if (own.pGroup != kBase) {
      const Placed& parent = world[static_cast<std::size_t>(own.pGroup)];
      // Undoes the rig parent's turn, which may not be the anchor used above. With the parent at
      // (10, 0) turned by 90 degrees, a layer at (10, 5) has the offset (0, 5) and gets the local
      // place (5, 0).
      const double c = std::cos(-parent.turn * kDegree), s = std::sin(-parent.turn * kDegree);
      const double dx = at.x - parent.x, dy = at.y - parent.y;
      x = dx * c - dy * s;
      y = dx * s + dy * c;
      rotation = at.turn - parent.turn;
    }
    // A layer at rest keeps its rest place bit for bit, so that a still template does not drift a rig by rounding.
    auto snap = [](double v, double rest) { return std::abs(v - rest) < 1e-9 ? rest : v; };
    fill(values[i], snap(x, own.restX), snap(y, own.restY), snap(rotation, 0), poseOf(frame.pose, roles[i - 1]));
  }
  return values;
}

}  // namespace hm
