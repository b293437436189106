/*
 * Plays an animation by showing one picture of a stack and hiding the others, driven by a callback
 * that runs once a frame. newAnim loads the pictures into one group; begin and playAtFrame
 * register the callback, which runs step until stop removes it. The registered callback holds a
 * handle of its own, so a running animation keeps its State even when the callers drop theirs.
 * Both ways of starting stop the old stepper first, as two would double the speed. Dragging works
 * beside all this, through a touch listener that is set once.
 */
#include "core/ui/frame_animation.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"

namespace hm {

struct FrameAnimation::State {
  Toolkit* kit = nullptr;
  Node group;
  std::vector<Node> frames;
  std::map<int, std::string> labels;
  int current = 1;
  int start = 1;
  int end = 1;
  int loopLimit = 0;
  int loopsDone = 0;
  bool removeAtEnd = false;
  // Set by a play with options: later plays without any reuse its settings, until nextFrame() or
  // previousFrame() clears this.
  bool hadOptions = false;
  bool forwards = true;
  std::optional<std::uint64_t> stepper;
  std::optional<AnimDrag> drag;
  bool listening = false;
  Point offset;  // from the animation to the finger, as the touch began

  bool touch(const TouchEvent& event);
};

bool FrameAnimation::State::touch(const TouchEvent& event) {
  // The listener stays after setDrag() with nothing, so without a drag the touch is passed on
  // unconsumed.
  if (!drag) return false;
  const AnimDrag options = *drag;  // a call-back may change the dragging
  const Node parent = group.parent();
  const Point at = parent.fromCanvas({event.x, event.y});
  // Both points are in the parent's coordinates, as the group's position is. This start is where
  // the touch began and hides the member of that name.
  const Point start = parent.fromCanvas({event.xStart, event.yStart});
  switch (event.phase) {
    case TouchPhase::began:
      kit->display.setFocus(group);
      // Keeps the grip: with the animation at x 100 and the finger at 110 the offset is 10, so a
      // finger moved to 150 puts the animation at 140.
      offset = {at.x - group.x(), at.y - group.y()};
      if (options.onPress) options.onPress(event);
      break;
    case TouchPhase::moved:
      if (!options.transpose) {
        double x = options.limitX ? group.x() : at.x - offset.x;
        double y = options.limitY ? group.y() : at.y - offset.y;
        if (options.bounds) {
          const DragBounds& b = *options.bounds;
          // A locked axis is clamped too, so it can still be pulled into the bounds. std::clamp
          // needs a width and height of at least 0.
          x = std::clamp(x, b.left, b.left + b.width);
          y = std::clamp(y, b.top, b.top + b.height);
        }
        group.at(x, y);
      } else {
        // Turned a quarter: measured from the remembered offset, without bounds.
        if (!options.limitX) group.x(offset.x - (start.y - at.y));
        if (!options.limitY) group.y(offset.y + (start.x - at.x));
      }
      if (options.onDrag) options.onDrag(event);
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      kit->display.setFocus({});
      if (options.onRelease) options.onRelease(event);
      break;
  }
  return true;
}

namespace {

void show(std::vector<Node>& frames, int frame) {
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i].visible(static_cast<int>(i) + 1 == frame);
}

}  // namespace

FrameAnimation newAnim(Toolkit& kit, const std::vector<std::string>& paths) {
  FrameAnimation anim;
  anim.state_ = std::make_shared<FrameAnimation::State>();
  auto& state = *anim.state_;
  state.kit = &kit;
  state.group = kit.display.group();
  // Every frame comes from the folder of the first.
  const bool documents = !paths.empty() && contains(paths.front(), "image/document/");
  std::optional<PicturePath> shown;  // the picture of the frame before
  for (const std::string& path : paths) {
    if (path.empty()) break;
    auto picture = picturePath(path);
    if (picture) picture->folder = documents ? Folder::documents : Folder::resource;
    Node frame = picture ? kit.display.image(*picture) : Node();
    if (frame) {
      // Only a loaded picture is remembered, so gaps repeat the last good one: a, missing,
      // missing, b shows a, a, a, b.
      shown = picture;
    } else {
      if (kit.onMissingPicture) kit.onMissingPicture({documents ? Folder::documents : Folder::resource, path});
      frame = shown ? kit.display.image(*shown) : setImage(kit, kWhitePicture);
    }
    state.frames.push_back(frame);
  }
  for (Node& frame : state.frames) state.group.insert(frame.at(0, 0));
  state.end = static_cast<int>(state.frames.size());
  show(state.frames, 1);
  return anim;
}

Node FrameAnimation::node() const { return state_ ? state_->group : Node(); }
int FrameAnimation::currentFrame() const { return state_ ? state_->current : 0; }
int FrameAnimation::totalFrames() const { return state_ ? static_cast<int>(state_->frames.size()) : 0; }

