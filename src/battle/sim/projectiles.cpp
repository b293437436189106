// Shots and standing hit areas: the launch of the three kinds (standing, straight, arc), their step once per battle
// step, the hit test against units or other shots, and the side-effect chance of skills. An arc shot's landing fade
// counts steps at its length at speed 1, and flip-books tick at every speed, so a shot ends on the same step however
// fast the battle runs.
#include <cmath>
#include <numbers>

#include "battle/sim/battle_parts.h"

namespace hm::fight {
namespace {

// The life of a standing or straight shot, in steps. Arc shots work out their own count in launch.
constexpr double kShotSteps = 5400;
constexpr double kLandingFadeMs = 500;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A sprite counts as displayed until it is marked removed, a unit as long as the field list holds
// it. A unit can therefore be off display while its record is still there to read.
bool displayed(const Battle& battle, ObjectRef object) {
  if (object.kind == ObjectRef::Kind::sprite) return !battle.sprites[static_cast<std::size_t>(object.id)].removed;
  return object.kind == ObjectRef::Kind::unit &&
         std::find(battle.field.begin(), battle.field.end(), object) != battle.field.end();
}

void endShot(Battle& battle, FieldSprite& sprite) {
  sprite.removed = true;
  rebuildSideLists(battle);
}

// Sets the shot's place, then ticks its flip-book; a flip-book that runs out ends the shot.
void applyBulletStep(Battle& battle, FieldSprite& sprite, double x, double y) {
  sprite.x = x;
  sprite.y = y;
  if (sprite.flipBook && !tickFlipBook(*sprite.flipBook)) endShot(battle, sprite);
}

// The list is fixed when it is made, and its order is that of the side lists or the field. Any aim
// other than these three leaves it empty, and a shot without candidates hits nothing.
std::vector<ObjectRef> candidatesOf(const Battle& battle, SideRef::Kind aim, int d, int target) {
  std::vector<ObjectRef> found;
  if (aim == SideRef::Kind::target) {
    found.push_back(ObjectRef::unit(target));
  } else if (aim == SideRef::Kind::units) {
    for (const int id : sideList(battle, d)) found.push_back(ObjectRef::unit(id));
  } else if (aim == SideRef::Kind::bullets) {
    for (const int id : bulletList(battle, d)) found.push_back(ObjectRef::sprite(id));
  }
  return found;
}

// x and y are the boxes' centres. The scales are taken without their sign, so a mirrored sprite
// keeps a positive size. Edges that only touch do not overlap: two boxes 96 wide at scale 1 must
// have centres less than 96 apart.
bool boxesOverlap(const FieldSprite& a, const FieldSprite& b) {
  const double aw = a.width * std::abs(a.xScale) / 2, ah = a.height * std::abs(a.yScale) / 2;
  const double bw = b.width * std::abs(b.xScale) / 2, bh = b.height * std::abs(b.yScale) / 2;
  return a.x - aw < b.x + bw && b.x - bw < a.x + aw && a.y - ah < b.y + bh && b.y - bh < a.y + ah;
}

bool alreadyHit(const Shot& shot, int index) {
  return std::find(shot.hitIndex.begin(), shot.hitIndex.end(), index) != shot.hitIndex.end();
}

void hitTest(Battle& battle, int id) {
  FieldSprite& p = battle.sprites[static_cast<std::size_t>(id)];
  if (p.removed) return;
  if (!p.shot->candidates.empty() && p.shot->hp > 0 && battle.phase == Phase::running) {
    const BattleUnit& master = battle.unit(p.owner);
    const std::vector<ObjectRef> candidates = p.shot->candidates;
    for (const ObjectRef c : candidates) {
      if (p.removed) break;
      Shot& shot = *p.shot;
      int index = 0;
      if (c.kind == ObjectRef::Kind::sprite) {
        const FieldSprite& other = battle.sprites[static_cast<std::size_t>(c.id)];
        // A list of shots can hold this shot itself, which must not use up its own hit points.
        if (c.id == id || (other.shot && other.shot->index == shot.index)) continue;
        if (other.removed || !other.shot || !boxesOverlap(p, other)) continue;
        index = other.shot->index;
      } else {
        const BattleUnit& u = battle.unit(c.id);
        if (u.side == master.side && u.index == master.index) continue;
        if (!displayed(battle, c) || !u.aliveFlag) continue;
        // A unit is hit when the shot's centre lies in a window sized by the unit's width alone;
        // the shot's own size plays no part. At width 100 that is 20 to either side of x and 40
        // above or below the aim point, edges included.
        const double w = u.stat(Stat::sizeWidth);
        if (p.x < u.x - 0.2 * w || p.x > u.x + 0.2 * w) continue;
        if (p.y < u.aimY() - 0.4 * w || p.y > u.aimY() + 0.4 * w) continue;
        index = u.index;
      }
      // One index is struck at most once in a shot's life, however many steps the two overlap. A
      // shot with 3 hit points thus needs three different targets to be used up.
      if (alreadyHit(shot, index)) continue;
      shot.hitIndex.push_back(index);
      if (shot.onHit) {
        // The callback may launch more shots, which can move the sprites; take the shot afresh afterwards.
        const auto onHit = shot.onHit;
        onHit(c);
      }
      FieldSprite& again = battle.sprites[static_cast<std::size_t>(id)];
      again.shot->hp -= 1;
      if (again.shot->hp <= 0) break;
    }
  }
  FieldSprite& q = battle.sprites[static_cast<std::size_t>(id)];
  if (q.removed) return;
  // The time test is for exactly 0, which works because time starts as a whole number and changes
  // by whole steps. A fractional start would pass 0 by and the shot would never run out.
  if (q.shot->hp <= 0 || q.x <= -320 || q.x >= 640 || q.shot->time == 0) endShot(battle, q);
}

void land(Battle& battle, int id) {
  FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(id)];
  sprite.shot->flying = false;
  // A landed shot lies among the side's shots while it fades, and a pause or a freeze holds its fade as it holds
  // the battle's other waits.
  battle.tweens.ownTransSet(ObjectRef::sprite(id), kLandingFadeMs, {{.field = TweenField::alpha, .target = 0}},
                            TweenTag::battle);
  battle.timers.add(kLandingFadeMs, true, [&battle, id] {
    FieldSprite& s = battle.sprites[static_cast<std::size_t>(id)];
    // The shot may have ended during its fade, by spending its last hit point for instance, and
    // then there is nothing left to end.
    if (!s.removed) endShot(battle, s);
  });
}

}  // namespace

