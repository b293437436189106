// A frame animation: one picture per frame, exactly one shown. Frames count from 1. A frame that cannot be loaded
// shows the frame before it (the white stand-in for the first), so an animation has as many frames as paths.
//
// The handle is cheap to copy; copies share one animation. Stepping ends with the animation's object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace hm {

struct Toolkit;

struct AnimPlay {
  std::optional<int> startFrame;
  std::optional<int> endFrame;
  std::optional<int> loop;  // passes; 0 for ever
  std::optional<bool> remove;
};

// A rectangle by its top-left corner, which a dragged animation's position keeps within.
struct DragBounds {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct AnimDrag {
  bool limitX = false;     // x stays
  bool limitY = false;     // y stays
  bool transpose = false;  // the finger's vertical travel moves it sideways and its sideways travel up and down
  std::optional<DragBounds> bounds;
  std::function<void(const TouchEvent&)> onPress;
  std::function<void(const TouchEvent&)> onDrag;
  std::function<void(const TouchEvent&)> onRelease;
};

class FrameAnimation {
 public:
  FrameAnimation() = default;

  Node node() const;
  int currentFrame() const;
  int totalFrames() const;

  void stop();
  // A number from 1 to totalFrames, or a label set by setLabels; an unknown label changes nothing.
  void stopAtFrame(int frame);
  void stopAtFrame(const std::string& label);
  void nextFrame();
  void previousFrame();
  // Steps once a frame; without options, after a play that had them, that play's settings stay.
  void play(std::optional<AnimPlay> options = std::nullopt);
  void reverse(std::optional<AnimPlay> options = std::nullopt);
  // Shows the frame, then steps forwards from it with the settings of the last play.
  void playAtFrame(int frame);
  void setLabels(const std::map<std::string, int>& labels);
  // The animation follows touches on itself and consumes them; nothing ends the dragging and forgets its bounds.
  void setDrag(std::optional<AnimDrag> drag);

 private:
  friend FrameAnimation newAnim(Toolkit& kit, const std::vector<std::string>& paths);
  struct State;
  void step();
  void begin(bool forwards, std::optional<AnimPlay> options);
  std::shared_ptr<State> state_;
};

// Reads the paths up to the first empty one.
FrameAnimation newAnim(Toolkit& kit, const std::vector<std::string>& paths);

}  // namespace hm
