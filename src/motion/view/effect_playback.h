// A skill effect's course as plain data: which timeline frame shows, which sprites stand where, and where each
// sprite's flip-book is. No display: the drawing (skill_effect.h) reads it after each step, and the battle can own
// it beside its units later, since sizes and lifetimes may change an outcome.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "motion/model/effect_tables.h"

namespace hm {

// Host milliseconds per step at animation speed 1: a flip-book's counter grows by this times the owner's speed.
inline constexpr double masterAnimSpeed = 17;

struct EffectSpriteState {
  enum class Look { none, flipBook, still };

  int id = 1;
  double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
  // Grows whenever the sprite is made anew (it then goes on top), and whenever its picture is.
  long made = 0;
  long pictureMade = 0;
  Look look = Look::none;
  EffectImage image;  // What the picture was made from: stem, first and last number, speed.
  // The flip-book's counter: images shown count from 1, `frame` is 0 until the first change.
  double speed = 0;
  double speedCount = 0;
  int frame = 0;
  int frames = 1;
  int shown = 1;
};

class EffectPlayback {
 public:
  explicit EffectPlayback(const EffectTimeline& timeline) : timeline_(&timeline) {}

  // One motion frame of the owner at its animation speed. False once the effect has ended.
  bool step(double ownerSpeed);
  // The same step where another clock keeps the frame counter (the fight's own record of the effect): the frame
  // shown is the one `counter` stands on, and flip-books advance at `ownerSpeed`.
  bool follow(double counter, double ownerSpeed);
  bool ended() const { return ended_; }
  // The timeline frame shown last; 1 before the first step.
  int frame() const { return frame_; }
  const std::vector<EffectSpriteState>& sprites() const { return sprites_; }
  const EffectSpriteState* sprite(int id) const;

 private:
  bool play(double ownerSpeed);
  void show(int frame, double speed);
  EffectFrame SkillDataBlend(int frame) const;
  void SkillViewOne(const EffectSprite& key, double speed);
  void update(EffectSpriteState& sprite, const EffectSprite& key, double speed);
  void AutoAnimStart(EffectSpriteState& sprite, const EffectImage& image, double speed);
  void makeStill(EffectSpriteState& sprite, const EffectImage& image);
  EffectSpriteState* find(int id);
  void erase(int id);

  const EffectTimeline* timeline_;
  int frame_ = 1;
  std::optional<double> selectframeOr;      // The fraction behind `frame_`.
  std::vector<EffectSpriteState> sprites_;  // In the order made, the last on top.
  long made_ = 0;
  bool ended_ = false;
};

}  // namespace hm