std::vector<int> bulletList(const Battle& battle, int d) {
  std::vector<int> found;
  // Walks the field from the front-most object back, so the ids come in that order. The side is
  // that of the shot's owner, and sprites without an owner or a shot are passed over.
  for (auto it = battle.field.rbegin(); it != battle.field.rend(); ++it) {
    if (it->kind != ObjectRef::Kind::sprite) continue;
    const FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(it->id)];
    if (!sprite.removed && sprite.shot && sprite.owner >= 0 && battle.unit(sprite.owner).d == d)
      found.push_back(it->id);
  }
  return found;
}

// The opponent word becomes a side sign first, so that confusion can turn it: a confused player
// unit aiming at its opponents gets -1, then 1. A single pointed unit stays the target even under
// confusion.
SideRef resolveSide(const BattleUnit& unit, SideRef side) {
  if (side.kind == SideRef::Kind::opponent) side = SideRef::units(unit.side == Side::player ? -1 : 1);
  if ((side.kind == SideRef::Kind::units || side.kind == SideRef::Kind::bullets) && unit.has(StateKey::confusion)) {
    side.d = -side.d;
  }
  return side;
}

// The id is the sprite's index in battle.sprites, so entries must keep their positions for as long
// as ids are in use.
int addSprite(Battle& battle, FieldSprite sprite) {
  const int id = static_cast<int>(battle.sprites.size());
  battle.sprites.push_back(std::move(sprite));
  battle.field.push_back(ObjectRef::sprite(id));
  return id;
}

