// A thief of the wind: thrown cards, a storm of cards on every foe, a whirl that tosses one foe up and stuns it,
// and a run off one edge of the field and in from the other that leaves some foes' guard down.
#include "skills/heroes/hero_moves.h"

#include <cmath>

namespace hm::skills {
namespace {

void func_attack(SkillCall c) {
  if (c.step != 1) return;
  c.voice("attack");
  c.sound("common/arrow");
  const std::optional<int> target = c.retarget();
  if (!target) return;
  const double s = std::abs(c.caster().imgScaleX);
  const int card = c.flipBook("card", 0, 1, 2, {.x = c.x() + 20 * c.dir() * s, .y = c.aimY(), .size = 1});
  c.lineShot(
      card, SideRef::opponent(),
      {.speed = 4, .hits = 1, .towardsX = c.unit(*target).x, .towardsY = c.aimY(*target), .rotation = -90.0 * c.dir()},
      [c](int hit) {
        c.damage(hit, c.matk());
        c.sound("common/shoot");
      });
}

// One strike on step 2; the later steps only sound, and the last ends the skill.
void func_askill(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("a.skill");
    case 2:
    case 3:
    case 4: {
      c.sound("10017/skill2");
      if (c.step == 2) {
        const std::vector<int> victims = c.opponents(Area::all);
        if (!victims.empty()) c.damage(victims, ((c.atk() + c.matk()) * 0.5 + c.power(1)) * 2);
      }
      if (c.step == 4) c.end();
      return;
    }
  }
}

// A column of three whirls at the foe's feet, 50 apart upwards and the middle one mirrored, grown up out of the
// ground while rising, then faded.
void whirl(SkillCall c, int foe) {
  const BattleUnit& u = c.unit(foe);
  const double x = u.x, y = u.y;
  // The fight carries the column as one standing piece that shows nothing; the three whirls show it.
  const int column = c.host().addSprite(c.caster(), FieldSprite{.x = x, .y = y - 50, .width = 80, .height = 150});
  c.inFrontOf(column, foe);
  c.standing(column);
  std::vector<int> parts = {column};
  for (int k = 0; k < 3; ++k) {
    const int part = c.flipBook("99_effect", 1, 3, 2, {.x = x, .y = y - 50.0 * k, .front = foe});
    if (k == 1) c.sprite(part).xScale = -c.sprite(part).xScale;
    c.animate(part);
    parts.push_back(part);
  }
  for (const int part : parts) {
    FieldSprite& s = c.sprite(part);
    const double full = s.yScale, top = s.y - 40;
    s.yScale = 0.01;
    c.tween(part, 1000, {to(TweenField::yScale, full), to(TweenField::y, top)}, true,
            [c, part] { c.tween(part, 500, {to(TweenField::alpha, 0)}, true, [c, part] { c.remove(part); }); });
  }
}

void func_skill2(SkillCall c) {
  switch (c.step) {
    case 1: return c.voice("skill2");
    case 2: {
      const std::optional<int> foe = c.randomOpponent();
      if (!foe) return;
      whirl(c, *foe);
      c.damage(*foe, c.matk() + c.power(1), [c](int hit) {
        if (!c.chance(c.power(2), hit)) return;
        c.launch(hit, -150, 1000);
        c.stun(hit, 2000);
      });
      return c.sound(c.no() + "/skill2");
    }
  }
}

// Off the far edge and back in from the near one, untouchable all the way; the foes left when she reaches the far
// edge are the ones she weakens.
void run(SkillCall c) {
  BattleUnit& me = c.caster();
  const int dir = c.dir();
  const std::vector<int> foes = c.opponents(Area::all);
  double y = 265;
  if (!foes.empty()) {
    double sum = 0;
    for (const int foe : foes) sum += c.unit(foe).y;
    y = sum / static_cast<double>(foes.size());
  }
  me.scriptFields.skill3Dx = me.x;
  me.scriptFields.skill3Dy = me.y;
  me.noDamage = true;
  // The effects she is playing run with her.
  const std::vector<int> effects = c.effects();
  for (const int effect : effects) c.tween(effect, 600, {to(TweenField::x, 160 + 260 * dir), to(TweenField::y, y)});
  c.tweenUnit(c.id(), 600, {to(TweenField::x, 160 + 260 * dir), to(TweenField::y, y)}, true, [c, dir, effects] {
    BattleUnit& back = c.caster();
    if (!onField(back)) return;
    back.x = 160 - 260 * dir;
    const double homeX = back.scriptFields.skill3Dx.value_or(back.x);
    const double homeY = back.scriptFields.skill3Dy.value_or(back.y);
    c.tweenUnit(c.id(), 600, {to(TweenField::x, homeX), to(TweenField::y, homeY)}, true, [c] {
      if (onField(c.caster())) c.caster().noDamage = false;
    });
    for (const int effect : effects) {
      if (!c.exists(effect)) continue;
      c.sprite(effect).x = back.x;
      c.tween(effect, 600, {to(TweenField::x, homeX), to(TweenField::y, homeY)});
    }
    const std::vector<int> left = c.opponents(Area::all);
    for (const int foe : c.subset(left)) {
      if (!c.chance(c.power(2), foe)) continue;
      c.debuff(foe, Stat::def, c.power(1), 10000);
      c.sound("common/buff_down");
    }
  });
}

void func_skill3(SkillCall c) {
  switch (c.step) {
    case 1: return c.sound(c.no() + "/skill2");
    case 2: c.voice("skill3"); return run(c);
  }
}

}  // namespace

CharaScripts hero10007() {
  return {.id = HeroId(10007),
          .scripts = bind<func_attack, func_askill, func_skill2, func_skill3>(),
          .steps = {{{1}, {1, 2, 3, 4}, {1, 2}, {1, 2}}},
          .pictures = {{.name = "card", .from = 0, .to = 1, .width = 24, .height = 32, .shape = Shape::blade},
                       {.name = "99_effect", .from = 1, .to = 3, .width = 80, .height = 48, .shape = Shape::cloud}},
          .sounds = {"10017/skill2", "10007/skill2"}};
}

}  // namespace hm::skills
