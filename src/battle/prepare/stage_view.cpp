/*
 * Draws a stage record in two passes, the header and then the enemy and drop lists, at heights the
 * caller first takes from stageLayout and hands to both. Pictures and texts go into infoGroup,
 * while the balloons go into hukiGroup, a layer of their own. A balloon is built together with its
 * thumbnail and starts hidden; the thumbnail's touch handler keeps hold of it and only switches
 * its visibility.
 */
#include "battle/prepare/stage_view.h"

#include <algorithm>
#include <array>

#include "battle/prepare/stage_checks.h"
#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"

namespace hm {
namespace {

constexpr Color kInk{60, 24, 8, 255};
constexpr Color kBalloon{110, 14, 20, 235};
// The divisor that turns a wished size into a scale: an enemy drawn at 38 is scaled by 38 / 50 =
// 0.76.
constexpr double kThumbSize = 50;
// Indexed by soulKind - 1, so the order must follow the kinds 1 to 6.
constexpr std::array kSoulKinds{text::soulKind1, text::soulKind2, text::soulKind3,
                                text::soulKind4, text::soulKind5, text::soulKind6};

// Shows its balloon while a finger is down on the thumbnail.
void holdToShow(Node thumbnail, Node balloon) {
  balloon.visible(false);
  thumbnail.onTouch([balloon](const TouchEvent& event) mutable {
    if (event.phase == TouchPhase::began) balloon.visible(true);
    // A cancelled touch must hide the balloon too, since no ended phase need follow it and the
    // balloon would stay up.
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) balloon.visible(false);
    return false;
  });
}

// A dark red box just wider than its text, above (x, y) and kept inside the screen's width. The text wraps at
// `wrap` only when it is wider; a wrapped text is as wide as its box, so a short one keeps its own width.
Node balloonAbove(Toolkit& kit, Node layer, double x, double y, const std::string& words, double size, double wrap) {
  Node balloon = kit.display.group();
  layer.insert(balloon);
  const TextOptions plain{.size = size, .color = color::white, .outline = Outline::none};
  Node text = drawText(kit, balloon, words, plain);
  // The text is drawn unwrapped first to learn its own width, then replaced if that is over the
  // limit. A wrap of 0 turns wrapping off.
  if (wrap > 0 && text.contentBounds().width() > wrap) {
    text.remove();
    TextOptions wrapped = plain;
    wrapped.boxWidth = wrap;
    text = drawText(kit, balloon, words, wrapped);
  }
  const Bounds drawn = text.contentBounds();
  const double width = drawn.width() + 10;
  const double height = drawn.height() + 8;
  Node box = kit.display.roundedRect(-width / 2, -height / 2, width, height, 4);
  box.color(kBalloon);
  // Put in at index 0 because the box can be sized only after the text is drawn, yet has to lie
  // behind it.
  balloon.insert(0, box);
  // Keeps a margin of 2 at either side: a box 100 wide has its centre held between 52 and
  // kCanvasWidth - 52. The clamp needs a box no wider than the canvas less 4.
  const double cx = std::clamp(x, width / 2 + 2, kCanvasWidth - width / 2 - 2);
  balloon.at(cx, y - height / 2 - 4);
  return balloon;
}

void heading(Toolkit& kit, Node layer, double y, const std::string& words) {
  layer.insert(setImage(kit, "image/ui/guild/line1.png").at(160, y).scale(0.5));
  drawText(kit, layer, words, {.size = 12, .color = color::white, .outline = Outline::full}).at(160, y);
}

void drawEnemies(PrepareContext& context, const StageInfo& stage, double rowY) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  const std::vector<double> offsets = centredRow(static_cast<int>(stage.enemies.size()), 40);
  for (std::size_t i = 0; i < stage.enemies.size(); ++i) {
    const StageEnemy& enemy = stage.enemies[i];
    const Json& master = g.masters.getHEROMASTER(HeroId{enemy.no});
    // The offsets were worked out for the full count, so skipping one enemy does not shift the
    // others.
    if (master.isNull()) continue;  // its place stays empty
    const double x = 160 + offsets[i];
    Thumbnail thumb = makeHeroThum(
        kit, context.layers.infoGroup, enemy.no,
        HeroThumbValues{.lv = enemy.lv, .rank = enemy.rank, .color = enemy.color, .type = master["atb"].integer()});
    thumb.group.at(x, rowY).scale(38 / kThumbSize);
    const std::string words =
        master["name"].text("") + " Lv:" + std::to_string(enemy.lv) + "\n" + master["talent"].text("");
    // Half of the 38 high thumbnail is 19, so 21 starts 2 above its edge; balloonAbove adds 4
    // more.
    holdToShow(thumb.group, balloonAbove(kit, context.layers.hukiGroup, x, rowY - 21, words, 10, 130));
  }
}

