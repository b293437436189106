#include "battle/view/field_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "base/numbers.h"
#include "core/game.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"

namespace hm {
namespace {

constexpr double kGaugeWidth = 30, kGaugeHeight = 3;
constexpr std::string_view kPlayerRing = "image/battle/side_player.png";
constexpr std::string_view kFoeRing = "image/battle/side_foe.png";
// The shadow's picture is drawn at twice its size, as every picture is.
constexpr ShadowRest kUnitShadow{.alpha = 0.8, .xScale = 0.2, .yScale = 0.066};

// The colour a state lays over a rig, as a monotone of that strength.
FillEffect tintFor(UnitTint tint) {
  auto monotone = [](double r, double g, double b, double a) {
    FillEffect effect{.kind = Effect::monotone};
    effect.params = {r, g, b, a};
    return effect;
  };
  switch (tint) {
    case UnitTint::freeze: return monotone(0.55, 0.8, 1, 0.8);
    case UnitTint::stone: return monotone(0.6, 0.6, 0.6, 1);
    case UnitTint::fire: return monotone(1, 0.45, 0.3, 0.5);
    case UnitTint::poison: return monotone(0.5, 1, 0.45, 0.5);
    case UnitTint::clon: return monotone(0.45, 0.65, 1, 0.6);
    case UnitTint::shadow: return monotone(0.05, 0.05, 0.1, 1);
    case UnitTint::none: break;
  }
  return {};
}

std::string withPng(const std::string& path) { return path + ".png"; }

}  // namespace

Color numberColour(bool playerSide, double amount, std::string_view label) {
  if (label == "EN") return {230, 233, 101, 255};
  if (amount > 0) return {96, 226, 0, 255};
  if (label == "strong") return playerSide ? Color{255, 10, 0, 255} : Color{255, 120, 50, 255};
  if (label == "weak") return playerSide ? Color{255, 60, 50, 255} : Color{255, 170, 100, 255};
  return playerSide ? Color{255, 60, 0, 255} : Color{255, 170, 50, 255};
}

std::string floatingText(double amount) {
  const std::string text = numberText(amount);
  return amount > 0 ? "+" + text : text;
}

double numberX(double x, double width) {
  if (x - 0.25 * width < 0) return 0.25 * width;
  if (x + 0.25 * width > 320) return 320 - 0.25 * width;
  return x;
}

namespace {}  // namespace

FieldView::FieldView(Game& game, CharaLibrary& cast, const Battle& battle, FieldLayers layers, LifetimeId lifetime)
    : game_(game), cast_(cast), battle_(battle), layers_(layers), lifetime_(lifetime) {}

FieldView::~FieldView() {
  for (auto& [id, view] : units_) {
    view.holder.remove();
    view.gauge.remove();
  }
  for (auto& [id, view] : sprites_) view.node.remove();
  for (Node& number : numbers_) number.remove();
}

Node FieldView::unitNode(int unit) const {
  const auto found = units_.find(unit);
  return found == units_.end() ? Node() : found->second.holder;
}

FieldView::UnitView* FieldView::unitView(int id) {
  const auto found = units_.find(id);
  return found == units_.end() ? nullptr : &found->second;
}

namespace {

bool belongsTo(const Motion& motion, const CharaTables& tables) {
  return !tables.motions.empty() && &motion >= &tables.motions.front() && &motion <= &tables.motions.back();
}

}  // namespace

void FieldView::remakeRig(UnitView& view, const BattleUnit& u) {
  view.rig.reset();
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(game_.kit, cast_, u.clock.tables().id, kBattleScale);
  if (!rig) return;
  view.rig = std::move(*rig);
  view.holder.insert(view.rig->node());
  view.rig->setShadow(view.shadow, kUnitShadow);
}

void FieldView::makeUnit(int id) {
  const BattleUnit& u = battle_.unit(id);
  UnitView view;
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(game_.kit, cast_, u.entry.motionFile, kBattleScale);
  view.holder = game_.platform.display.group();
  // The side's ring and the shadow lie under the rig in the unit's own group, so they move and turn with the unit.
  view.ring = setImage(game_.kit, u.side == Side::player ? kPlayerRing : kFoeRing);
  view.ring.scale(0.5).alpha(0.85);
  view.holder.insert(view.ring);
  view.shadow = setImage(game_.kit, kShadowPicture);
  view.holder.insert(view.shadow);
  layers_.main.insert(view.holder);
  if (rig) {
    view.rig = std::move(*rig);
    view.holder.insert(view.rig->node());
    view.rig->setShadow(view.shadow, kUnitShadow);
  }
  view.gauge = game_.platform.display.group();
  Node back =
      game_.platform.display.rect(-kGaugeWidth / 2 - 1, -kGaugeHeight / 2 - 1, kGaugeWidth + 2, kGaugeHeight + 2);
  back.color(Color{20, 20, 20, 200});
  view.gauge.insert(back);
  // The fill shrinks from the right: its group stands at the gauge's left end.
  view.gaugeFill = game_.platform.display.group();
  view.gaugeFill.at(-kGaugeWidth / 2, 0);
  Node fill = game_.platform.display.rect(0, -kGaugeHeight / 2, kGaugeWidth, kGaugeHeight);
  fill.color(u.side == Side::player ? Color{90, 220, 110, 255} : Color{230, 70, 60, 255});
  view.gaugeFill.insert(fill);
  view.gauge.insert(view.gaugeFill);
  layers_.gauges.insert(view.gauge);
  units_.emplace(id, std::move(view));
}

void FieldView::makeSprite(int id) {
  const FieldSprite& s = battle_.sprites[static_cast<std::size_t>(id)];
  if (s.effect) {
    if (!s.stub) return;
    const BattleUnit& owner = battle_.unit(s.owner);
    const CharaTables& tables = owner.clock.tables();
    const auto set = tables.effectSets.find(s.stub->set);
    if (set == tables.effectSets.end()) return;
    const EffectTimeline* timeline = set->second.timeline(s.stub->motion);
    if (!timeline) return;
    UnitView* ownerView = unitView(s.owner);
    if (!ownerView) return;
    // Half the owner's drawn size, turned with it.
    const EffectPlacement placement{.x = owner.x,
                                    .y = owner.y + owner.imageY,
                                    .xScale = 0.5 * kMotionSizeMaster * (owner.imgScaleX < 0 ? -1 : 1),
                                    .yScale = 0.5 * kMotionSizeMaster};
    EffectView& drawn = effects_[id];
    drawn.effect =
        std::make_unique<SkillEffect>(game_.kit, layers_.main, set->second, *timeline, ownerView->holder, placement);
    drawn.drawnX = placement.x;
    drawn.drawnY = placement.y;
    drawn.stubX = s.x;
    drawn.stubY = s.y;
    return;
  }
  if (s.picture.empty()) return;
  SpriteView view;
  if (s.flipBook) {
    std::vector<std::string> paths;
    for (int n = s.firstImage; n < s.firstImage + s.flipBook->maxFrame; ++n)
      paths.push_back(withPng(n == 0 ? s.picture : s.picture + std::to_string(n)));
    view.animation = newAnim(game_.kit, paths);
    view.node = view.animation.node();
    view.animated = true;
  } else {
    view.node = setImage(game_.kit, withPng(s.picture));
  }
  layers_.main.insert(view.node);
  sprites_.emplace(id, std::move(view));
}

void FieldView::stepEffect(int id) {
  auto found = effects_.find(id);
  if (found == effects_.end()) return;
  const FieldSprite& s = battle_.sprites[static_cast<std::size_t>(id)];
  if (s.removed) {
    effects_.erase(found);
    return;
  }
  const BattleUnit& owner = battle_.unit(s.owner);
  EffectView& drawn = found->second;
  if (s.x != drawn.stubX || s.y != drawn.stubY) {
    drawn.effect->node().at(drawn.drawnX + s.x - drawn.stubX, drawn.drawnY + s.y - drawn.stubY);
  }
  // The effect plays one frame for each motion frame its owner played past the first.
  for (const BattleUnit::Played& played : owner.played) {
    if (played.what.kind != PlayedFrame::Kind::frame || played.what.frame <= 1) continue;
    if (!found->second.effect->step(1)) {
      effects_.erase(found);
      return;
    }
  }
}

void FieldView::afterStep() {
  for (const auto& u : battle_.units) {
    if (u->wave != battle_.wave && u->side == Side::enemy) continue;
    if (!units_.contains(u->id)) makeUnit(u->id);
    UnitView& view = units_.at(u->id);
    // A form change swaps the unit's clock for another character's: its rig is made afresh.
    if (view.rig && &view.rig->tables() != &u->clock.tables()) remakeRig(view, *u);
    if (!view.rig) continue;
    for (const BattleUnit::Played& played : u->played) {
      if (belongsTo(*played.motion, view.rig->tables())) view.rig->pose(*played.motion, played.what);
    }
    view.rig->advanceFlipBooks(kHostStepMs * battle_.masterSpeed);
  }
  for (; spritesSeen_ < battle_.sprites.size(); ++spritesSeen_) makeSprite(static_cast<int>(spritesSeen_));
  for (auto it = effects_.begin(); it != effects_.end();) {
    const int id = it->first;
    ++it;
    stepEffect(id);
  }
  playEvents();
}

void FieldView::playEvents() {
  // Each sound at most once a step; the fight leaves them out above speed 5 itself.
  std::set<std::string> played;
  for (const BattleEvent& event : battle_.events) {
    if (event.kind == BattleEvent::Kind::sound) {
      if (played.insert(event.name).second) game_.sound.play(fmt::format("sound/{}.wav", event.name));
    } else if (event.kind == BattleEvent::Kind::voice && event.unit >= 0) {
      const BattleUnit& u = battle_.unit(event.unit);
      const auto& stems = u.clock.tables().voices.stems(event.name);
      const auto pick = static_cast<std::size_t>(event.amount);
      if (pick >= 1 && pick <= stems.size())
        game_.sound.play(fmt::format("sound/{}/{}.wav", u.entry.voiceFile.value, stems[pick - 1]));
    } else if (event.kind == BattleEvent::Kind::number && event.unit >= 0) {
      showNumber(event);
    }
  }
  std::erase_if(numbers_, [](const Node& n) { return !n.live(); });
}

void FieldView::showNumber(const BattleEvent& event) {
  const BattleUnit& u = battle_.unit(event.unit);
  // Heals are not shown where the battle's rule or the unit's state forbids recovery.
  if (event.amount > 0 && event.name != "EN" && (battle_.setup.rule == 23 || u.has(StateKey::NoRecovery))) return;
  const std::string text = floatingText(event.amount);
  const double spacing = event.critical ? 39 : 26;
  Node number = game_.platform.display.group();
  drawNumOld(game_.kit, number, text, 0, 0,
             {.prefix = "damage_",
              .spacing = spacing,
              .scale = event.critical ? 1.5 : 1,
              .tint = numberColour(u.side == Side::player, event.amount, event.name)});
  const double width = spacing * static_cast<double>(text.size());
  number.at(numberX(event.x, width), event.y).scale(0.1).alpha(0);
  layers_.front.insert(number);
  numbers_.push_back(number);
  // The number's flight takes its times at the battle's speed.
  const double speed = battle_.masterSpeed > 0 ? battle_.masterSpeed : 1;
  Tweens& tweens = game_.kit.tweens;
  auto gone = [number]() mutable { number.remove(); };
  if (event.amount > 0) {
    tweens.to(number, {.xScale = 0.4, .yScale = 0.4, .alpha = 1},
              {.time = 100 / speed, .easing = Easing::outCirc, .tag = "font", .lifetime = lifetime_});
    tweens.to(number, {.y = event.y - 60}, {.time = 1000 / speed, .tag = "font", .lifetime = lifetime_});
    tweens.to(number, {.alpha = 0},
              {.time = 600 / speed, .delay = 600 / speed, .tag = "font", .lifetime = lifetime_, .onComplete = gone});
    return;
  }
  tweens.to(number, {.y = event.y - 5, .xScale = 0.4, .yScale = 0.4, .alpha = 1},
            {.time = 300 / speed, .easing = Easing::outCirc, .tag = "font", .lifetime = lifetime_});
  tweens.to(number, {.y = event.y - 30},
            {.time = 300 / speed,
             .easing = Easing::outCirc,
             .tag = "font",
             .lifetime = lifetime_,
             .onComplete = [this, number, speed, gone]() mutable {
               game_.kit.tweens.to(number, {.y = number.y() - 30, .alpha = 0},
                                   {.time = 500 / speed, .tag = "font", .lifetime = lifetime_, .onComplete = gone});
             }});
}

void FieldView::draw() {
  // Positions and looks.
  for (auto& [id, view] : units_) {
    const BattleUnit& u = battle_.unit(id);
    const bool current = u.side == Side::player || u.wave == battle_.wave;
    const bool onField =
        std::find(battle_.field.begin(), battle_.field.end(), ObjectRef::unit(id)) != battle_.field.end();
    const bool shown = current && onField;
    view.holder.visible(shown);
    view.shadow.visible(shown && !u.shadow());
    view.ring.visible(shown && u.aliveFlag && !u.shadow());
    view.gauge.visible(shown && u.aliveFlag && u.hpGaugeAlpha > 0);
    if (!shown) continue;
    view.holder.at(u.x, u.y + u.imageY).scale(u.imgScaleX, u.imgScaleY).alpha(u.alpha);
    if (view.rig) {
      view.rig->setFacing(u.d * u.direction);
      view.rig->setAlive(u.aliveFlag);
      const FillEffect tint = tintFor(u.tint);
      for (Node picture : view.rig->pictures()) picture.effect(tint);
    }
    view.gauge.at(u.x, u.y - 80 * kMotionSizeMaster).alpha(u.hpGaugeAlpha);
    view.gaugeFill.xScale(u.maxhp > 0 ? std::clamp(u.hp / u.maxhp, 0.0, 1.0) : 0);
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    const FieldSprite& s = battle_.sprites[static_cast<std::size_t>(it->first)];
    SpriteView& view = it->second;
    if (s.removed) {
      view.node.remove();
      it = sprites_.erase(it);
      continue;
    }
    view.node.at(s.x, s.y).scale(s.xScale, s.yScale).rotation(s.rotation).alpha(s.alpha);
    if (view.animated && s.flipBook) view.animation.stopAtFrame(std::clamp(s.flipBook->frame, 1, s.flipBook->maxFrame));
    ++it;
  }
  // The fight's depth order, back to front.
  for (const ObjectRef& object : battle_.field) {
    if (object.kind == ObjectRef::Kind::unit) {
      if (UnitView* view = unitView(object.id)) view->holder.toFront();
    } else if (object.kind == ObjectRef::Kind::sprite) {
      if (auto found = sprites_.find(object.id); found != sprites_.end()) found->second.node.toFront();
      if (auto found = effects_.find(object.id); found != effects_.end() && found->second.effect)
        found->second.effect->node().toFront();
    }
  }
}

}  // namespace hm
