// A skill effect as data: for each motion a timeline of sprites keyed by the owner's motion frames, and the image
// folder they are drawn from. The view plays them; the loader only reads and checks them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// The flip-book of a sprite: images stem, stem1 ... from min to max (backwards when max < min), spd host ms each.
struct EffectImage {
  std::string baseImg;  // "../<folder>/<stem>" borrows from another character's folder.
  int AnimMin = 0;
  int AnimMax = 0;
  double AnimSpd = 0;

  bool operator==(const EffectImage&) const = default;
};

// One sprite at one key frame. Fields left empty keep the sprite's value (0, or scale 1, when it is new).
struct EffectSprite {
  int id = 1;
  std::string label;
  std::optional<EffectImage> image;
  std::optional<double> x, y, xScale, yScale, rotation;
  std::optional<double> HitWidth, HitHeight;
  bool delFlag = false;  // Removed at this frame, and not made while the flag stays.
  bool movFlag = false;  // Exists only on key frames unless the timeline holds in-betweens.
};

struct EffectFrame {
  int frame = 1;
  std::vector<EffectSprite> keyObj;  // Ascending id.
};

struct EffectTimeline {
  std::vector<EffectFrame> frames;    // Ascending; frames.front() is frame 1, frames.back() ends the timeline.
  int idMax = 1;                      // Above every sprite id.
  bool hasPlayFlags = false;          // The timeline carries `Anim`.
  std::vector<std::string> moveList;  // Sprite groups ("k<id>") that keep the effect alive while they exist.
  bool holdsInBetween = false;        // `isPlay`: keys-only sprites stay between keys.

  int length() const { return frames.back().frame; }
  bool empty() const;  // Frame 1 alone with no sprite: ends on its first step.
};

struct EffectSet {
  std::string folder;                                            // "image/<Folder>/", with the final slash.
  std::vector<std::string> images;                               // Every stem the folder lists, shown or not.
  std::map<std::string, EffectTimeline, std::less<>> timelines;  // By motion.

  // Nothing for a motion without a timeline: such an effect spawns nothing.
  const EffectTimeline* timeline(std::string_view motion) const;
};

}  // namespace hm
