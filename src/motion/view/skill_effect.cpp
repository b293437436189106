/*
 * Keeps a tree of display nodes in step with an effect's playback. The constructor only builds
 * empty groups and draws nothing; each later SkillPlayAnim or follow advances the playback and
 * passes the outcome to drawAfter, which either redraws from the playback's sprites or takes the
 * effect down for good. Whether root_ is live is the sole record of having ended. spawnEffects
 * builds the objects for a motion and leaves their stepping to its caller.
 */
#include "motion/view/skill_effect.h"
#include "core/ui/toolkit_base.h"

namespace hm {

// The placement sits on root_ alone, so sprites keep the timeline's own coordinates: with xScale
// 0.5, a sprite at x 40 stands 20 from placement.x, and a negative xScale mirrors the whole
// effect.
EffectObject::EffectObject(Toolkit& kit, Node layer, const EffectSet& set, const EffectTimeline& timeline, Node owner,
                           EffectPlacement placement, double imageSize)
    : kit_(kit), playback_(timeline), owner_(owner), imageSize_(imageSize) {
  folder_ = effectDownloadFolder(set);
  root_ = kit.display.group();
  layer.insert(root_);
  root_.at(placement.x, placement.y).scale(placement.xScale, placement.yScale);
  objects_ = kit.display.group();
  root_.insert(objects_);
}

EffectObject::~EffectObject() { root_.remove(); }

Node EffectObject::sprite(int id) const {
  auto found = drawn_.find(id);
  return found == drawn_.end() ? Node() : found->second.group;
}

bool EffectObject::SkillPlayAnim(double ownerSpeed) {
  // Once the root is gone, every further call ends here and the playback is not stepped again. In
  // the next line a dead owner likewise ends the effect without a step.
  if (!root_.live()) return false;
  return drawAfter(owner_.live() && playback_.step(ownerSpeed));
}

bool EffectObject::follow(double counter, double ownerSpeed) {
  if (!root_.live()) return false;
  return drawAfter(owner_.live() && playback_.follow(counter, ownerSpeed));
}

bool EffectObject::drawAfter(bool playing) {
  if (!playing) {
    root_.remove();
    drawn_.clear();
    return false;
  }
  draw();
  return true;
}

std::string EffectObject::picture(const std::string& stem, int number) const {
  return effectPicturePath(folder_, stem, number);
}

void EffectObject::draw() {
  // An id can be taken over by a new sprite. Comparing made catches this: the old group goes here
  // and the loop below builds a fresh one under the same id in the same pass.
  std::erase_if(drawn_, [&](auto& entry) {
    const EffectSpriteState* state = playback_.sprite(entry.first);
    if (state && state->made == entry.second.made) return false;
    Node(entry.second.group).remove();
    return true;
  });
  for (const EffectSpriteState& sprite : playback_.sprites()) {
    auto [it, made] = drawn_.try_emplace(sprite.id);
    Drawn& drawn = it->second;
    if (made) {
      drawn.group = kit_.display.group();
      objects_.insert(drawn.group);
      drawn.made = sprite.made;
    }
    drawn.group.at(sprite.x, sprite.y).scale(sprite.xScale, sprite.yScale).rotation(sprite.rotation);
    // Position, scale and rotation are set on every step, but the pictures are rebuilt only when
    // pictureMade changes. This must precede stopAtFrame, which needs the new animation.
    if (drawn.pictureMade != sprite.pictureMade) makePicture(drawn, sprite);
    if (sprite.look == EffectSpriteState::Look::flipBook) drawn.animation.stopAtFrame(sprite.shown);
  }
}

void EffectObject::makePicture(Drawn& drawn, const EffectSpriteState& sprite) {
  drawn.group.allDelete();
  drawn.pictureMade = sprite.pictureMade;
  std::vector<std::string> paths;
  if (sprite.look == EffectSpriteState::Look::flipBook) {
    // Frames may be numbered downwards: AnimMin 3 and AnimMax 1 give 3, 2, 1. The end is tested
    // after the push, so AnimMax is included and equal bounds give one picture.
    const int step = sprite.image.AnimMax < sprite.image.AnimMin ? -1 : 1;
    for (int n = sprite.image.AnimMin;; n += step) {
      paths.push_back(picture(sprite.image.baseImg, n));
      if (n == sprite.image.AnimMax) break;
    }
  } else if (sprite.look == EffectSpriteState::Look::still) {
    paths.push_back(picture(sprite.image.baseImg, sprite.image.AnimMin));
  } else {
    return;
  }
  drawn.animation = newAnim(kit_, paths);
  Node image = drawn.animation.node();
  drawn.group.insert(image);
  // The lower edge rests on the sprite's point. A flip-book's frames are drawn larger than a still of the same file.
  const double scale = sprite.look == EffectSpriteState::Look::flipBook ? 1 / imageSize_ : 1;
  // With imageSize 0.7 a flip-book picture 70 high is drawn 100 high, so its centre goes to -50.
  image.at(0, -image.height() * 0.5 * scale).scale(scale);
}

std::vector<std::unique_ptr<EffectObject>> spawnEffects(Toolkit& kit, Node layer, const CharaTables& tables,
                                                        std::string_view motion, Node owner,
                                                        EffectPlacement placement) {
  std::vector<std::unique_ptr<EffectObject>> made;
  for (const std::string& name : tables.effectData.forMotion(motion)) {
    auto set = tables.effectSets.find(name);
    if (set == tables.effectSets.end()) continue;
    const EffectTimeline* timeline = set->second.timeline(motion);
    if (!timeline) continue;
    made.push_back(std::make_unique<EffectObject>(kit, layer, set->second, *timeline, owner, placement));
  }
  return made;
}

}  // namespace hm
