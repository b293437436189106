/*
 * Moves an effect along its timeline and keeps the list of live sprites matching the frame it
 * lands on. `step` adds the owner's speed to a fractional counter, while `follow` takes the
 * counter from outside; both then go through `play`, which shows the frame and decides whether the
 * effect is over. A shown frame is a key as written or a blend of two, and its objects make,
 * update or erase sprites by id. Flip-books advance inside those updates, not on a timer. Sprites
 * and pictures draw their numbers from the one counter `made_`, so a larger number means made
 * later.
 */
#include "motion/view/effect_playback.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace hm {
namespace {

const EffectFrame* keyFrame(const EffectTimeline& timeline, int frame) {
  for (const EffectFrame& entry : timeline.frames) {
    if (entry.frame == frame) return &entry;
  }
  return nullptr;
}

const EffectSprite* spriteIn(const EffectFrame& frame, int id) {
  for (const EffectSprite& sprite : frame.keyObj) {
    if (sprite.id == id) return &sprite;
  }
  return nullptr;
}

// With both values given, goes linearly from one to the other. With only the next, rises from rest
// if allowed: rest 1, target 2 and t 0.5 give 1.5. With only the previous, holds it.
void mix(std::optional<double>& value, const std::optional<double>& to, double t, double rest, bool riseFromRest) {
  if (value && to) {
    value = *value + (*to - *value) * t;
  } else if (!value && to && riseFromRest) {
    value = rest + (*to - rest) * t;
  }
}

// At most one new image a step, so a speed below a step's length changes it on every step.
void autoPlayAnim(EffectSpriteState& sprite, double speed) {
  sprite.speedCount += masterAnimSpeed * speed;
  // The count must pass the period, not just reach it, and the remainder carries over. With a
  // period of 34 at owner speed 1 it runs 17, 34, 51: the third step turns the page and leaves 17,
  // and then every second step does.
  if (sprite.speedCount <= sprite.speed) return;
  sprite.speedCount -= sprite.speed;
  if (++sprite.frame > sprite.frames) sprite.frame = 1;
  sprite.shown = sprite.frame;
}

}  // namespace

const EffectSpriteState* EffectPlayback::sprite(int id) const {
  for (const EffectSpriteState& sprite : sprites_) {
    if (sprite.id == id) return &sprite;
  }
  return nullptr;
}

EffectSpriteState* EffectPlayback::find(int id) {
  return const_cast<EffectSpriteState*>(static_cast<const EffectPlayback*>(this)->sprite(id));
}

void EffectPlayback::erase(int id) {
  std::erase_if(sprites_, [id](const EffectSpriteState& sprite) { return sprite.id == id; });
}

bool EffectPlayback::step(double ownerSpeed) {
  if (ended_) return false;
  if (frame_ < timeline_->length()) {
    // The fraction is kept apart from the whole frame so that slow owners still progress: at speed
    // 0.5 the counter goes 1, 1.5, 2 and shows frames 1 and 2.
    selectframeOr = selectframeOr.value_or(frame_) + ownerSpeed;
    frame_ = static_cast<int>(std::floor(*selectframeOr));
  }
  return play(ownerSpeed);
}

bool EffectPlayback::follow(double counter, double ownerSpeed) {
  if (ended_) return false;
  if (frame_ < timeline_->length()) {
    selectframeOr = counter;
    frame_ = static_cast<int>(std::floor(counter));
  }
  return play(ownerSpeed);
}

bool EffectPlayback::play(double ownerSpeed) {
  const int last = timeline_->length();
  if (frame_ <= last) show(frame_, ownerSpeed);
  if (frame_ >= last) {
    // Groups that the timeline waits for keep the effect alive until they go.
    const bool waiting =
        std::any_of(timeline_->moveList.begin(), timeline_->moveList.end(), [&](const std::string& key) {
          // A key such as "k3" waits for sprite 3; keys of another form are ignored. This is asked
          // after `show`, so a sprite erased on this frame no longer counts.
          return key.size() > 1 && key[0] == 'k' && sprite(std::atoi(key.c_str() + 1)) != nullptr;
        });
    if (!waiting) {
      ended_ = true;
      sprites_.clear();
    }
  }
  return !ended_;
}

