// mode_dscomp: a dragon soul chosen as the base takes pieces of other held souls of its use, one unit at a time, for
// gold; the gauge previews the level it would reach. The server compounds, and the souls' table is then reloaded.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene.h"
#include "core/ui/announcement.h"
#include "core/ui/popup.h"
#include "scenes/heroes/material_picker.h"
#include "scenes/heroes/soul_list_rules.h"

namespace hm {

class RuleHelp;

class CompoundScene : public Scene {
 public:
  explicit CompoundScene(Game& game);
  ~CompoundScene() override;
  void init(const Post& post) override;
  void final() override;

  // What the screen stands on, for tests.
  std::optional<int> base() const;
  const UseList& chosen() const { return picker_.use(); }

 private:
  struct Layers {
    Node root, bg, panel, ticker, filters, list, gauge, price, fly, confirm;
  };

  void drawBackground();
  void readSouls();
  std::optional<SoulNaming> masterOf(int no, int level);
  void drawBasePanel();
  void drawTicker();
  void drawFilters(bool allDisabled);
  void drawBaseList(int filter);
  void chooseBase(const SoulListEntry& entry);
  void dropBase();
  void drawMaterials();
  void drawGauge(double before, double after);
  void drawPrice();
  void confirmCompound();
  void compound(Popup popup);

  Layers layers_;
  std::unique_ptr<RuleHelp> help_;
  LevelGaugePreview gauge_;
  MaterialPicker picker_;
  double point_ = 0;
  int filter_ = 0;
  std::vector<HeldSoul> held_;
  std::optional<SoulListEntry> baseSoul_;
  bool reloading_ = false;
};

}  // namespace hm
