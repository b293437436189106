// The shared material from which character sheets are expanded: body plans (the roles of a figure, how they hang
// together in figure space, and where they rest by default) and motion templates (poses of those roles over a
// motion's course, with the strike on the judge frame). Read from data/chara/plans/ and data/chara/motions/.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "motion/model/chara_tables.h"

namespace hm {

struct BodyRole {
  std::string name;
  std::string parent;  // Empty: hangs on the base.
  double pivotX = 0, pivotY = 0, imageX = 0, imageY = 0;
};

struct BodyPlan {
  std::string name;
  std::vector<BodyRole> roles;
  const BodyRole* role(std::string_view name) const;
};

// What a template does to one role at one moment: turns in degrees about the role's pivot (carried down the plan's
// chain), moves in figure space, and scales or fades the role's own layers. "base" moves the whole figure.
struct RolePose {
  double rotation = 0, dx = 0, dy = 0, xScale = 1, yScale = 1, alpha = 1;
};

struct TemplateKey {
  // Where the key stands: a fraction of the motion's course, or frames from the sheet's strike frame.
  std::optional<double> at;
  std::optional<int> fromStrike;
  std::map<std::string, RolePose, std::less<>> pose;
};

struct MotionTemplate {
  std::string name;
  bool loop = false;
  std::vector<TemplateKey> keys;
};

class AuthoringKit {
 public:
  explicit AuthoringKit(std::string charaFolder) : folder_(std::move(charaFolder)) {}

  Result<const BodyPlan*> plan(const std::string& name);
  Result<const MotionTemplate*> motionTemplate(const std::string& name);

 private:
  std::string folder_;
  std::map<std::string, std::unique_ptr<BodyPlan>> plans_;
  std::map<std::string, std::unique_ptr<MotionTemplate>> templates_;
};

// One posed frame of a template on a rig: the pose in figure space turned into each layer's values in its parent.
// `roles` gives each layer's role (empty: it follows its parent rigidly).
struct FigureFrame {
  std::map<std::string, RolePose, std::less<>> pose;
};
std::vector<PartValues> poseInRig(const LayerTable& rig, const BodyPlan& plan, const std::vector<std::string>& roles,
                                  const FigureFrame& frame);

// The template's pose at a frame of a motion of `length` frames whose strike stands at `strike`.
FigureFrame sampleTemplate(const MotionTemplate& motion, int frame, int length, int strike);

}  // namespace hm