void FrameAnimation::stop() {
  if (!state_ || !state_->stepper) return;
  state_->kit->frames.remove(*state_->stepper);
  state_->stepper.reset();
}

void FrameAnimation::stopAtFrame(int frame) {
  if (!state_ || frame < 1 || frame > totalFrames()) return;
  stop();
  state_->current = frame;
  show(state_->frames, frame);
}

// Labels win over numbers: with "3" set on frame 5 this goes to 5. Only text that matches no label
// is read as a number.
void FrameAnimation::stopAtFrame(const std::string& label) {
  if (!state_) return;
  for (const auto& [frame, name] : state_->labels) {
    if (name == label) return stopAtFrame(frame);
  }
  if (auto number = toInt(label)) stopAtFrame(*number);
}

void FrameAnimation::nextFrame() {
  if (!state_ || totalFrames() == 0) return;
  state_->hadOptions = false;
  // Wraps at the end: of 5 frames, 4 gives 4 % 5 + 1 = 5, and 5 gives 1.
  stopAtFrame(state_->current % totalFrames() + 1);
}

void FrameAnimation::previousFrame() {
  if (!state_ || totalFrames() == 0) return;
  state_->hadOptions = false;
  stopAtFrame(state_->current == 1 ? totalFrames() : state_->current - 1);
}

void FrameAnimation::setLabels(const std::map<std::string, int>& labels) {
  if (!state_) return;
  // Keyed by frame, so a frame has one label and a later one replaces it.
  for (const auto& [label, frame] : labels) state_->labels[frame] = label;
}

void FrameAnimation::setDrag(std::optional<AnimDrag> drag) {
  if (!state_) return;
  state_->drag = std::move(drag);
  if (state_->listening || !state_->drag) return;
  state_->listening = true;
  // Held weakly, because the state holds the group and the group's listener would otherwise hold
  // the state.
  state_->group.onTouch([weak = std::weak_ptr(state_)](const TouchEvent& event) {
    auto self = weak.lock();
    return self && self->touch(event);
  });
}

void FrameAnimation::play(std::optional<AnimPlay> options) { begin(true, options); }
void FrameAnimation::reverse(std::optional<AnimPlay> options) { begin(false, options); }

void FrameAnimation::playAtFrame(int frame) {
  if (!state_ || frame < 1 || frame > totalFrames()) return;
  stopAtFrame(frame);
  // Forwards from here with the last play's start, end and passes: a loop still comes back to its own start.
  auto& s = *state_;
  s.forwards = true;
  s.stepper = s.kit->frames.add([anim = *this]() mutable { anim.step(); });
}

void FrameAnimation::begin(bool forwards, std::optional<AnimPlay> options) {
  if (!state_ || totalFrames() == 0) return;
  stop();
  auto& s = *state_;
  const int total = totalFrames();
  s.forwards = forwards;
  // After play from 2 to 4, a plain play() runs 2 to 4 again. A plain reverse() keeps that start
  // and end too, so of 5 frames it runs 2, 1, 5, 4.
  if (options || !s.hadOptions) {
    s.start = forwards ? 1 : total;
    s.end = forwards ? total : 1;
    s.loopLimit = 0;
    s.removeAtEnd = false;
    s.loopsDone = 0;
    s.hadOptions = options.has_value();
  }
  if (options) {
    const auto inRange = [total](int frame) { return frame >= 1 && frame <= total; };
    // A frame out of range falls back to the direction's own end of the animation; it is not
    // clamped to the nearest frame.
    if (options->startFrame) s.start = inRange(*options->startFrame) ? *options->startFrame : (forwards ? 1 : total);
    if (options->endFrame) s.end = inRange(*options->endFrame) ? *options->endFrame : (forwards ? total : 1);
    if (options->loop) s.loopLimit = std::max(0, *options->loop);
    if (options->remove) s.removeAtEnd = *options->remove;
  }
  s.current = s.start;
  show(s.frames, s.current);
  s.stepper = s.kit->frames.add([anim = *this]() mutable { anim.step(); });
}

void FrameAnimation::step() {
  auto& s = *state_;
  if (!s.group) return stop();
  const int total = totalFrames();
  int next = s.forwards ? s.current + 1 : s.current - 1;
  // Tested before moving, so the end frame stays up for its full turn. Frames 1 to 3 with a loop
  // of 2 show 1, 2, 3, 1, 2, 3 and stop on the 3.
  const bool passedEnd = s.current == s.end;
  if (passedEnd) {
    if (s.loopLimit > 0 && ++s.loopsDone >= s.loopLimit) {
      stop();
      if (s.removeAtEnd) s.group.remove();
      return;
    }
    next = s.start;
  } else if (next > total) {
    // Reached when the range runs across the ends: start 4 and end 2 of 5 frames gives 4, 5, 1, 2.
    next = 1;
  } else if (next < 1) {
    next = total;
  }
  s.current = next;
  show(s.frames, next);
}

}  // namespace hm
