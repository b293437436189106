#include "battle/view/field_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "base/numbers.h"
#include "core/audio/se_player.h"
#include "core/game.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace hm {
namespace {

constexpr double kGaugeWidth = 30, kGaugeHeight = 3;
constexpr std::string_view kPlayerRing = "image/battle/side_player.png";
constexpr std::string_view kFoeRing = "image/battle/side_foe.png";
// The shadow's picture is drawn at twice its size, as every picture is.
constexpr ShadowRest kUnitShadow{.alpha = 0.8, .xScale = 0.2, .yScale = 0.066};

// A big unit stands on a shadow twice as wide and deep; the size of an enemy's figure leaves it alone.
ShadowRest shadowFor(const BattleUnit& u) {
  if (!u.entry.bigUnit) return kUnitShadow;
  return {.alpha = kUnitShadow.alpha, .xScale = 2 * kUnitShadow.xScale, .yScale = 2 * kUnitShadow.yScale};
}

// The filter a state lays over a rig: freeze and stone a two-tone of dark and light, the others one colour at a
// strength, a shadow a black silhouette.
FillEffect tintFor(UnitTint tint) {
  auto monotone = [](double r, double g, double b, double strength) {
    return FillEffect{.kind = Effect::monotone, .params = {r, g, b, strength}};
  };
  auto duotone = [](std::array<double, 4> dark, std::array<double, 4> light) {
    return FillEffect{.kind = Effect::duotone,
                      .params = {dark[0], dark[1], dark[2], dark[3], light[0], light[1], light[2], light[3]}};
  };
  switch (tint) {
    case UnitTint::freeze: return duotone({0.6, 0.7, 1, 1}, {1, 1, 1, 1});
    case UnitTint::stone: return duotone({0.1, 0.1, 0.1, 1}, {0.5, 0.5, 0.5, 1});
    case UnitTint::fire: return monotone(1, 0.3, 0, 0.6);
    case UnitTint::poison: return monotone(0, 1, 0.4, 0.4);
    case UnitTint::clon: return monotone(0.2, 0.5, 1, 0.4);
    case UnitTint::shadow: return duotone({0, 0, 0, 1}, {0, 0, 0, 1});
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
    view.body.remove();
    view.gauge.remove();
  }
  for (auto& [id, view] : sprites_) view.node.remove();
  for (Node& number : numbers_) number.remove();
}

Node FieldView::unitNode(int unit) const {
  const auto found = units_.find(unit);
  return found == units_.end() ? Node() : found->second.body;
}

const CharaRig* FieldView::rigOf(int unit) const {
  const auto found = units_.find(unit);
  return found == units_.end() ? nullptr : found->second.rig.get();
}

Node FieldView::shadowOf(int unit) const {
  const auto found = units_.find(unit);
  return found == units_.end() ? Node() : found->second.bottomShadow;
}

const EffectObject* FieldView::effectOf(int sprite) const {
  const auto found = effects_.find(sprite);
  return found == effects_.end() ? nullptr : found->second.effect.get();
}

FieldView::UnitView* FieldView::unitView(int id) {
  const auto found = units_.find(id);
  return found == units_.end() ? nullptr : &found->second;
}

namespace {

bool belongsTo(const Motion& motion, const CharaTables& tables) {
  return !tables.MotionData.empty() && &motion >= &tables.MotionData.front() && &motion <= &tables.MotionData.back();
}

}  // namespace

void FieldView::remakeRig(UnitView& view, const BattleUnit& u) {
  // The shadow is the unit's, not the figure's: it stays for the next one.
  if (view.rig) view.rig->releaseShadow();
  view.rig.reset();
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(game_.kit, cast_, u.clock.tables().id, kBattleScale);
  if (!rig) return;
  view.rig = std::move(*rig);
  view.holder.insert(view.rig->node());
  view.rig->setShadow(view.bottomShadow, shadowFor(u));
}

void FieldView::makeUnit(int id) {
  const BattleUnit& u = battle_.unit(id);
  UnitView view;
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(game_.kit, cast_, u.entry.artId(), kBattleScale);
  view.body = game_.platform.display.group();
  // The side's ring and the shadow lie in the unit itself, behind the image group: they are not mirrored with an
  // enemy's figure, nor lifted with a launched one. The rig sets the shadow's x by the unit's facing.
  view.ring = setImage(game_.kit, u.side == Side::player ? kPlayerRing : kFoeRing);
  view.ring.alpha(0.85);
  view.body.insert(view.ring);
  view.bottomShadow = setImage(game_.kit, kShadowPicture);
  view.body.insert(view.bottomShadow);
  view.holder = game_.platform.display.group();
  view.body.insert(view.holder);
  layers_.main.insert(view.body);
  if (rig) {
    view.rig = std::move(*rig);
    view.holder.insert(view.rig->node());
    view.rig->setShadow(view.bottomShadow, shadowFor(u));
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
    // Where the fight placed it: at the owner's feet, half size, turned with its facing.
    const EffectPlacement placement{.x = s.x, .y = s.y, .xScale = s.xScale, .yScale = s.yScale};
    EffectView& drawn = effects_[id];
    drawn.effect =
        std::make_unique<EffectObject>(game_.kit, layers_.main, set->second, *timeline, ownerView->body, placement);
    drawn.counter = s.stub->selectFrame;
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
  EffectView& drawn = found->second;
  // A script that carries the effect carries the drawing with it.
  drawn.effect->node().at(s.x, s.y).scale(s.xScale, s.yScale);
  // The fight steps its effects (every second step, by the owner's animation speed, once the owner's motion stands
  // past its first frame); the drawing plays a frame each time the fight's counter moves on.
  const double counter = s.stub->selectFrame;
  if (counter == drawn.counter) return;
  const double speed = counter - drawn.counter;
  drawn.counter = counter;
  if (!drawn.effect->follow(counter, speed)) effects_.erase(found);
}

void FieldView::afterStep() {
  // The pause holds the flip-books running as it begins, before this step's frames start any new ones.
  if (battle_.paused != paused_) {
    paused_ = battle_.paused;
    for (auto& [id, view] : units_) {
      if (!view.rig) continue;
      if (paused_) {
        view.rig->holdFlipBooks();
      } else {
        view.rig->releaseFlipBooks();
      }
    }
  }
  for (const auto& u : battle_.units) {
    if (u->wave != battle_.wave && u->side == Side::enemy) continue;
    if (!units_.contains(u->id)) makeUnit(u->id);
    UnitView& view = units_.at(u->id);
    // A form change swaps the unit's clock for another character's: its rig is made afresh.
    if (view.rig && &view.rig->tables() != &u->clock.tables()) remakeRig(view, *u);
    if (!view.rig) continue;
    // The shadow follows the base by the facing the unit has as its frames play.
    view.rig->setFacing(u->d * u->direction);
    view.rig->setAlive(u->aliveFlag);
    for (const BattleUnit::Played& played : u->played) {
      if (belongsTo(*played.motion, view.rig->tables())) view.rig->pose(*played.motion, played.what);
    }
  }
  for (; spritesSeen_ < battle_.sprites.size(); ++spritesSeen_) makeSprite(static_cast<int>(spritesSeen_));
  for (auto it = effects_.begin(); it != effects_.end();) {
    const int id = it->first;
    ++it;
    stepEffect(id);
  }
  playEvents();
}

void FieldView::playSound(std::string_view name) {
  if (battle_.skip() || !seThisFrame_.emplace(name).second) return;
  game_.sound.play(fmt::format("sound/{}.wav", name));
}

void FieldView::playEvents() {
  for (const BattleEvent& event : battle_.events) {
    if (event.kind == BattleEvent::Kind::sound) {
      playSound(event.name);
    } else if (event.kind == BattleEvent::Kind::voice && event.unit >= 0) {
      const BattleUnit& u = battle_.unit(event.unit);
      const auto& stems = u.clock.tables().voices.stems(event.name);
      const auto pick = static_cast<std::size_t>(event.amount);
      if (pick >= 1 && pick <= stems.size())
        game_.sound.play(fmt::format("sound/{}/{}.wav", u.entry.voiceFile.value, stems[pick - 1]));
    } else if (event.kind == BattleEvent::Kind::number && event.unit >= 0) {
      numEffViewFunc(event);
    }
  }
  std::erase_if(numbers_, [](const Node& n) { return !n.live(); });
}

void FieldView::numEffViewFunc(const BattleEvent& event) {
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
    view.body.visible(shown);
    view.bottomShadow.visible(shown && !u.shadow());
    view.ring.visible(shown && u.aliveFlag && !u.shadow());
    view.gauge.visible(shown && u.aliveFlag && u.hpGaugeAlpha > 0);
    if (!shown) continue;
    view.body.at(u.x, u.y).alpha(u.alpha);
    view.holder.at(0, u.imageY).scale(u.imgScaleX, u.imgScaleY);
    // The ring is as wide as the figure is large.
    view.ring.scale(0.5 * std::abs(u.imgScaleX), 0.5 * std::abs(u.imgScaleY));
    if (view.rig) {
      // The part flip-books run on the display's time, each picture's time shortened by the battle speed.
      view.rig->advanceFlipBooks(kFrameMs, battle_.masterSpeed);
      view.rig->setFacing(u.d * u.direction);
      view.rig->setAlive(u.aliveFlag);
      const FillEffect tint = tintFor(u.tint);
      for (Node picture : view.rig->imgList()) picture.effect(tint);
    }
    view.gauge.at(u.x, u.y - 80 * motionSizeMaster).alpha(u.hpGaugeAlpha);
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
      if (UnitView* view = unitView(object.id)) view->body.toFront();
    } else if (object.kind == ObjectRef::Kind::sprite) {
      if (auto found = sprites_.find(object.id); found != sprites_.end()) found->second.node.toFront();
      if (auto found = effects_.find(object.id); found != effects_.end() && found->second.effect)
        found->second.effect->node().toFront();
    }
  }
}

}  // namespace hm