void launch(Battle& battle, const BattleUnit& unit, SideRef side, int spriteId, ShotKind kind, ShotParams params,
            std::function<void(ObjectRef)> onHit) {
  FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(spriteId)];
  Shot shot{.kind = kind, .onHit = std::move(onHit)};
  const SideRef resolved = resolveSide(unit, side);
  shot.aim = resolved.kind;
  shot.d = resolved.d;
  // The aim point is read once, here. A target that moves afterwards is not followed.
  if (resolved.kind == SideRef::Kind::target) {
    const BattleUnit& pointed = battle.unit(resolved.target);
    params.x = pointed.x;
    params.y = pointed.aimY();
  }
  shot.candidates = candidatesOf(battle, resolved.kind, resolved.d, resolved.target);
  shot.hp = params.hp;
  shot.index = battle.bulletCounter++;
  sprite.owner = unit.id;
  sprite.motionPlayFlag = true;
  rebuildSideLists(battle);
  // Outside the running phase the sprite goes at once and gets no shot from this call, so callers
  // cannot count on one being there.
  if (battle.phase != Phase::running) {
    sprite.removed = true;
    rebuildSideLists(battle);
    return;
  }
  switch (kind) {
    case ShotKind::stop: shot.time = kShotSteps; break;
    case ShotKind::liner: {
      // The speed is the distance covered per step, split along the line to the aim point: 30
      // across and 40 down at speed 5 gives 3 and 4. Flight straight to the right has angle 0 and
      // so rotation 90.
      const double a = std::atan2(params.y - sprite.y, params.x - sprite.x);
      sprite.rotation = degrees(a) + 90 + params.rotation.value_or(0);
      const double speed = params.speed.value_or(0);
      shot.spX = speed * std::cos(a);
      shot.spY = speed * std::sin(a);
      shot.time = kShotSteps;
      break;
    }
    case ShotKind::parabola: {
      const double speed = params.speed.value_or(0.5), gravity = params.g.value_or(9.8);
      // Speed scales both gravity and the time slice, so the fall gained per step grows with its
      // square. The defaults give 4.9 * 0.025 = 0.1225.
      shot.g = gravity * speed;
      shot.dt = 0.05 * speed;
      const double a = params.angle.value_or(0) * std::numbers::pi / 180;
      const double dx0 = params.x - sprite.x, dyUp = sprite.y - params.y;
      shot.endX = params.x;
      shot.endY = params.y;
      shot.endXd = dx0 > 0 ? 1 : -1;
      // n is the flight's length in steps. For a level target 100 away, an angle of -45 and the
      // defaults, it is the root of 200 / 0.1225, about 40.4; dx is then about 2.47 and the time
      // 41 + 20 = 61.
      const double n = std::sqrt(std::abs(-(2 * std::abs(dx0) * std::sin(a)) / (std::cos(a) * shot.g * shot.dt) +
                                          2 * dyUp / (shot.g * shot.dt)));
      shot.dx = dx0 / n;
      shot.dy = std::abs(shot.dx) / std::cos(a) * std::sin(a);
      if (n == 0 || !std::isfinite(n) || !std::isfinite(shot.dx) || !std::isfinite(shot.dy)) {
        // An arc of no length (or none that can be flown) lands where it starts, on its first step.
        shot.dx = 0;
        shot.dy = 0;
        // The first step takes this to -1, which passes the last-fifth test at once. If the end
        // point still counts as not reached, the time goes back to 0 and hitTest ends the shot.
        shot.time = 0;
      } else {
        shot.time = std::ceil(n) + 20;
      }
      shot.dTime = shot.time;
      break;
    }
  }
  sprite.shot = std::move(shot);
}

