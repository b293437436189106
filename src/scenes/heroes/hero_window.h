// The hero window over the list: the portrait card with the full illustration, the name with its quality's plus, the
// skill icons, the three tabs and the arrows to the other owned heroes; and its equipment tab: the six slots of the
// hero's quality, the quality up with its prompt and animation, the animated hero, level, power and experience,
// the star gauge with the rank-up quest, and the tab's hints.
#pragma once

#include <array>
#include <memory>

#include "panels/hero_preview.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

class HeroWindow {
 public:
  explicit HeroWindow(HeroContext& context);
  ~HeroWindow();
  HeroWindow(const HeroWindow&) = delete;
  HeroWindow& operator=(const HeroWindow&) = delete;

  // In the scene's init, before the list.
  void setUpPreview();
  // One pass of the preview's loop; the scene runs it every frame while the equipment tab shows.
  void stepPreview();
  void close();

  void makeWindow(int index);
  void setTopView(ViewType type, int index);
  void makeEquipView(int index);

  // For tests and the driver.
  int index() const { return index_; }
  PreviewUnit& preview() { return *motionPreview_; }

 private:
  void drawTabs();
  void drawArrows();
  void showIllustration(const HeroRecord& hero);
  void drawSlots(const HeroRecord& hero, std::array<SlotState, kSlotCount>& states, int& lastEquipSlot);
  void drawQualityUpButton(const HeroRecord& hero, bool ready);
  void drawPanel(const HeroRecord& hero);
  void drawStars(const HeroRecord& hero);
  void sparkles(Node around, double width, double height);
  void qualityUpPrompt(const HeroRecord& hero);
  void askQualityUp(int heroNo);
  void qualityUpShown(int heroNo, std::int64_t before, std::int64_t after, const std::string& kind,
                      const QualityUp& reply);
  void flySlots(int heroNo, std::int64_t before, std::int64_t after, std::string kind, QualityUp reply, int slot);
  void burst(int heroNo, std::int64_t before, std::int64_t after, std::string kind, QualityUp reply);
  void rankUpCheck(int heroNo);
  void equipHints(const HeroRecord& hero, bool ready, int lastEquipSlot);

  HeroContext& c_;
  std::unique_ptr<PreviewUnit> motionPreview_;
  int index_ = 0;
  int ownedCount_ = 0;
  std::array<Node, kSlotCount> slotThumbs_;
  Node qualityButton_;
  Node skillTab_;
  Node mainGroup_;
  Node flightCover_;
};

}  // namespace hm
