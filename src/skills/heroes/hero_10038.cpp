// A fairy with a staff: each bolt that strikes hops on to heal a friend, scale-dust that leaves foes open to her
// sisters' blows, a dodging stance that turns near misses into gauge, and a blessing on every water ally.
#include <cmath>

#include "skills/heroes/hero_moves.h"

namespace hm::skills {
namespace {

// The bolt's staff skips from the one it struck to a random friend of the fairy and heals it on landing.
void healingHop(SkillCall c, int victim) {
  // The heal is fixed at the moment of the strike, so a change in her magic during the hop doesn't
  // alter it. With matk 105 and hpRecover 10 it is 31.5 + 10, rounded up to 42.
  const double amount = std::ceil(c.matk() * 0.3 + c.stat(Stat::hpRecover));
  const std::vector<int> friends = c.ownSide();
  if (friends.empty()) return;
  // The draw runs from 1 to the number of friends, so one is taken off for the index: of three
  // friends, a draw of 3 picks friends[2]. An empty list must be turned away before this.
  const int ally = friends[static_cast<std::size_t>(c.random(1, static_cast<double>(friends.size())) - 1)];
  const double fromY = c.aimY(victim), toY = c.aimY(ally);
  const double top = std::min(fromY, toY);
  const int hop = c.flipBook("staff", 0, 14, 2, {.x = c.unit(victim).x, .y = fromY, .front = victim});
  c.standing(hop);
  // This sideways glide takes 300, the sum of the four upright legs below (90 + 60 + 60 + 90), so
  // both end together. Change one and the other must follow. The end point is read now, so a
  // friend who walks on isn't chased.
  c.tween(hop, 300, {to(TweenField::x, c.unit(ally).x)}, true, [c, hop, ally, amount] {
    if (!c.exists(hop)) return;
    c.remove(hop);
    // The friend may have fallen during the hop; the staff is gone by then either way, and only
    // the heal is dropped.
    if (c.alive(ally) && c.unit(ally).hp > 0) c.heal(ally, amount);
  });
  c.tween(hop, 90, {to(TweenField::y, top - 30)}, true, [c, hop, top, toY] {
    c.tween(hop, 60, {to(TweenField::y, top - 40)}, true, [c, hop, top, toY] {
      // Same height as the leg before, so the staff hangs at its peak for 60 before it drops.
      c.tween(hop, 60, {to(TweenField::y, top - 40)}, true,
              [c, hop, toY] { c.tween(hop, 90, {to(TweenField::y, toY)}); });
    });
  });
}

void func_attack(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound("common/spell");
    case 2: {
      c.voice("attack");
      const std::optional<int> target = c.retarget();
      if (!target) return;
      const int bolt = c.flipBook("staff", 0, 14, 2, {.x = c.x() + 40 * c.dir(), .y = c.aimY() - 5});
      c.sprite(bolt).yScale *= 0.2;
      c.inFrontOf(bolt, c.id());
      // The aim is the target's place at launch, while the shot is set against the whole opposing
      // side, so the healing hop starts from the unit reported struck, not from the target.
      return c.lineShot(
          bolt, SideRef::opponent(),
          {.speed = 5, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90},
          [c](int hit) {
            c.damage(hit, c.matk(), [c](int struck) { healingHop(c, struck); });
            c.sound("common/damage_magic");
          });
    }
  }
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("a.skill"); return c.sound("common/spell");
    case 2: return c.sound("10038/askill");
    case 3: {
      c.standing(c.flipBook("hani", 0, 14, 5,
                            {.x = c.x() + 120 * c.dir(), .y = c.y() - 50, .size = 1.3, .facing = true, .loop = 1}));
      const std::vector<int> victims = c.widened();
      if (victims.empty()) return;
      return c.damage(victims, c.matk() + c.power(1), [c](int hit) {
        // Each victim gets a roll of its own, at power(2), so one sweep may mark some foes and not
        // others.
        if (c.chance(c.power(2), hit)) c.state(hit, StateKey{StateKind::fallHit, 1}, 20000);
      });
    }
    case 4: return c.end();
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: c.sound("common/spell"); return c.voice("skill2");
    case 2:
      c.sound("common/buff_up");
      c.buff(c.id(), Stat::eva, c.power(1), 20000);
      return c.state(c.id(), StateKey::evaEnergy, 20000);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: c.voice("skill3"); return c.sound("common/spell");
    case 2:
      for (const int ally : c.ownSide()) {
        // Allies of another element are passed over before the sound, so it plays once for each
        // ally blessed and not at all when none qualifies.
        if (c.unit(ally).entry.atb != 3) continue;
        c.buff(ally, Stat::matk, c.power(1), 20000);
        c.sound("common/buff_up");
      }
      return;
  }
}

}  // namespace

CharaScripts hero10038() {
  return {.id = HeroId(10038),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1, 2}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "staff", .from = 0, .to = 14, .width = 64, .height = 64, .shape = Shape::spark},
                       {.name = "hani", .from = 0, .to = 14, .width = 160, .height = 120, .shape = Shape::spark}},
          .sounds = {"10038/askill"}};
}

}  // namespace hm::skills
