/*
 * Lays out one framed portrait per hero of the shown side and keeps its gauges and ready flash in
 * step with the battle. A build empties the bar's group and face list, picks and sorts the units,
 * draws frames and portraits, then runs the first update. Each later update reads the units again
 * by id, so a face stores only nodes, positions and the last seen skill flag. Taps travel the
 * other way, as a command to the battle. The tap handlers capture this object, so it has to
 * outlive the icons it makes.
 */
#include "battle/view/face_bar.h"

#include <algorithm>

#include "battle/view/hud_rules.h"
#include "core/game.h"
#include "core/scene.h"
#include "core/store/masters.h"
#include "core/ui/pictures.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toolkit.h"
#include "platform/platform.h"

namespace hm {
namespace {

constexpr double hudScale = 0.5;
constexpr double kFaceY = 430, kHpY = 465, kEnY = 475;
constexpr double kFaceWidth = 60;
constexpr int kSparkleCount = 20;

// Demo, replays and cooperation battles show the entries' own ranks; the others the player's own heroes.
bool entryLooks(std::string_view kind) {
  // These kinds draw rank and colour from the battle entry; for other kinds the thumbnail gets no
  // values unless the setup is marked as a demo.
  return kind == "demo" || kind == "arena_replay" || kind == "guildCooperation";
}

}  // namespace

FaceBar::FaceBar(BattleContext& context, BattleTweens& tweens)
    : c_(context), battle_(*context.battle), tweens_(tweens) {}

void FaceBar::build() {
  // The nodes and the records that point at them go together; a face left in the list would have
  // its deleted gauges updated.
  c_.layers.faceGroup.allDelete();
  faces_.clear();
  const bool ownSide = battle_.setup.shownSideIsPlayer;
  std::vector<const BattleUnit*> shown;
  for (const auto& u : battle_.units) {
    if (u->wave != battle_.wave || u->clon) continue;
    if ((u->side == Side::player) != ownSide) continue;
    // The guest is matched by hero number, not by unit id, and a setting of 0 or less turns the
    // test off.
    if (ownSide && c_.settings.guestNo > 0 && u->entry.no.value == c_.settings.guestNo) continue;
    shown.push_back(u.get());
  }
  // Units with equal index keep the order they have in the battle's list.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const BattleUnit* a, const BattleUnit* b) { return a->index < b->index; });
  const int n = static_cast<int>(shown.size());
  Toolkit& kit = c_.game.kit;
  // All frames go in before the first portrait, so no frame covers a neighbouring face.
  for (int i = n; i >= 1; --i) {
    Node frame = setImage(kit, "image/battle/character_frame.png");
    c_.layers.faceGroup.insert(frame);
    frame.at(hud::faceIconX(i, n), kFaceY).scale(hudScale * 1.05);
  }
  for (int i = 1; i <= n; ++i) makeFaceIcon(*shown[static_cast<std::size_t>(i - 1)], hud::faceIconX(i, n));
  updateFaceGauges();
}

void FaceBar::makeFaceIcon(const BattleUnit& unit, double x) {
  Game& g = c_.game;
  Toolkit& kit = g.kit;
  Face face{.unit = unit.id, .x = x};
  const int no = unit.entry.no.value;
  std::optional<HeroThumbValues> values;
  if (entryLooks(battle_.setup.kind) || battle_.setup.demo) {
    values = HeroThumbValues{.rank = unit.entry.rank.value_or(0), .color = unit.entry.color.value_or(1)};
    if (kit.lookups->heroType) values->type = kit.lookups->heroType(no);
  }
  Thumbnail thumb = makeHeroThum(kit, c_.layers.faceGroup, no, values);
  face.icon = thumb.group;
  face.icon.at(x, kFaceY).scale(kFaceWidth / 50);
  if (!unit.aliveFlag) face.icon.alpha(0.35);
  const auto gauge = [&](double y, std::string_view bar, double& baseX) {
    Node frame = setImage(kit, "image/battle/gauge_frame.png");
    c_.layers.faceGroup.insert(frame);
    frame.at(x, y).scale(hudScale);
    Node fill = setImage(kit, bar);
    c_.layers.faceGroup.insert(fill);
    fill.at(x, y).scale(hudScale);
    // This is the fill's left edge at full size, which the updates hold fixed. A fill 100 wide at
    // x 160 is drawn 50 wide, so its edge is 135.
    baseX = x - fill.width() * 0.5 * hudScale;
    return fill;
  };
  face.HPgaugeBottom = gauge(kHpY, "image/battle/gauge_hp.png", face.hpBaseX);
  face.ENgaugeBottom = gauge(kEnY, "image/battle/gauge_skill.png", face.enBaseX);
  face.flash = g.platform.display.group();
  c_.layers.faceGroup.insert(face.flash);
  face.flash.at(x, kFaceY).scale(hudScale * 1.125).alpha(0);
  Node mark = setImage(kit, "image/battle/skill_max.png");
  face.flash.insert(mark);
  mark.effect(FillEffect{.kind = Effect::exposure});
  // The mark's light rises and falls for as long as it lives.
  tweens_.pulse(mark, 300, {.effectParams = {{0, 0.5}}});
  // Starting from the current flag keeps a hero whose skill is already charged from sparkling as
  // the bar is built.
  face.armed = unit.specialFlag;
  // A face takes every touch on it; a tap fires the hero's skill when it is ready, unless the battle plays itself.
  face.icon.onTouch([](const TouchEvent&) { return true; });
  // The unit is looked up by id at the moment of the tap, while the command names it by its index.
  face.icon.onTap([this, id = unit.id](const TapEvent&) {
    const BattleUnit& u = battle_.unit(id);
    if (!battle_.setup.autoForced && u.specialFlag && u.side == Side::player)
      battle_.command({.kind = BattleCommand::Kind::activeSkill, .unit = u.index});
    return true;
  });
  faces_.push_back(face);
}

void FaceBar::updateFaceGauges() {
  // While the battle skips, the bars stay as they were, but the flash and the armed flag are still
  // kept current.
  const bool skipping = battle_.skip();
  for (Face& face : faces_) {
    const BattleUnit& u = battle_.unit(face.unit);
    if (!skipping) {
      const auto fit = [](Node bar, double baseX, double value, double max) {
        const double scale = hud::faceGaugeScale(value, max);
        // Scaling works around the centre, so the centre moves too. With a left edge of 135 and
        // width 100, a scale of 0.25 puts it at 147.5 and the bar spans 135 to 160.
        bar.xScale(scale).x(baseX + bar.width() * scale * 0.5);
      };
      fit(face.HPgaugeBottom, face.hpBaseX, u.hp, u.maxhp);
      fit(face.ENgaugeBottom, face.enBaseX, u.energy, u.maxenergy);
    }
    const bool ready = u.specialFlag && u.energy >= u.maxenergy && u.aliveFlag;
    face.flash.alpha(ready ? 1 : 0);
    // The burst needs the flag to have risen since the last update and the hero to be ready in
    // this one; the armed flag is stored afterwards, so it comes once per rise.
    if (u.specialFlag && !face.armed && ready) sparkle(face);
    face.armed = u.specialFlag;
  }
}

void FaceBar::sparkle(const Face& face) {
  Game& g = c_.game;
  c_.field->playSound("common/enmax");
  // Real time: the burst plays out even while the fight pauses.
  for (int i = 1; i <= kSparkleCount; ++i) {
    Node spark = setImage(g.kit, "image/battle/skill_max.png");
    c_.layers.faceGroup.insert(spark);
    spark.at(face.x, kFaceY).scale(hudScale * 1.125);
    // The sparks start together and differ only in duration, from 30 to 600, which spreads them
    // into a trail. Each one removes itself when it arrives.
    g.kit.tweens.to(
        spark, {.y = kFaceY - 50, .alpha = 0},
        {.time = 30.0 * i, .easing = Easing::inQuint, .lifetime = c_.scene.visit(), .onComplete = [spark]() mutable {
           spark.remove();
         }});
  }
}

std::optional<Point> FaceBar::faceOf(int unit) const {
  for (const Face& face : faces_) {
    // Only the group's vertical offset is added to the face's place. A unit without a face, such
    // as a clone or the guest, gives no point.
    if (face.unit == unit) return Point{face.x, kFaceY + c_.layers.faceGroup.y()};
  }
  return std::nullopt;
}

}  // namespace hm
