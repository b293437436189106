// The first two screens of every start: the studio's logo for about two seconds, then the notice lines, which stay
// until the player taps and lead on to server choice.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "core/scene.h"
#include "platform/display.h"

namespace hm {

// Frames the logo stands before it asks for the notice; it asks on the frame after the count passes below zero.
inline constexpr int kLogoFrames = 120;

// The logo picture for a content area: the upright one unless it is wider than high.
std::string_view logoPicture(double width, double height);

// The notice, top to bottom; none is a blank line. The carrier's build shows only its four lines on purchases.
std::vector<std::optional<TextId>> noticeLines(bool carrierBuild);
// The centre of line `index` (from 1) of `count`, so the block stands in the middle in steps of 15.
double noticeLineY(int index, int count);

class LogoScene : public Scene {
 public:
  using Scene::Scene;
  void init(const Post& post) override;
  void play() override;
  void touch(const TouchEvent& event) override;
  void final() override;

 private:
  Node root_;
  int wait_ = kLogoFrames;
};

class NoticeScene : public Scene {
 public:
  using Scene::Scene;
  void init(const Post& post) override;
  void touch(const TouchEvent& event) override;
  void final() override;

 private:
  Node root_;
};

}  // namespace hm