void drawDrops(PrepareContext& context, const StageInfo& stage, double rowY) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  const std::vector<IconPlace> places = dropPlaces(static_cast<int>(stage.drops.size()), 160, rowY);
  for (std::size_t i = 0; i < stage.drops.size(); ++i) {
    const StageDrop& drop = stage.drops[i];
    const IconPlace& place = places[i];
    const int item = drop.pictureItem();
    // A soul carries its rank in the drop itself; an item takes its grade from the master's color,
    // or 1 when that is absent.
    const int grade = drop.soul() ? drop.soulRank : g.masters.getITEMMASTER(ItemId{item})["color"].integer(1);
    Thumbnail thumb = makeItemThum(kit, context.layers.infoGroup, item, {.values = ItemThumbValues{.rank = grade}});
    thumb.group.at(place.x, place.y).scale(place.size / kThumbSize);
    const std::string name = drop.soul() ? g.text(kSoulKinds[static_cast<std::size_t>(drop.soulKind - 1)])
                                         : g.masters.getITEMMASTER(ItemId{item})["name"].text("");
    holdToShow(thumb.group,
               balloonAbove(kit, context.layers.hukiGroup, place.x, place.y - place.size / 2, name, 12, 0));
  }
}

}  // namespace

StageLayout stageLayout(const StageInfo& stage) {
  if (!stage.mini()) return {};
  // Against the defaults the title moves down by 25, from 55 to 80, while the level line moves up
  // by 51, the panel by 55 and the enemies by 53.
  return {.titleY = 80, .levelY = 137, .panelY = 228, .enemiesY = 177};
}

void drawStageHeader(PrepareContext& context, const StageInfo& stage, const StageLayout& layout) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  Node info = context.layers.infoGroup;
  Node strip = makeTitleWindow(kit, info, 160, layout.titleY, 250, {.color = {30, 20, 40, 220}});
  drawText(kit, strip, stage.name, {.size = 15, .color = color::white, .outline = Outline::full})
      .at(160, layout.titleY);
  if (context.stage_type == StageKind::campaign && !stage.mini()) {
    for (int n = 0; n < 3; ++n) {
      // With 2 stars the pictures at 136 and 160 are filled and the one at 184 is empty. A count
      // above 3 still draws three.
      const bool earned = n < stage.star;
      info.insert(setImage(kit, earned ? "image/ui/result/star.png" : "image/ui/result/star_b.png")
                      .at(136 + 24.0 * n, 84)
                      .scale(0.2));
    }
  }
  if (!stage.mini()) {
    info.insert(setImage(kit, "image/ui/general/base_2.png").at(160, 133).scale(0.5));
    drawText(kit, info, stage.info, {.size = 11, .color = kInk, .outline = Outline::none, .boxWidth = 250})
        .at(160, 133);
  }
  info.insert(setImage(kit, "image/ui/guild/manifest_base.png").at(160, layout.levelY).scale(0.5));
  Node level = drawText(kit, info, g.text(text::stageLevel) + " : " + std::to_string(stage.level),
                        {.size = 13, .color = color::white, .outline = Outline::full});
  // The position is the text's centre, so half its width is added to hold the left edge at 25
  // whatever the number's length: a text 80 wide is centred at 65.
  level.at(25 + level.contentBounds().width() / 2, layout.levelY);
}

void drawStageLists(PrepareContext& context, const StageInfo& stage, const StageLayout& layout) {
  Game& g = context.game;
  Toolkit& kit = g.kit;
  Node info = context.layers.infoGroup;
  info.insert(setImage(kit, "image/ui/stage_info/stagedata_window.png").at(160, layout.panelY).scale(0.5));
  heading(kit, info, layout.enemiesY, g.text(text::stageEnemies));
  // The rows hang from the enemies' heading: at the default 230 the enemies stand at 257, the
  // drops' heading at 287 and the drops at 314.
  drawEnemies(context, stage, layout.enemiesY + 27);
  heading(kit, info, layout.enemiesY + 57, g.text(text::stageDrops));
  drawDrops(context, stage, layout.enemiesY + 84);
}

}  // namespace hm