// Needs at least one key, in rising frame order, with the first not after `frame`; otherwise both
// neighbours could be the same key and the division below would be by zero.
EffectFrame EffectPlayback::SkillDataBlend(int frame) const {
  const EffectFrame* previous = &timeline_->frames.front();
  const EffectFrame* next = nullptr;
  for (const EffectFrame& entry : timeline_->frames) {
    if (entry.frame < frame) previous = &entry;
    if (entry.frame > frame && !next) next = &entry;
  }
  EffectFrame made{.frame = frame, .keyObj = previous->keyObj};
  if (!next) return made;
  // For keys at 5 and 10, frame 7 gives t = 0.4, so an x going from 10 to 20 stands at 14.
  const double t = static_cast<double>(frame - previous->frame) / (next->frame - previous->frame);
  // An object that only the next key holds first shows there; one the next key lacks holds still until then.
  for (EffectSprite& sprite : made.keyObj) {
    const EffectSprite* to = spriteIn(*next, sprite.id);
    if (!to) continue;
    mix(sprite.x, to->x, t, 0, true);
    mix(sprite.y, to->y, t, 0, true);
    mix(sprite.rotation, to->rotation, t, 0, true);
    mix(sprite.xScale, to->xScale, t, 1, true);
    mix(sprite.yScale, to->yScale, t, 1, true);
    mix(sprite.HitWidth, to->HitWidth, t, 0, false);
    mix(sprite.HitHeight, to->HitHeight, t, 0, false);
    if (sprite.image && to->image) sprite.image->AnimSpd += (to->image->AnimSpd - sprite.image->AnimSpd) * t;
  }
  return made;
}

void EffectPlayback::show(int frame, double speed) {
  const EffectFrame* key = keyFrame(*timeline_, frame);
  const EffectFrame computed = key ? EffectFrame{} : SkillDataBlend(frame);
  const EffectFrame& entry = key ? *key : computed;
  std::set<int> seen;
  for (const EffectSprite& object : entry.keyObj) {
    seen.insert(object.id);
    EffectSpriteState* existing = find(object.id);
    // Between keys such an object is neither made nor updated, so its flip-book stands still too.
    // Taking its id out of `seen` lets the sweep at the end remove it.
    if (object.movFlag && !key) {
      if (!timeline_->holdsInBetween) seen.erase(object.id);
      continue;
    }
    if (!existing) {
      // Making a sprite can reallocate the list, so `existing` is looked up anew for each object
      // and not used afterwards.
      if (!object.delFlag) SkillViewOne(object, speed);
    } else if (object.delFlag) {
      erase(object.id);
    } else {
      update(*existing, object, speed);
    }
  }
  std::erase_if(sprites_, [&](const EffectSpriteState& sprite) { return !seen.contains(sprite.id); });
}

void EffectPlayback::SkillViewOne(const EffectSprite& key, double speed) {
  // Keeps ids unique and puts the new sprite last, which is on top.
  erase(key.id);
  EffectSpriteState& sprite = sprites_.emplace_back();
  sprite.id = key.id;
  sprite.made = ++made_;
  sprite.x = key.x.value_or(0);
  sprite.y = key.y.value_or(0);
  sprite.xScale = key.xScale.value_or(1);
  sprite.yScale = key.yScale.value_or(1);
  sprite.rotation = key.rotation.value_or(0);
  if (!key.image) return;
  if (key.image->AnimMin != key.image->AnimMax) {
    AutoAnimStart(sprite, *key.image, speed);
  } else {
    makeStill(sprite, *key.image);
  }
}

void EffectPlayback::update(EffectSpriteState& sprite, const EffectSprite& key, double speed) {
  if (key.x) sprite.x = *key.x;
  if (key.y) sprite.y = *key.y;
  if (key.xScale) sprite.xScale = *key.xScale;
  if (key.yScale) sprite.yScale = *key.yScale;
  if (key.rotation) sprite.rotation = *key.rotation;
  // Without an image in the key the picture stays as it is, and a running flip-book does not
  // advance on this frame.
  if (!key.image) return;
  const EffectImage& image = *key.image;
  const bool flipBook = image.AnimMin != image.AnimMax;
  if (sprite.look != EffectSpriteState::Look::flipBook) {
    if (flipBook) AutoAnimStart(sprite, image, speed);
  } else {
    autoPlayAnim(sprite, speed);
  }
  if (!flipBook) {
    makeStill(sprite, image);
  } else if (image.AnimMin != sprite.image.AnimMin || image.AnimMax != sprite.image.AnimMax) {
    AutoAnimStart(sprite, image, speed);
  } else if (image.AnimSpd != sprite.image.AnimSpd) {
    // The recorded speed stays that of the making, so the book follows every frame that differs from it.
    sprite.speed = image.AnimSpd;
  }
}

void EffectPlayback::AutoAnimStart(EffectSpriteState& sprite, const EffectImage& image, double speed) {
  sprite.look = EffectSpriteState::Look::flipBook;
  sprite.image = image;
  sprite.pictureMade = ++made_;
  sprite.speed = image.AnimSpd;
  sprite.speedCount = 0;
  sprite.frame = 0;
  // The range may run either way: 3 to 8 and 8 to 3 both give six images.
  sprite.frames = std::abs(image.AnimMax - image.AnimMin) + 1;
  sprite.shown = 1;
  // Made and advanced once in the same step: the first image lasts two periods.
  autoPlayAnim(sprite, speed);
}

void EffectPlayback::makeStill(EffectSpriteState& sprite, const EffectImage& image) {
  sprite.look = EffectSpriteState::Look::still;
  sprite.image = image;
  sprite.pictureMade = ++made_;
}

}  // namespace hm
