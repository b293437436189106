// A skill effect on screen: the sprites and flip-books of one effect set's timeline, drawn beside the unit that
// plays the motion, from the playback's state after each of its steps. An effect whose owner is gone deletes itself.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/frame_animation.h"
#include "motion/model/chara_pictures.h"
#include "motion/model/chara_tables.h"
#include "motion/view/effect_playback.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

// Where an effect stands: the owner's position at the moment it is made, half the owner's scale, mirrored with its
// facing. The effect never moves after that.
struct EffectPlacement {
  double x = 0, y = 0;
  double xScale = 0.5, yScale = 0.5;
};

class EffectObject {
 public:
  // `folder` is the set's "image/<Folder>/"; pictures are read from the same folder of the downloads.
  EffectObject(Toolkit& kit, Node layer, const EffectSet& set, const EffectTimeline& timeline, Node owner,
               EffectPlacement placement, double imageSize = 0.7);
  ~EffectObject();
  EffectObject(const EffectObject&) = delete;
  EffectObject& operator=(const EffectObject&) = delete;

  // One motion frame of the owner at its animation speed. False once the effect has ended or its owner has gone;
  // the effect's pictures are gone then too.
  bool SkillPlayAnim(double ownerSpeed);
  // The step of an effect whose frame counter another clock keeps (see EffectPlayback::follow).
  bool follow(double counter, double ownerSpeed);
  bool ended() const { return !root_.live(); }
  const EffectPlayback& playback() const { return playback_; }
  Node node() const { return root_; }
  // The sprite group of an object id, for tests and the contact sheet.
  Node sprite(int id) const;

 private:
  struct Drawn {
    Node group;
    long made = 0;
    long pictureMade = 0;
    FrameAnimation animation;
  };
  bool drawAfter(bool playing);
  void draw();
  void makePicture(Drawn& drawn, const EffectSpriteState& sprite);
  std::string picture(const std::string& stem, int number) const;

  Toolkit& kit_;
  EffectPlayback playback_;
  std::string folder_;
  Node owner_;
  Node root_;
  Node objects_;
  double imageSize_;
  std::map<int, Drawn> drawn_;
};

// The effects a motion starts: one per set that the character's list names for it and whose timeline covers the
// motion. A set without such a timeline starts nothing.
std::vector<std::unique_ptr<EffectObject>> spawnEffects(Toolkit& kit, Node layer, const CharaTables& tables,
                                                        std::string_view motion, Node owner, EffectPlacement placement);

}  // namespace hm
