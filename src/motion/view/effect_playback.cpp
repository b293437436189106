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
  for (const EffectSprite& sprite : frame.sprites) {
    if (sprite.id == id) return &sprite;
  }
  return nullptr;
}

void mix(std::optional<double>& value, const std::optional<double>& to, double t, double rest, bool riseFromRest) {
  if (value && to) {
    value = *value + (*to - *value) * t;
  } else if (!value && to && riseFromRest) {
    value = rest + (*to - rest) * t;
  }
}

// At most one new image a step, so a speed below a step's length changes it on every step.
void advance(EffectSpriteState& sprite, double speed) {
  sprite.speedCount += kEffectStepMs * speed;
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
    counter_ = counter_.value_or(frame_) + ownerSpeed;
    frame_ = static_cast<int>(std::floor(*counter_));
  }
  return play(ownerSpeed);
}

bool EffectPlayback::follow(double counter, double ownerSpeed) {
  if (ended_) return false;
  if (frame_ < timeline_->length()) {
    counter_ = counter;
    frame_ = static_cast<int>(std::floor(counter));
  }
  return play(ownerSpeed);
}

bool EffectPlayback::play(double ownerSpeed) {
  const int last = timeline_->length();
  if (frame_ <= last) show(frame_, ownerSpeed);
  if (frame_ >= last) {
    // Groups that the timeline waits for keep the effect alive until they go.
    const bool waiting = std::any_of(timeline_->waitFor.begin(), timeline_->waitFor.end(), [&](const std::string& key) {
      return key.size() > 1 && key[0] == 'k' && sprite(std::atoi(key.c_str() + 1)) != nullptr;
    });
    if (!waiting) {
      ended_ = true;
      sprites_.clear();
    }
  }
  return !ended_;
}

EffectFrame EffectPlayback::between(int frame) const {
  const EffectFrame* previous = &timeline_->frames.front();
  const EffectFrame* next = nullptr;
  for (const EffectFrame& entry : timeline_->frames) {
    if (entry.frame < frame) previous = &entry;
    if (entry.frame > frame && !next) next = &entry;
  }
  EffectFrame made{.frame = frame, .sprites = previous->sprites};
  if (!next) return made;
  const double t = static_cast<double>(frame - previous->frame) / (next->frame - previous->frame);
  // An object that only the next key holds first shows there; one the next key lacks holds still until then.
  for (EffectSprite& sprite : made.sprites) {
    const EffectSprite* to = spriteIn(*next, sprite.id);
    if (!to) continue;
    mix(sprite.x, to->x, t, 0, true);
    mix(sprite.y, to->y, t, 0, true);
    mix(sprite.rotation, to->rotation, t, 0, true);
    mix(sprite.xScale, to->xScale, t, 1, true);
    mix(sprite.yScale, to->yScale, t, 1, true);
    mix(sprite.hitWidth, to->hitWidth, t, 0, false);
    mix(sprite.hitHeight, to->hitHeight, t, 0, false);
    if (sprite.image && to->image) sprite.image->spd += (to->image->spd - sprite.image->spd) * t;
  }
  return made;
}

void EffectPlayback::show(int frame, double speed) {
  const EffectFrame* key = keyFrame(*timeline_, frame);
  const EffectFrame computed = key ? EffectFrame{} : between(frame);
  const EffectFrame& entry = key ? *key : computed;
  std::set<int> seen;
  for (const EffectSprite& object : entry.sprites) {
    seen.insert(object.id);
    EffectSpriteState* existing = find(object.id);
    if (object.keysOnly && !key) {
      if (!timeline_->holdsInBetween) seen.erase(object.id);
      continue;
    }
    if (!existing) {
      if (!object.remove) make(object, speed);
    } else if (object.remove) {
      erase(object.id);
    } else {
      update(*existing, object, speed);
    }
  }
  std::erase_if(sprites_, [&](const EffectSpriteState& sprite) { return !seen.contains(sprite.id); });
}

void EffectPlayback::make(const EffectSprite& key, double speed) {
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
  if (key.image->min != key.image->max) {
    startFlipBook(sprite, *key.image, speed);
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
  if (!key.image) return;
  const EffectImage& image = *key.image;
  const bool flipBook = image.min != image.max;
  if (sprite.look != EffectSpriteState::Look::flipBook) {
    if (flipBook) startFlipBook(sprite, image, speed);
  } else {
    advance(sprite, speed);
  }
  if (!flipBook) {
    makeStill(sprite, image);
  } else if (image.min != sprite.image.min || image.max != sprite.image.max) {
    startFlipBook(sprite, image, speed);
  } else if (image.spd != sprite.image.spd) {
    // The recorded speed stays that of the making, so the book follows every frame that differs from it.
    sprite.speed = image.spd;
  }
}

void EffectPlayback::startFlipBook(EffectSpriteState& sprite, const EffectImage& image, double speed) {
  sprite.look = EffectSpriteState::Look::flipBook;
  sprite.image = image;
  sprite.pictureMade = ++made_;
  sprite.speed = image.spd;
  sprite.speedCount = 0;
  sprite.frame = 0;
  sprite.frames = std::abs(image.max - image.min) + 1;
  sprite.shown = 1;
  // Made and advanced once in the same step: the first image lasts two periods.
  advance(sprite, speed);
}

void EffectPlayback::makeStill(EffectSpriteState& sprite, const EffectImage& image) {
  sprite.look = EffectSpriteState::Look::still;
  sprite.image = image;
  sprite.pictureMade = ++made_;
}

}  // namespace hm
