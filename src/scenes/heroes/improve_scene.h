// mode_eqimp: one equipment slot of an owned hero raised a level or more, by material items chosen one unit at a time
// and paid in gold, or by the slot's gem price. The player picks a hero, then a slot whose item is above the lowest
// colour; the gauge previews the level the chosen units reach. The server improves, and the screen then writes the
// slot's level and exp and the hero's power, takes the spent items out, and shows the same slot again.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ids.h"
#include "core/scene.h"
#include "core/ui/popup.h"
#include "scenes/heroes/improve_rules.h"
#include "scenes/heroes/item_requests.h"
#include "scenes/heroes/material_picker.h"

namespace hm {

class RuleHelp;

class ImproveScene : public Scene {
 public:
  explicit ImproveScene(Game& game);
  ~ImproveScene() override;
  void init(const Post& post) override;
  void touch(const TouchEvent& event) override;
  void final() override;

  // What the screen stands on, for tests.
  int hero() const { return hero_; }
  std::optional<int> slot() const { return slot_; }
  const UseList& chosen() const { return picker_.use(); }
  bool gaugeAtMax() const { return gauge_.max(); }

 private:
  struct Layers {
    Node root, bg, frame, change, slots, nav, detail, gauge, buttons, list, fly, confirm;
  };

  void drawBackground();
  void drawFrame();
  void showHeroList();
  void showNav(TextId text);
  void chooseHero(int heroNo);
  void loadHero();
  void dropHero();
  void drawSlots();
  void chooseSlot(int slot);
  void showSlot();
  const SlotEntry& chosenSlot() const;
  void drawPrompt(TextId lines);
  void drawDetail();
  void drawMaterials();
  void drawButtons();
  void pressImprove(std::int64_t price);
  void confirmGems();
  void improve(bool withGems, Popup popup);

  Layers layers_;
  std::unique_ptr<RuleHelp> help_;
  LevelGaugePreview gauge_;
  MaterialPicker picker_;
  int hero_ = 0;
  std::optional<int> slot_;  // 1 to 6
  std::optional<ChoiceReply> choice_;
  std::vector<MaterialFacts> materials_;
};

}  // namespace hm
