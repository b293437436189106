// The scripted defeat of the last tutorial battle: instead of the defeat screens the field darkens, the dragon walks in
// from the left, breathes fire over the enemy side three times, and every enemy falls; then the loss event is due.
// Every wait counts battle steps at its length at speed 1, so the rescue plays the same at every speed.
#include <cmath>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// From the darkening to the dragon's entry, which the times below count from.
constexpr double kEntryDelayMs = 2000;
constexpr double kWalkInAtMs = 3000, kWalkInMs = 2000;
constexpr double kDragonStartX = -150, kDragonRestX = 80, kDragonY = 280, kDragonScale = 1.5;
// Counted from the dragon's arrival at its place.
constexpr double kShootSoundMs = 1000;
constexpr double kSinkMs = 2000, kSinkDepth = 10;
constexpr double kBreathAhead = 120;
struct Burst {
  double ms, x, y;
};
constexpr Burst kBursts[] = {{3100, 250, 230}, {3800, 200, 290}, {4000, 270, 310}};
constexpr std::size_t kFellingBurst = 1;
constexpr double kFallFadeMs = 200;
constexpr double kRoarAgainMs = 6000, kLossEventMs = 9000;

constexpr double kBurstTicksPerImage = 2, kBurstSize = 96, kBurstXScale = 2.4, kBurstYScale = 1.3;

void stage(Battle& battle, std::string_view name) {
  emit(battle, {.kind = BattleEvent::Kind::rescue, .name = std::string(name)});
}

void noEnd(Battle&, BattleUnit&) {}

void burst(Battle& battle, std::size_t which) {
  const Burst& at = kBursts[which];
  FieldSprite fire{.owner = battle.rescue->dragon,
                   .picture = std::string(kRescueBurstPicture),
                   .x = at.x,
                   .y = at.y,
                   .width = kBurstSize,
                   .height = kBurstSize,
                   .xScale = kBurstXScale,
                   .yScale = kBurstYScale,
                   .flipBook = FlipBook{.maxFrame = kRescueBurstImages, .loop = 1, .fps = kBurstTicksPerImage}};
  const int id = addSprite(battle, std::move(fire));
  scriptHost(battle).runFlipBook(id, true);
  sound(battle, "10017/skill2");
  if (which != kFellingBurst) return;
  stage(battle, "frontEffects");
  for (const int id : std::vector<int>(sideList(battle, -1))) {
    BattleUnit& unit = battle.unit(id);
    if (!unit.aliveFlag) continue;
    emit(battle, {.kind = BattleEvent::Kind::number,
                  .unit = id,
                  .amount = std::ceil(-unit.maxhp),
                  .critical = true,
                  .x = unit.x,
                  .y = unit.aimY() - 20});
    // They stay down while they fade.
    changeMotion(battle, unit, "die", noEnd);
    battle.tweens.ownTransSet(ObjectRef::unit(id), kFallFadeMs, {{.field = TweenField::alpha, .target = 0}});
  }
}

void breathe(Battle& battle) {
  BattleUnit& dragon = battle.unit(battle.rescue->dragon);
  changeMotion(battle, dragon, "attack");
  const std::size_t before = battle.sprites.size();
  skillEditView(battle, dragon, "attack");
  // The breath leaves the jaw narrower and further ahead than the motion's effects stand.
  for (std::size_t id = before; id < battle.sprites.size(); ++id) {
    FieldSprite& effect = battle.sprites[id];
    effect.xScale = effect.xScale * 0.5;
    effect.x = effect.x + kBreathAhead;
  }
}

void arrived(Battle& battle) {
  BattleUnit& dragon = battle.unit(battle.rescue->dragon);
  changeMotion(battle, dragon, "idle");
  battle.timers.add(kShootSoundMs, true, [&battle] { sound(battle, "13/shoot"); });
  battle.tweens.ownTransSet(ObjectRef::unit(dragon.id), kSinkMs,
                            {{.field = TweenField::y, .target = kDragonY + kSinkDepth}});
  battle.timers.add(kSinkMs, true, [&battle] { breathe(battle); });
  for (std::size_t i = 0; i < std::size(kBursts); ++i) {
    battle.timers.add(kBursts[i].ms, true, [&battle, i] { burst(battle, i); });
  }
  battle.timers.add(kRoarAgainMs, true, [&battle] {
    sound(battle, "13/roar");
    changeMotion(battle, battle.unit(battle.rescue->dragon), "victory");
  });
  battle.timers.add(kLossEventMs, true, [&battle] {
    battle.rescue->lossEventDue = true;
    emit(battle, {.kind = BattleEvent::Kind::lossEvent});
  });
}

// The dragon stands outside the fight: no side list holds it and it has no AI, but its rig steps and its effects
// play in the field's depth order like any unit's.
void enter(Battle& battle) {
  stage(battle, "dragon");
  UnitEntry entry;
  entry.no = entry.motionFile = entry.voiceFile = kRescueDragon;
  entry.stats[slot(Stat::animSpeed)] = 1;
  auto made = std::make_unique<BattleUnit>(*(*battle.tables)(kRescueDragon), entry);
  BattleUnit& dragon = *made;
  dragon.id = static_cast<int>(battle.units.size());
  dragon.wave = battle.wave;
  dragon.aliveFlag = false;
  dragon.x = kDragonStartX;
  dragon.y = kDragonY;
  dragon.imgScaleX = dragon.imgScaleY = kDragonScale;
  battle.units.push_back(std::move(made));
  battle.field.push_back(ObjectRef::unit(dragon.id));
  battle.rescue->dragon = dragon.id;
  changeMotion(battle, dragon, "walk");
  sound(battle, "13/roar");
  battle.timers.add(kWalkInAtMs, true, [&battle] {
    stage(battle, "lighten");
    battle.rescue->walkStep = 0;
  });
}

}  // namespace

void scriptedDefeat(Battle& battle) {
  battle.phase = Phase::scriptedDefeat;
  battle.rescue = Rescue{};
  stage(battle, "darken");
  for (const int id : std::vector<int>(sideList(battle, -1))) {
    BattleUnit& unit = battle.unit(id);
    if (unit.aliveFlag) changeMotion(battle, unit, "idle");
  }
  fieldCleanUp(battle);
  battle.timers.add(kEntryDelayMs, true, [&battle] { enter(battle); });
}

void stepRescue(Battle& battle) {
  Rescue& rescue = *battle.rescue;
  if (rescue.walkStep < 0) return;
  rescue.walkStep += 1;
  // It arrives in the step after the one that brought it to its place, as a tween's end follows its last move.
  if (static_cast<double>(rescue.walkStep) > steps(kWalkInMs)) {
    rescue.walkStep = -1;
    arrived(battle);
    return;
  }
  // The walk in slows towards its end, along a quarter circle.
  const double p = static_cast<double>(rescue.walkStep) / steps(kWalkInMs);
  const double eased = std::sqrt(1 - (1 - p) * (1 - p));
  battle.unit(rescue.dragon).x = kDragonStartX + (kDragonRestX - kDragonStartX) * eased;
}

}  // namespace hm::fight