void stepShot(Battle& battle, int id) {
  FieldSprite& sprite = battle.sprites[static_cast<std::size_t>(id)];
  Shot& shot = *sprite.shot;
  switch (shot.kind) {
    case ShotKind::stop:
      shot.time -= 1;
      applyBulletStep(battle, sprite, sprite.x, sprite.y);
      break;
    case ShotKind::liner:
      shot.time -= 1;
      // Shots come and go during the flight, so this list is made anew each step; the other aims
      // keep the one from launch. The -1 is not read for this aim.
      if (shot.aim == SideRef::Kind::bullets) shot.candidates = candidatesOf(battle, shot.aim, shot.d, -1);
      applyBulletStep(battle, sprite, sprite.x + shot.spX, sprite.y + shot.spY);
      break;
    case ShotKind::parabola: {
      shot.dy = shot.dy + shot.g * shot.dt;
      shot.time -= 1;
      sprite.rotation = degrees(std::atan2(shot.dy, shot.dx)) + 90;
      applyBulletStep(battle, sprite, sprite.x + shot.dx, sprite.y + shot.dy);
      if (sprite.removed) return;
      // The arc hits nothing before the last fifth of its flight.
      if (shot.time > 0.2 * shot.dTime) return;
      // Both axes must have passed the end point, x in the direction of flight. Until then the
      // step just counted is given back, so the clock stands still and the arc cannot time out
      // short of its landing.
      const bool reached = (shot.endXd == 1 && sprite.x >= shot.endX) || (shot.endXd == -1 && sprite.x <= shot.endX);
      if (reached && sprite.y >= shot.endY)
        land(battle, id);
      else
        shot.time += 1;
      break;
    }
  }
  hitTest(battle, id);
}

bool checkLvPar(Battle& battle, double percent, double level, const BattleUnit& target, HitType type) {
  // The draw comes before every other test, so each call takes exactly one number from the source
  // whatever the outcome. With percent 30 and level 10, a draw of 31 still takes hold on a level
  // 10 target but not on level 11.
  const std::int64_t r = battle.draw.draw(1, 100);
  const bool shown = displayed(battle, ObjectRef::unit(target.id));
  bool took = shown && (static_cast<double>(r) <= percent || unitLevel(target) <= level);
  const bool barred = target.barrier > 0 && target.barrierType &&
                      (*target.barrierType == BarrierType::all ||
                       (type == HitType::magical && *target.barrierType == BarrierType::magical) ||
                       (type == HitType::physical && *target.barrierType == BarrierType::physical));
  // These bars overrule both the chance and the level. The event goes out even when the draw had
  // already failed.
  if (target.has(StateKey::invincible) || (type == HitType::physical && target.has(StateKey::physicsDisabled)) ||
      (type == HitType::magical && target.has(StateKey::magicDisabled)) || barred) {
    took = false;
    emit(battle, {.kind = BattleEvent::Kind::disabled, .unit = target.id});
  }
  return took;
}

}  // namespace hm::fight

namespace hm {

// The timer restarts from 0 and drops any excess: at speed 1 and fps 2 the picture changes on
// every second tick.
bool tickFlipBook(FlipBook& book) {
  book.animTimer = book.animTimer + book.speed;
  if (book.animTimer >= book.fps) {
    book.frame += 1;
    if (book.frame > book.maxFrame) {
      // A loop of 0 repeats for ever. Otherwise it counts the runs left, this one included: 3
      // plays the book three times, then returns false with the frame one past maxFrame.
      if (book.loop == 0) {
        book.frame = 1;
      } else if (book.loop > 1) {
        book.loop -= 1;
        book.frame = 1;
      } else {
        return false;
      }
    }
    book.animTimer = 0;
  }
  return true;
}

}  // namespace hm
