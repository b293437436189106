// mode_inventory: every item the player holds, dragon souls aside, as a grid filtered by kind, with the detail panel
// of one item; from it the item is sold (soul stones of a five-star hero exchanged while the exchange is open), its
// information shown, or an experience potion given to a hero.
#pragma once

#include <optional>
#include <vector>

#include "core/scene.h"
#include "core/store/level_tables.h"
#include "core/ui/gauges.h"
#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"
#include "scenes/heroes/inventory_rules.h"
#include "scenes/heroes/item_requests.h"

namespace hm {

class InventoryScene : public Scene {
 public:
  explicit InventoryScene(Game& game);
  ~InventoryScene() override;
  void init(const Post& post) override;
  void touch(const TouchEvent& event) override;
  void final() override;

  // The list as it stands, for tests.
  const std::vector<InventoryEntry>& entries() const { return itemTable_; }

 private:
  struct Layers {
    Node gameGroup, bgGroup, listGroup, sortGroup, detailGroup, sellGroup, infoGroup, herolistGroup, lvupGroup;
  };

  void readItems();
  void sortItem(ItemKind kind);
  void viewList();
  void buttonColorFunc();
  void set_detail(int index, bool noPop = false);
  void clearDetail();
  std::optional<std::size_t> placeOf(int itemNo) const;
  // After a reply took `taken` of the entry: the list, the grid and the panel.
  void afterTaken(int itemNo, std::int64_t taken);

  void makeSellView(int itemNo, TradeMode mode);
  void drawSellCount();
  void confirmTrade();

  void makeInfoView(int itemNo);

  void makeCharaList(int itemNo);
  void usePotionView(int itemNo, int heroNo);
  void drawPotionPreview();
  void holdButton(Node button, int direction);
  void stepPotionCount(int direction);
  void stopHold();
  void usePotion();
  void potionUsed(int itemNo, int heroNo, const PotionUsed& reply, std::int64_t previewGain, int levelBefore,
                  std::int64_t expBefore);
  std::optional<std::int64_t> needOf(int level) const;

  Layers layers_;
  std::vector<InventoryEntry> itemTable_;
  std::vector<std::size_t> viewItem_;
  ItemKind view_type_ = ItemKind::all;
  std::vector<Node> sortButtons_, sortLabels_;
  std::optional<int> detailItem_;
  KeyedRows heroExpTable_;

  struct Sale {
    int item = 0;
    TradeMode mode = TradeMode::sell;
    std::int64_t count = 1;
    Popup popup;
    Node countText, totalText;
  };
  std::optional<Sale> sale_;
  Popup info_;

  struct PotionUse {
    int item = 0;
    int hero = 0;
    int level = 1;
    std::int64_t exp = 0;
    std::int64_t count = 1;
    PotionPreview preview;
    Popup popup;
    Node countText, gainText, afterThumb;
  };
  ScrollView heroScroll_;
  Node heroListClose_;  // hidden while the count window stands over the list, which has its own
  std::vector<int> listedHeroes_;
  std::vector<Node> heroThumbs_;
  std::vector<Gauge> heroGauges_;
  std::optional<PotionUse> potion_;
  std::uint64_t holdListener_ = 0;
  int holdFrames_ = 0, holdLastStep_ = 0;
};

}  // namespace hm
