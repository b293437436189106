/*
 * Builds each thumbnail as one group around its own origin, so the fixed offsets hold wherever the
 * caller moves the group. The values are settled first, from the caller or else from kit.lookups;
 * then pictures, digits, stars and badge go in from back to front. The returned Thumbnail keeps
 * handles to its main pieces, through which changeEffect and flashThumbnail act on it later.
 */
#include "core/ui/thumbnails.h"

#include <cmath>
#include <string>

#include "core/ui/digits.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit.h"

namespace hm {
namespace {

constexpr double kThumbSize = 50;
constexpr double kStarWidth = 11;

// Scales both ways alike: a picture 100 wide fitted to 50 gets 0.5. One with no width keeps its
// scale, which avoids a division by zero.
Node fitted(Node picture, double width) {
  if (picture.width() > 0) picture.scale(width / picture.width());
  return picture;
}

Node star(Toolkit& kit) { return fitted(setImage(kit, "image/ui/general/thum_star.png"), kStarWidth); }

// The box the children cover in their group's own space (none of them rotated).
Bounds childBox(Node group) {
  Bounds box;
  for (Node child : group.children()) {
    // Positions count as centres. The scale's sign is dropped, or a mirrored child would turn its
    // box inside out.
    const double halfWidth = child.width() * std::abs(child.xScale()) / 2;
    const double halfHeight = child.height() * std::abs(child.yScale()) / 2;
    box = box.united({child.x() - halfWidth, child.y() - halfHeight, child.x() + halfWidth, child.y() + halfHeight});
  }
  return box;
}

// Digits in a group of their own, moved so that their box has one corner where asked.
Node digitCorner(Toolkit& kit, Node parent, std::int64_t value, const DigitOptions& options, Point corner,
                 bool rightBottom) {
  Node digits = kit.display.group();
  parent.insert(digits);
  // Drawn at the origin, measured, and only then moved: a box reaching to x = 30 whose right edge
  // belongs at 24 moves by -6.
  drawNumOld(kit, digits, static_cast<double>(value), 0, 0, options);
  const Bounds box = childBox(digits);
  if (box.empty()) return digits;
  if (rightBottom) {
    digits.at(corner.x - box.xMax, corner.y - box.yMax);
  } else {
    digits.at(corner.x - box.xMin, corner.y - box.yMin);
  }
  return digits;
}

}  // namespace

bool isDragonSoul(int itemNo) { return itemNo >= 30000 && itemNo < 40000; }
bool isSoulStone(int itemNo) { return itemNo >= 70000 && itemNo < 80000; }
// Levels up to 1 give 1, levels 2 and 3 give 2, and levels from 4 give 3.
int soulThumbTier(int lv) { return lv <= 1 ? 1 : lv <= 3 ? 2 : 3; }

void Thumbnail::changeEffect() {
  if (hero) {
    FillEffect duotone{.kind = Effect::duotone, .params = {0.05, 0.05, 0.05, 1, 0.2, 0.2, 0.2, 1}};
    picture.effect(duotone);
    frame.effect({.kind = Effect::desaturate, .params = {0.5}});
    return;
  }
  // Digits and stars keep their colours. soulBack is a default Node unless the item is a dragon
  // soul.
  for (Node part : {picture, frame, soulBack}) part.effect({.kind = Effect::grayscale});
}

Thumbnail makeItemThum(Toolkit& kit, Node parent, int itemNo, const ItemThumbOptions& options) {
  const auto& look = *kit.lookups;
  ItemThumbValues values;
  if (options.values) {
    // Given values are taken whole: a missing quantity stays missing even with lookUpQuantity set.
    values = *options.values;
  } else {
    // A lookup that is unset or answers nothing ends in rank 1, so the picture names below can
    // still be built.
    if (isDragonSoul(itemNo)) {
      const auto lv = look.soulLevel ? look.soulLevel(itemNo) : std::nullopt;
      values.rank = lv ? soulThumbTier(*lv) : 1;
    } else {
      values.rank = look.itemColor ? look.itemColor(itemNo).value_or(1) : 1;
    }
    if (options.lookUpQuantity && look.ownedQuantity) values.qty = look.ownedQuantity(itemNo);
  }

  Thumbnail thumb;
  thumb.group = kit.display.group();
  parent.insert(thumb.group);
  const std::string number = std::to_string(itemNo);
  const bool soul = isDragonSoul(itemNo);
  if (soul) {
    thumb.soulBack = setImage(kit, "image/ui/frame/soul/back.png").scale(0.42);
    thumb.group.insert(thumb.soulBack);
  }
  thumb.picture =
      fitted(soul ? setImage(kit, "image/document/soul/" + number + "_" + std::to_string(values.rank) + ".png")
                  : setImage(kit, "image/document/item/" + number + ".png"),
             kThumbSize);
  thumb.group.insert(thumb.picture);
  if (soul) {
    thumb.frame = setImage(kit, "image/ui/frame/soul/frame.png").scale(0.42);
  } else if (!isSoulStone(itemNo)) {
    thumb.frame = setImage(kit, "image/ui/frame/item/rank_" + std::to_string(values.rank) + ".png").scale(0.21);
  }
  thumb.group.insert(thumb.frame);

  // Only a missing quantity is skipped; 0 still goes to the digits.
  if (values.qty) {
    digitCorner(kit, thumb.group, *values.qty, {.prefix = "lv_", .spacing = 6, .scale = 0.4}, {24, 24}, true);
  }
  if (options.stars > 0) {
    Node strip = kit.display.rect(17.5 - 6, -46.25 / 2, 12, 46.25);
    strip.color({10, 10, 10, 100});
    thumb.group.insert(strip);
    // The stars climb from y = 16 in steps of 8.2: the fifth sits at -16.8, and the strip ends at
    // -23.125.
    for (int i = 1; i <= options.stars; ++i) thumb.group.insert(star(kit).at(17.5, 16 - (i - 1) * 8.2));
  }
  return thumb;
}

Thumbnail makeHeroThum(Toolkit& kit, Node parent, int heroNo, std::optional<HeroThumbValues> given) {
  // With nothing given, a hero who is not owned keeps these defaults: no digits, stars or badge,
  // and frame 1.
  HeroThumbValues values;
  if (given) {
    values = *given;
  } else if (auto owned = kit.lookups->ownedHero ? kit.lookups->ownedHero(heroNo) : std::nullopt) {
    values = {.lv = owned->lv, .rank = owned->rank, .color = owned->color};
    if (kit.lookups->heroType) values.type = kit.lookups->heroType(heroNo);
  }

  Thumbnail thumb;
  thumb.hero = true;
  thumb.group = kit.display.group();
  parent.insert(thumb.group);
  thumb.picture = fitted(setImage(kit, "image/document/chara_thum/" + std::to_string(heroNo) + ".png"), kThumbSize);
  thumb.frame = setImage(kit, "image/ui/frame/hero/rank_" + std::to_string(values.color) + ".png").scale(0.21);
  thumb.group.insert(thumb.picture);
  thumb.group.insert(thumb.frame);

  constexpr double kStarStep = 8.25;
  for (int i = 1; i <= values.rank; ++i) {
    // Centres the row on the group: three stars stand at -8.25, 0 and 8.25.
    thumb.group.insert(star(kit).at((i - 1) * kStarStep - (values.rank - 1) * kStarStep / 2, 20));
  }
  if (values.lv)
    digitCorner(kit, thumb.group, *values.lv, {.prefix = "lv", .spacing = 7, .scale = 0.5}, {-25, -25}, false);
  if (values.type) {
    Node badge = setImage(kit, "image/ui/frame/hero/type_" + std::to_string(*values.type) + ".png");
    badge.size(kThumbSize, kThumbSize).scale(-1, 1).at(0, 0);
    thumb.group.insert(badge);
  }
  return thumb;
}

void flashThumbnail(Toolkit& kit, const Thumbnail& thumbnail) { flashing(kit, thumbnail.picture); }

}  // namespace hm
