// `mode_hero`: every hero of the game in one list, the owned ones first with their level, stars, quality and the
// state of their six slots, then those not owned with the soul stones gathered. Four tabs filter by battle line, a
// button leads to the dragon souls, hints walk a new player to the first hero, and a tap on an owned hero opens its
// window; on one not owned it summons the hero or shows where its stones are found.
#pragma once

#include <map>
#include <memory>

#include "core/scene.h"
#include "core/ui/push.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "scenes/heroes/ability_view.h"
#include "scenes/heroes/hero_context.h"
#include "scenes/heroes/hero_window.h"
#include "scenes/heroes/item_popup.h"

namespace hm {

struct HeroDevelopment;

class HeroScene : public Scene {
 public:
  explicit HeroScene(Game& game);
  ~HeroScene() override;

  void init(const Post& post) override;
  void play() override;
  void touch(const TouchEvent& event) override;
  void final() override;

  // For tests and the driver.
  const HeroContext& context() const { return context_; }
  HeroWindow& window() { return window_; }

 private:
  void makeLayers();
  void drawSortTabs();
  void buttonColorFunc();
  void drawSoulButton();
  void updateCharaData();
  void sortList(SortTab tab);
  void makeHeroList(double scrollY);
  void drawOwnedCell(Node content, const HeroRecord& hero, double y);
  void drawUnownedCell(Node content, const HeroRecord& hero, double y);
  void scrollPosFunc();
  void listHints();

  HeroContext context_;
  TutorialSpot spot_;
  HeroWindow window_;
  ItemPopup itemPopup_;
  AbilityView ability_;
  std::unique_ptr<HeroDevelopment> develop_;
  std::vector<PushButton> sortButtons_;
  std::vector<Node> sortLabels_;
  Node soulButton_;
  ScrollView scroll_;
  Node firstCell_;
  std::map<int, std::int64_t> held_;  // the items held, as the list was last drawn
  TweenId scrollPosTr_;
};

}  // namespace hm
