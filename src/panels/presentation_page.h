// One hero's page of the presentation: the backdrop rises, sparkles and a glow come up round a spinning emblem, the
// illustration shows in its rich frame, then gives way to the hero walking on the spot under its banner and name,
// and last the caption. Every timer and tween of the page ends with it.
#pragma once

#include <functional>
#include <memory>

#include "motion/view/rig_actor.h"
#include "panels/staging.h"
#include "platform/lifetime.h"

namespace hm {

class CharaLibrary;

class PresentationPage {
 public:
  struct Parts {
    Toolkit& kit;
    // Where the page stands, above the presentation's cover.
    Node layer;
    CharaLibrary& cast;
    HeroNames names;
  };

  // `onTap` hears every tap on the page, ready or not; the page swallows every touch.
  PresentationPage(Parts parts, const StagingEntry& entry, std::function<void()> onTap);
  ~PresentationPage();
  PresentationPage(const PresentationPage&) = delete;
  PresentationPage& operator=(const PresentationPage&) = delete;

  // Once the caption is drawn; a closing page is no longer ready.
  bool ready() const { return ready_; }
  // Fades out, then removes its objects and calls back.
  void close(std::function<void()> onClosed);

  Node group() const { return group_; }
  // The walking figure, when the hero has one; for tests.
  RigActor* actor() { return actor_.get(); }

 private:
  void riseBackdrop();
  void turnInEmblem();
  void showPortrait(Node emblem);
  void showInfo();
  void growInfo();
  void showCaption();
  void buildRig(Node holder);
  Node namedText(std::string_view text, double y, double size);

  Toolkit& kit_;
  CharaLibrary& cast_;
  StagingEntry entry_;
  HeroNames names_;
  Lifetime lifetime_;
  Node group_;
  Node catcher_;  // over the page, so no picture of it stands between a tap and the page
  Node portrait_;
  Node info_;
  std::unique_ptr<RigActor> actor_;
  bool ready_ = false;
};

}  // namespace hm
