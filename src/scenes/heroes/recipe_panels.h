// The panels above the item popup: an item's recipe with each ingredient held against its need, its gold and the
// Craft button; where an item drops, as rows of campaign stages that lead to the map; and the path of small
// thumbnails that walks down nested recipes and back up after each craft.
#pragma once

#include <vector>

#include "scenes/heroes/develop_rules.h"
#include "scenes/heroes/hero_context.h"

namespace hm {

// A stage row of a source list: the map's icon, the chapter and the stage's name; a tap asks whether the stage is
// open and leaves for the map scrolled to it. The soul-stone sources draw the same rows.
struct StageRowStyle {
  double labelSize = 11;
  bool hardInRed = true;  // a hard stage's label in dark red; otherwise grey like the rest
};
void drawStageRow(HeroContext& context, Node parent, const CampaignStage& stage, double y, StageRowStyle style);
// Every campaign stage of the masters.
std::vector<CampaignStage> readCampaignStages(const TableCalls& db);

class RecipePanels {
 public:
  explicit RecipePanels(HeroContext& context);

  // From the item popup: a path of one step, and its panel.
  void openRecipe(ItemId item);
  void openDropSources(ItemId item);

  // For tests and the driver.
  const std::vector<PathStep>& path() const { return path_; }

 private:
  void recipeView(ItemId item);
  void infoView(ItemId item);
  void miniIconView();
  Node panelBase();
  void drill(const IngredientRow& row);
  void craft(ItemId item);
  void crafted(const Crafted& reply);
  void afterCraft();

  HeroContext& c_;
  std::vector<PathStep> path_;
  struct Slot {
    Node thumb;
    Node count;
    std::int64_t held = 0;
  };
  std::map<int, Slot> slots_;  // the drawn ingredients by number
  Node madeThumb_;
};

}  // namespace hm
