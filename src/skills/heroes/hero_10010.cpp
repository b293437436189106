// A singer of ruin: a sound wave at one foe, two notes that sap a foe's magic and its guard against magic, a wall of
// song that breaks the other side's shots, and a seal on magic that unmakes copies.
#include "skills/heroes/hero_moves.h"

#include <cmath>

namespace hm::skills {
namespace {

// Sets a sprite's width and height scales apart, and sorts it afresh in front of the caster.
void scaled(SkillCall c, int sprite, double xScale, double yScale) {
  c.sprite(sprite).xScale = xScale;
  c.sprite(sprite).yScale = yScale;
  c.inFrontOf(sprite, c.id());
}

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int wave = c.flipBook("sonic", 0, 4, 10, {.x = c.x() + 20 * c.dir(), .y = c.aimY() - 15});
  const double width = 2 * c.sprite(wave).xScale * c.dir();
  scaled(c, wave, width, 2);
  c.tween(wave, 1000, {to(TweenField::xScale, width * 1.5), to(TweenField::yScale, 3)});
  c.lineShot(wave, SideRef::opponent(),
             {.speed = 4,
              .hits = 1,
              .towardsX = c.unit(*target).x,
              .towardsY = c.aimY(*target) - 15,
              .rotation = 90.0 * c.dir()},
             [c](int hit) {
               c.damage(hit, c.matk());
               c.sound("common/damage_magic");
             });
}

// A note that takes from its foe, without a chance, some of its magic and of its guard against magic.
void note(SkillCall c, std::string_view name) {
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const int shot = c.flipBook(name, 0, 2, 15, {.x = c.x() + 20 * c.dir(), .y = c.aimY() - 15});
  scaled(c, shot, 0.2, 0.5);
  c.tween(shot, 300, {to(TweenField::xScale, 0.5)}, false);
  c.lineShot(shot, SideRef::opponent(),
             {.speed = 4,
              .hits = 1,
              .towardsX = c.unit(*target).x,
              .towardsY = c.aimY(*target) - 15,
              .rotation = -90.0 * c.dir()},
             [c](int hit) {
               c.damage(hit, c.matk() + c.power(1) * 0.7, [c](int sapped) {
                 c.debuff(sapped, Stat::matk, c.power(2), 20000);
                 c.debuff(sapped, Stat::mr, c.power(3), 20000);
               });
               c.sound("10010/skill2");
             });
}

void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2: return note(c, "noteA");
    case 3: return note(c, "noteB");
    case 4: return c.end();
  }
}

// The wall's note bobs 30 up and down about its line while the wall lasts.
void bob(SkillCall c, int wall, double line, int way) {
  c.tween(wall, 700, {to(TweenField::y, line + 30 * way)}, true, [c, wall, line, way] {
    if (c.exists(wall)) bob(c, wall, line, -way);
  });
}

// The wall flies slowly across the field and touches only the other side's shots: each that its owner fails to
// keep (one chance on the owner) is broken, another wall two steps later. Shots their scripts keep are left alone.
void bulletWall(SkillCall c) {
  const double line = c.aimY() - 15;
  const int wall = c.flipBook("note", 0, 0, 1, {.x = c.x() + 20 * c.dir(), .y = line, .size = 0.75});
  c.sprite(wall).bulletBreak = true;
  c.tween(wall, 350, {to(TweenField::y, line - 30)}, true, [c, wall, line] {
    if (c.exists(wall)) bob(c, wall, line, 1);
  });
  c.wallShot(
      wall,
      {.speed = 1.5, .hits = 1000, .towardsX = c.x() + 400 * c.dir(), .towardsY = line, .rotation = -90.0 * c.dir()},
      [c](int shot) {
        const FieldSprite& other = c.sprite(shot);
        if (other.noRemove || other.owner < 0) return false;
        if (!c.chance(c.power(1), other.owner)) return false;
        c.sound("10010/skill2");
        return true;
      });
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: return bulletWall(c);
  }
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill3");
    case 2: {
      const std::vector<int> victims = c.opponents(Area::all);
      if (victims.empty()) return;
      c.sound("common/buff_down");
      for (const int foe : victims) {
        if (!c.chance(c.power(1), foe)) continue;
        c.state(foe, StateKey::magicIntercept, c.power(2) * 1000);
        BattleUnit& u = c.unit(foe);
        if (u.clon) c.host().dismissClon(u);
      }
      return;
    }
  }
}

}  // namespace

CharaScripts hero10010() {
  return {.id = HeroId(10010),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "sonic", .from = 0, .to = 4, .width = 32, .height = 48, .shape = Shape::wall},
                       {.name = "noteA", .from = 0, .to = 2, .width = 80, .height = 80, .shape = Shape::blade},
                       {.name = "noteB", .from = 0, .to = 2, .width = 80, .height = 80, .shape = Shape::blade},
                       {.name = "note", .width = 48, .height = 96, .shape = Shape::wall}},
          .sounds = {"10010/skill2"}};
}

}  // namespace hm::skills
