// Square thumbnails of 50 points for items, dragon souls, soul stones and heroes, with their frame, digits, stars and
// badge, from the values given or, when none are, from the player's tables and the masters.
#pragma once

#include <optional>

#include "platform/display.h"

namespace hm {

struct Toolkit;

struct ItemThumbValues {
  int rank = 1;  // the frame grade, or a soul's tier
  std::optional<std::int64_t> qty;
};

struct ItemThumbOptions {
  std::optional<ItemThumbValues> values;
  bool lookUpQuantity = false;  // with no values: show the quantity the player owns
  int stars = 0;                // an equipped item's improvement level
};

struct HeroThumbValues {
  std::optional<int> lv;  // none draws no digits
  int rank = 0;           // stars
  int color = 1;          // the frame grade
  std::optional<int> type;
};

struct Thumbnail {
  Node group;
  Node picture;
  Node frame;
  Node soulBack;
  bool hero = false;

  // Shows it disabled.
  void changeEffect();
};

bool isDragonSoul(int itemNo);
bool isSoulStone(int itemNo);
// A dragon soul's level grouped into the three pictures of its thumbnail.
int soulThumbTier(int lv);

Thumbnail makeItemThum(Toolkit& kit, Node parent, int itemNo, const ItemThumbOptions& options = {});
Thumbnail makeHeroThum(Toolkit& kit, Node parent, int heroNo, std::optional<HeroThumbValues> values = std::nullopt);
// Marks a newly won hero.
void flashThumbnail(Toolkit& kit, const Thumbnail& thumbnail);

}  // namespace hm
